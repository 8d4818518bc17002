/*
 * Answers a tap in one of three ways, depending on what the inbox holds and whether any of it can
 * be accepted. If nothing can be, the inbox stays open and the dialog is pushed.
 */
#include "game/requests/RequestInboxAcceptAllButtonComponent.h"

#include "engine/globals/Globals.h"
#include "engine/globals/Navigation.h"
#include "engine/globals/StateManager.h"
#include "engine/utilities/UIUtilities.h"
#include "game/globals/GameGlobals.h"
#include "game/globals/RequestInboxManager.h"

namespace game {

using engine::globals;

namespace {

constexpr char ENERGY_FULL_DIALOG[] = "states/UI/requests/energyFullDialog";
constexpr char PLAY_SOUND_BY_KEY[] = "PlaySoundByKey";

}  // namespace

REGISTER_SERIALIZED_TYPE(RequestInboxAcceptAllButtonComponent);

void RequestInboxAcceptAllButtonComponent::onTapped() {
    RequestInboxManager& inbox = gameGlobals().getRequestInboxManager();
    // An empty inbox gives neither sound nor dialog. Without this check, it could end in the
    // dialog about full energy although there was nothing to accept.
    if (inbox.getAllInboxRequests().empty()) return;

    if (inbox.canAcceptAnyRequests()) {
        getOwner()->sendMessage(PLAY_SOUND_BY_KEY, std::string("Collect"));
        inbox.acceptAllInboxRequests(false);
        engine::closeStateOfSoon(*getOwner());
    } else {
        getOwner()->sendMessage(PLAY_SOUND_BY_KEY, std::string("CannotCollect"));
        engine::pushSceneState(ENERGY_FULL_DIALOG);
    }
}

}  // namespace game
