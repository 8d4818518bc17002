/*
 * Keeps the owner's visibility and touchability in step with the achievement service's sign-in
 * status. The status is read once at initialization and afterwards arrives by signal, and both
 * paths end in the same decision.
 */
#include "game/UI/AchievementServiceConnectVisibilityComponent.h"

#include "engine/components/touch/Touchable.h"
#include "engine/globals/Globals.h"
#include "engine/globals/bridge/android/AchievementService.h"
#include "engine/globals/bridge/android/BridgeDeviceInfoManager.h"

namespace game {

using engine::globals;

namespace {

using Self = AchievementServiceConnectVisibilityComponent;

}  // namespace

REGISTER_SERIALIZED_TYPE(AchievementServiceConnectVisibilityComponent);

void AchievementServiceConnectVisibilityComponent::onRegisterSerializedMembers() {
    SceneComponent::onRegisterSerializedMembers();
    registerMember<&Self::mShowWhenLoggedIn>("ShowWhenLoggedIn");
    registerMember<&Self::mOnlyShowOnAndroid>("OnlyShowOnAndroid");
    registerMember<&Self::mOnlyShowOnIOS>("OnlyShowOnIOS");
}

void AchievementServiceConnectVisibilityComponent::onInitialize() {
    const engine::AchievementService& service = globals().getAchievementService();
    // The signal reports changes only, so the starting status has to be read here.
    show(service.isAuthenticatedForAchievements());
    service.getAchievementAuthenticationStatusChangedSignal().connect<&Self::onAuthenticationStatusChanged>(this);
}

void AchievementServiceConnectVisibilityComponent::onAuthenticationStatusChanged(bool isAuthenticated) {
    // A change that arrives while the component is disabled is dropped, not stored for later.
    if (isEnabled()) show(isAuthenticated);
}

void AchievementServiceConnectVisibilityComponent::show(bool isAuthenticated) {
    const bool hasService =
        globals().getDeviceInfoManager().installationSource() != engine::BridgeDeviceInfoManager::AMAZON_APP_STORE;
    // All three parts must hold. With mShowWhenLoggedIn false, a signed-out player gives false ==
    // false and sees the owner; signing in hides it.
    engine::setShownAndTouchable(getOwner(), hasService && !mOnlyShowOnIOS && isAuthenticated == mShowWhenLoggedIn);
}

}  // namespace game
