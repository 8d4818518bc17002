/*
 * Gives one button two uses: a tap either runs the inherited friend request, with arguments taken
 * from the surrounding gate dialog, or opens the gate, depending on mShouldUnlockZoneGateOnTap.
 */
#include "game/requests/ZoneGateRequestButtonComponent.h"

#include <algorithm>

#include "engine/components/touch/Touchable.h"
#include "engine/componentsCore/SceneComponent.h"
#include "engine/globals/Globals.h"
#include "engine/globals/requestManager/RequestManager.h"
#include "game/globals/GameGlobals.h"
#include "game/globals/RequestInboxManager.h"
#include "game/mapState/ZoneGateDialogComponent.h"

namespace game {

namespace {

ZoneGateDialogComponent& dialogOf(const engine::SceneComponent& button) {
    return button.requireRootComponent<ZoneGateDialogComponent>("Owner should have a ZoneGateDialogComponent");
}

}  // namespace

REGISTER_SERIALIZED_TYPE(ZoneGateRequestButtonComponent);

void ZoneGateRequestButtonComponent::performMFSCall() {
    if (!mShouldUnlockZoneGateOnTap) {
        RequestButtonComponent::performMFSCall();
        return;
    }
    // Touch goes off at once, since the gate opens only at the next step and a second tap before
    // then would ask for it again.
    engine::setTouchable(getOwner(), false);
    runAtNextStep([this] { dialogOf(*this).openZoneGate(); });
}

void ZoneGateRequestButtonComponent::populateArgs(RequestArgs& args) {
    const ZoneGateDialogComponent& dialog = dialogOf(*this);
    args.type = engine::RequestManager::Type::ZoneRequest;
    args.requestText = dialog.getZoneGateName();
    args.requestId = dialog.getZoneGateID();
    // Needs args.type to be set already. With A and B throttled and answers from B and C, the list
    // ends as A, B, C, without a second B.
    args.excludedIds = engine::globals().getRequestManager().getThrottleFBIDs(args.type);
    // Friends who have helped with this gate already are not asked again.
    for (const auto& response : gameGlobals().getRequestInboxManager().getZoneGateResponses(args.requestId)) {
        if (std::ranges::count(args.excludedIds, response.senderId) == 0) args.excludedIds.push_back(response.senderId);
    }
}

}  // namespace game
