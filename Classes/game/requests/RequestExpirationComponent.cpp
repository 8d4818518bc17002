/*
 * Asks the inbox manager to mark and clear expiring requests as the owner enters the scene, and to
 * clear once more as it leaves. In between, each change to the inbox marks what is new.
 */
#include "game/requests/RequestExpirationComponent.h"

#include "game/globals/GameGlobals.h"
#include "game/globals/RequestInboxManager.h"

namespace game {

REGISTER_SERIALIZED_TYPE(RequestExpirationComponent);

void RequestExpirationComponent::onAddedToScene() {
    RequestInboxManager& inbox = gameGlobals().getRequestInboxManager();
    inbox.markAndClearExpiredRequests(true, true);
    // Connected only after the first pass, so a change which that pass signals does not come back
    // here.
    inbox.getInboxRequestsModifiedSignal().connect<&RequestExpirationComponent::markRequestsForExpiration>(this);
}

void RequestExpirationComponent::onRemovedFromScene() {
    RequestInboxManager& inbox = gameGlobals().getRequestInboxManager();
    inbox.markAndClearExpiredRequests(false, true);
    inbox.getInboxRequestsModifiedSignal().disconnect<&RequestExpirationComponent::markRequestsForExpiration>(this);
}

void RequestExpirationComponent::markRequestsForExpiration() {
    gameGlobals().getRequestInboxManager().markAndClearExpiredRequests(true, false);
}

}  // namespace game
