/*
 * Shows or hides the owner by Facebook login status, read once at initialization and then updated
 * by the login and logout signals.
 */
#include "game/UI/FacebookConnectVisibilityComponent.h"

#include "engine/components/touch/Touchable.h"
#include "engine/globals/Globals.h"
#include "engine/globals/newAuthManager/AuthManager.h"

namespace game {

using engine::globals;

REGISTER_SERIALIZED_TYPE(FacebookConnectVisibilityComponent);

void FacebookConnectVisibilityComponent::onRegisterSerializedMembers() {
    SceneComponent::onRegisterSerializedMembers();
    registerMember<&FacebookConnectVisibilityComponent::mShowWhenLoggedIn>("ShowWhenLoggedIn");
}

void FacebookConnectVisibilityComponent::onInitialize() {
    // Equality covers both settings: with mShowWhenLoggedIn false, a logged-out player gives false
    // == false, so the owner is shown.
    show(globals().getAuthManager().isFBAuthenticated() == mShowWhenLoggedIn);
    engine::AuthManager::getFacebookLoginSignal().connect<&FacebookConnectVisibilityComponent::onFacebookLogin>(this);
    engine::AuthManager::getFacebookLogoutSignal().connect<&FacebookConnectVisibilityComponent::onFacebookLogout>(this);
}

void FacebookConnectVisibilityComponent::show(bool shown) { engine::setShownAndTouchable(getOwner(), shown); }

void FacebookConnectVisibilityComponent::showOnSuccess(const std::string& result, bool shown) {
    // Any result but the success message leaves the owner as it was, as does any result that
    // arrives while the component is disabled.
    if (isEnabled() && result == engine::AuthManager::FACEBOOK_LOGIN_SUCCESS_MSG) show(shown);
}

}  // namespace game
