/*
 * A tap asks GiftingManager to send to all, and the answer arrives later in onRequestComplete.
 * Each answer is reported to analytics, but only a success closes the state that holds the button.
 */
#include "game/gifting/GiftSendAllButtonComponent.h"

#include "engine/globals/Globals.h"
#include "engine/globals/Navigation.h"
#include "engine/globals/StateManager.h"
#include "engine/globals/TrackingVocabulary.h"
#include "game/globals/GameGlobals.h"
#include "game/globals/GiftingManager.h"
#include "game/requests/RequestTracking.h"

namespace game {

namespace tracking = engine::tracking;
using engine::globals;

REGISTER_SERIALIZED_TYPE(GiftSendAllButtonComponent);

void GiftSendAllButtonComponent::onInitialize() {
    TapButton::onInitialize();
    // Built once and kept, so that repeated taps all hand over the same delegate.
    mRequestCompleteCallback =
        GiftingManager::SendDelegate::create<&GiftSendAllButtonComponent::onRequestComplete>(this);
}

void GiftSendAllButtonComponent::onTapped() { gameGlobals().getGiftingManager().sendToAll(mRequestCompleteCallback); }

void GiftSendAllButtonComponent::onRequestComplete(const engine::RequestManager::requestArgs& args, int code) {
    // Analytics knows a gift to all by the number of its type.
    const std::string kind = std::to_string(static_cast<int>(engine::RequestManager::Type::GiftSend));
    trackSelectorRequest(args, code, tracking::GIFTING, tracking::GIFT_SENT, kind);
    // After a failure the dialog stays open, so the player can tap again.
    if (code == engine::RESULT_SUCCESS) engine::closeStateOf(*getOwner());
}

}  // namespace game
