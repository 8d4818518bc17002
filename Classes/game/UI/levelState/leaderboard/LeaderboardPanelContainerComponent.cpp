/*
 * Chooses between two panels by whether the player is logged in to Facebook, and swaps them when a
 * login succeeds. Only the logged-out case connects to the login signal. That signal is reached
 * through a static function and does not belong to this component, so the connection is dropped
 * after a successful login and again on leaving the scene.
 */
#include "game/UI/levelState/leaderboard/LeaderboardPanelContainerComponent.h"

#include "engine/globals/Globals.h"
#include "engine/globals/SceneFactory.h"
#include "engine/globals/newAuthManager/AuthManager.h"

namespace game {

using engine::AuthManager;

REGISTER_SERIALIZED_TYPE(LeaderboardPanelContainerComponent);

void LeaderboardPanelContainerComponent::onRegisterSerializedMembers() {
    SceneComponent::onRegisterSerializedMembers();
    registerMember<&LeaderboardPanelContainerComponent::mLeaderboardPanelFilePath>("LeaderboardPanelFilePath");
    registerMember<&LeaderboardPanelContainerComponent::mLeaderboardFBLoginPanelFilePath>(
        "LeaderboardFBLoginPanelFilePath");
}

void LeaderboardPanelContainerComponent::onAddedToScene() {
    if (engine::globals().getAuthManager().isFBAuthenticated()) {
        showPanel(mLeaderboardPanelFilePath);
    } else {
        showPanel(mLeaderboardFBLoginPanelFilePath);
        AuthManager::getFacebookLoginSignal().connect<&LeaderboardPanelContainerComponent::onFacebookLogin>(this);
    }
}

void LeaderboardPanelContainerComponent::onFacebookLogin(const std::string& result) {
    // Other results leave both the login panel and the connection in place, so a later attempt can
    // still succeed.
    if (result != AuthManager::FACEBOOK_LOGIN_SUCCESS_MSG) return;
    // Disconnecting first means that a further success message does not build the panel a second
    // time.
    stopWaitingForLogin();
    showPanel(mLeaderboardPanelFilePath);
}

void LeaderboardPanelContainerComponent::stopWaitingForLogin() {
    AuthManager::getFacebookLoginSignal().disconnect<&LeaderboardPanelContainerComponent::onFacebookLogin>(this);
}

void LeaderboardPanelContainerComponent::showPanel(const std::string& sceneName) {
    // mPanel is a weak pointer and is empty on the first call, when there is nothing to take away.
    if (mPanel) mPanel->removeFromParent();
    mPanel = engine::globals().getSceneFactory().createSceneObject(sceneName);
    getOwner()->addChild(mPanel);
}

}  // namespace game
