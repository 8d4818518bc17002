/*
 * A tap opens the blocking dialog and starts a Facebook login, whose answer comes back through a
 * signal. A failed login replaces that dialog with a failure one. A successful login goes straight
 * to the success dialog, or first asks FacebookIncentiveManager for the reward and goes there once
 * that answer is in. Both routes meet in finishWithSuccess, which passes the outcome on to
 * FacebookSuccessDialogComponent.
 */
#include "game/facebookConnect/FacebookLoginButtonComponent.h"

#include "engine/components/utility/ValueRegistryComponent.h"
#include "engine/globals/Globals.h"
#include "engine/globals/Navigation.h"
#include "engine/globals/newAuthManager/AuthManager.h"
#include "engine/scenesCore/SceneState.h"
#include "game/facebookConnect/FacebookSuccessDialogComponent.h"
#include "game/globals/FacebookIncentiveManager.h"
#include "game/globals/GameGlobals.h"
#include "game/globals/LevelProgressionManager.h"

namespace game {
namespace {

using engine::AuthManager;
using Self = FacebookLoginButtonComponent;

constexpr char TAXONOMY_VALUE[] = "FacebookLoginButtonComponent::incentiveTaxonomyName";

}  // namespace

REGISTER_SERIALIZED_TYPE(FacebookLoginButtonComponent);

void FacebookLoginButtonComponent::onRegisterSerializedMembers() {
    TapButton::onRegisterSerializedMembers();
    registerMember<&Self::mShouldPushState>("ShouldPushState");
    registerMember<&Self::mShouldTriggerIncentiveFlow>("ShouldTriggerIncentiveFlow");
    registerMember<&Self::mDefaultStateFileName>("DefaultStateFileName");
    registerReadOnlyMember<&Self::mOnTappedTriggers>("OnTappedTriggers");
}

void FacebookLoginButtonComponent::onInitialize() {
    TapButton::onInitialize();
    // Kept from before the login, because the manager answers false for anyone who is already
    // authenticated with Facebook.
    mIsEligibleForIncentive = gameGlobals().getFacebookIncentiveManager().isEligibleForIncentive();
    // The manager holds only a weak pointer to this delegate, so this member keeps it alive while
    // an answer is pending.
    mIncentiveDelegate = IncentiveDelegate::create<&Self::onIncentiveAnswered>(this);
    if (auto* const values = getOwner()->getComponent<engine::ValueRegistryComponent>()) {
        values->registerValue<std::string>(TAXONOMY_VALUE, [this] { return getIncentiveTaxonomyName(); });
    }

    LevelProgressionManager& progression = gameGlobals().getLevelProgressionManager();
    progression.getProgressionReplacedSignal().connect<&Self::onProgressionReplaced>(this);
    progression.setShouldMergeCurrentCity(mShouldPushState);
}

void FacebookLoginButtonComponent::onTouchComponentMissing() const {
    LOG(Warning) << "No Touch Component Found on object by FacebookLoginButtonComponent";
}

void FacebookLoginButtonComponent::onProgressionReplaced() {
    // The screens below show another account's game now, so there is no going back to them.
    mShouldPushState = true;
    // Until now the merge flag followed mShouldPushState; from here they differ, with the push on
    // and the merge off.
    gameGlobals().getLevelProgressionManager().setShouldMergeCurrentCity(false);
}

void FacebookLoginButtonComponent::onTapped() {
    trigger(mOnTappedTriggers);

    AuthManager& auth = engine::globals().getAuthManager();
    // Checked before the dialog is shown and the signal connected, so returning early leaves
    // nothing to undo.
    if (!auth.isAuthenticationComplete()) {
        engine::pushSceneState(facebookDialogs::FAIL);
        return;
    }
    // The dialog and the connection come before the login call, so that even an answer given
    // during that call finds both in place.
    mConnectingDialog.show(*getOwner());
    AuthManager::getFacebookLoginSignal().connectOnce<&Self::onFacebookLogin>(this);
    auth.loginToFacebook();
}

void FacebookLoginButtonComponent::onFacebookLogin(const std::string& result) {
    AuthManager::getFacebookLoginSignal().disconnect<&Self::onFacebookLogin>(this);
    if (result != AuthManager::FACEBOOK_LOGIN_SUCCESS_MSG) {
        LOG(Trace) << "FacebookLoginButtonComponent failed to login user %s";
        // The pointer can outlive this call inside the lambda because both paths are constants
        // with static storage.
        const char* const dialog = result == AuthManager::FACEBOOK_LOGIN_FAILED_DEVICE_SETTINGS
                                       ? facebookDialogs::FAIL_DEVICE_SETTINGS
                                       : facebookDialogs::FAIL;
        mConnectingDialog.close([dialog] { engine::pushSceneState(dialog); });
        return;
    }

    LOG(Trace) << "FacebookLoginButtonComponent Logged user in successfully.";
    if (mShouldTriggerIncentiveFlow && mIsEligibleForIncentive) {
        // The blocking dialog stays up meanwhile: the manager may have to wait for the payments
        // account before it answers.
        gameGlobals().getFacebookIncentiveManager().tryGrantIncentiveReward(mIncentiveDelegate);
    } else {
        finishWithSuccess(std::nullopt);
    }
}

void FacebookLoginButtonComponent::onIncentiveAnswered(bool wasGranted, const std::string&) {
    finishWithSuccess(wasGranted);
}

// An empty optional means that no reward was tried for, which differs from false: false shows the
// text for a failed grant and is tracked, while empty leaves the dialog's text alone and sends no
// events.
void FacebookLoginButtonComponent::finishWithSuccess(std::optional<bool> wasIncentiveGranted) {
    // The flag is copied instead of capturing `this`, since the button may be gone when the lambda
    // runs.
    mConnectingDialog.close([shouldPushState = mShouldPushState, wasIncentiveGranted] {
        auto& successDialog =
            engine::pushSceneState(facebookDialogs::SUCCESS)
                ->getRoot()
                ->requireComponent<FacebookSuccessDialogComponent>("Dialog must have FacebookSuccessDialogComponent");
        successDialog.setShouldPushState(shouldPushState);
        if (wasIncentiveGranted) successDialog.setIncentiveGrantState(*wasIncentiveGranted);
    });
}

}  // namespace game
