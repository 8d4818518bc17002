#include "game/facebookConnect/FacebookLogoutButtonComponent.h"

#include "engine/globals/ApplicationManager.h"
#include "engine/globals/Globals.h"
#include "engine/globals/Navigation.h"
#include "engine/globals/StateManager.h"
#include "engine/globals/newAuthManager/AuthManager.h"
#include "engine/utilities/UIUtilities.h"

namespace game {

using engine::AuthManager;
using engine::globals;

REGISTER_SERIALIZED_TYPE(FacebookLogoutButtonComponent);

void FacebookLogoutButtonComponent::onRegisterSerializedMembers() {
    TapButton::onRegisterSerializedMembers();
    registerMember<&FacebookLogoutButtonComponent::mOnTappedTriggers>("OnTappedTriggers");
}

void FacebookLogoutButtonComponent::onInitialize() {
    TapButton::onInitialize();
    // An answer that is due while the game is in the background may never come.
    globals()
        .getApplicationManager()
        .getApplicationBecomeActiveSignal()
        .connect<&FacebookLogoutButtonComponent::removeConnectingDialog>(this);
}

void FacebookLogoutButtonComponent::onTapped() {
    trigger(mOnTappedTriggers);
    mConnectingDialog.show(*getOwner());
    AuthManager::getFacebookLogoutSignal().connectOnce<&FacebookLogoutButtonComponent::onFacebookLogout>(this);
    globals().getAuthManager().logoutOfFacebook();
}

void FacebookLogoutButtonComponent::onFacebookLogout(const std::string& result) {
    AuthManager::getFacebookLogoutSignal().disconnect<&FacebookLogoutButtonComponent::onFacebookLogout>(this);
    removeConnectingDialog();

    const bool succeeded = result == AuthManager::FACEBOOK_LOGIN_SUCCESS_MSG;
    LOG(Warning) << (succeeded ? "FB Logout Success" : "FB Logout Failed %s");
    // Not as the button's: the logout may be what takes the button away, and the player must still learn the result.
    engine::UIUtilities::runOnUiThread(&globals().getStateManager(), [succeeded] {
        engine::pushSceneState(succeeded ? facebookDialogs::DISCONNECT_SUCCESS : facebookDialogs::FAIL);
    });
}

}  // namespace game
