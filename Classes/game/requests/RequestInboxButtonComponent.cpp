/*
 * Refreshes the inbox when the button enters the scene, the application becomes active, the
 * network status changes or a Facebook login succeeds. The badge is redrawn separately, when the
 * inbox signals a change, the highest unlocked level moves, the network status changes or the
 * component is enabled. Both paths do nothing while the component is disabled. The badge update
 * also carries out a pending request to open the inbox.
 */
#include "game/requests/RequestInboxButtonComponent.h"

#include <algorithm>

#include "engine/components/rendering/LabelComponent.h"
#include "engine/components/rendering/SpriteComponent.h"
#include "engine/globals/ApplicationManager.h"
#include "engine/globals/Globals.h"
#include "engine/globals/Navigation.h"
#include "engine/globals/StateManager.h"
#include "engine/globals/TrackManager.h"
#include "engine/globals/TrackingVocabulary.h"
#include "engine/globals/bridge/android/BridgeDeviceInfoManager.h"
#include "engine/globals/newAuthManager/AuthManager.h"
#include "game/UI/Views.h"
#include "game/globals/FacebookIncentiveManager.h"
#include "game/globals/GameGlobals.h"
#include "game/globals/LevelProgressionManager.h"
#include "game/globals/RequestInboxManager.h"

namespace game {

namespace tracking = engine::tracking;
using engine::globals;

namespace {

constexpr char INBOX_STATE[] = "states/UI/requests/requestInbox";
constexpr int MAX_BADGE_NUMBER = 9;

bool isEligibleForIncentive() { return gameGlobals().getFacebookIncentiveManager().isEligibleForIncentive(); }

}  // namespace

REGISTER_SERIALIZED_TYPE(RequestInboxButtonComponent);

void RequestInboxButtonComponent::onRegisterSerializedMembers() {
    SceneComponent::onRegisterSerializedMembers();
    registerMember<&RequestInboxButtonComponent::mRequestAmountLabel>("RequestAmountLabel");
    registerMember<&RequestInboxButtonComponent::mRequestAmountBadge>("RequestAmountBadge");
}

void RequestInboxButtonComponent::onInitialize() {
    using Button = RequestInboxButtonComponent;
    offerText(*this, "RequestInboxButtonComponent::kingdom", getKingdom);

    // The same handler serves both signals, since it takes no arguments and reads everything it
    // needs from the managers.
    constexpr auto SHOW = &Button::showNotificationIfInboxRequestsExist;
    gameGlobals().getRequestInboxManager().getInboxRequestsModifiedSignal().connect<SHOW>(this);
    gameGlobals().getLevelProgressionManager().getHighestUnlockedLevelChangedSignal().connect<SHOW>(this);
    globals().getApplicationManager().getApplicationBecomeActiveSignal().connect<&Button::refreshRequests>(this);
    globals()
        .getDeviceInfoManager()
        .getNetworkConnectionStatusChangedSignal()
        .connect<&Button::onNetworkConnectionStatusChanged>(this);
    engine::AuthManager::getFacebookLoginSignal().connect<&Button::onFacebookLogin>(this);
}

void RequestInboxButtonComponent::onAddedToScene() {
    RequestInboxManager& inbox = gameGlobals().getRequestInboxManager();
    // The cache goes before the refresh, so that requests cached earlier do not linger for a
    // player who is not connected to Facebook. This happens offline too, when no refresh follows.
    if (!globals().getAuthManager().isFBAuthenticated()) inbox.deleteRequestCache();
    if (globals().getDeviceInfoManager().isOnline()) inbox.refreshRequests();
    if (isEligibleForIncentive()) {
        globals().getTrackManager().logCount(tracking::FLOWS, tracking::INCENT_FB_CONNECT, tracking::VIEW,
                                             tracking::INBOX_HUD);
    }
}

std::string RequestInboxButtonComponent::getKingdom() {
    return isEligibleForIncentive() ? tracking::INCENT_FB_CONNECT : globals().getStateManager().getStateList();
}

void RequestInboxButtonComponent::refreshRequests() {
    if (isEnabled()) gameGlobals().getRequestInboxManager().refreshRequests();
}

void RequestInboxButtonComponent::onFacebookLogin(const std::string& result) {
    // Other login results are ignored, and the inbox stays as it was.
    if (result == engine::AuthManager::FACEBOOK_LOGIN_SUCCESS_MSG) refreshRequests();
}

void RequestInboxButtonComponent::onNetworkConnectionStatusChanged() {
    refreshRequests();
    // The badge depends on the connection itself, so it is updated at once and does not wait for
    // the refresh to change the inbox. Going offline hides it this way.
    showNotificationIfInboxRequestsExist();
}

void RequestInboxButtonComponent::showNotificationIfInboxRequestsExist() {
    // Returning here also leaves mShouldAutoOpen set, so the inbox opens at the first update after
    // the component is enabled.
    if (!isEnabled()) return;

    // The offer to connect counts as one message.
    const int requests = gameGlobals().getRequestInboxManager().getTotalNumberOfRequests();
    // The offer counts only when nothing else waits: no requests and an eligible player give 1,
    // while three requests give 3 whether or not the player is eligible.
    const int waiting = requests == 0 && isEligibleForIncentive() ? 1 : requests;
    const bool isShown = waiting > 0 && globals().getDeviceInfoManager().isOnline();
    if (mRequestAmountBadge) mRequestAmountBadge->setEnabled(isShown);
    if (mRequestAmountLabel) {
        mRequestAmountLabel->setEnabled(isShown);
        // Capped at one digit, so 12 waiting requests read as 9. A hidden label keeps its old
        // text, which is replaced before it is shown again.
        if (isShown) mRequestAmountLabel->setString(std::to_string(std::min(waiting, MAX_BADGE_NUMBER)), false);
    }

    // The flag is cleared before the state is pushed, so an update that follows from opening the
    // inbox cannot open it a second time. The number of requests and the connection play no part
    // here.
    if (std::exchange(mShouldAutoOpen, false)) engine::pushSceneState(INBOX_STATE);
}

}  // namespace game
