/*
 * Three buttons that each turn a tap into one call on the achievement service. They differ in how
 * they treat an owner without a touch component.
 */
#include "game/UI/AchievementServiceButtonComponents.h"

#include "engine/globals/Globals.h"
#include "engine/globals/bridge/android/AchievementService.h"
#include "engine/utilities/Logger.h"

namespace game {

using engine::globals;

REGISTER_SERIALIZED_TYPE(AchievementServiceLoginButtonComponent);
REGISTER_SERIALIZED_TYPE(AchievementServiceSignOutButtonComponent);
REGISTER_SERIALIZED_TYPE(AchievementServiceSummaryButtonComponent);

void AchievementServiceLoginButtonComponent::onTapped() {
    globals().getAchievementService().surfaceAchievementsLoginScreen();
}

void AchievementServiceLoginButtonComponent::onTouchComponentMissing() const {
    // A missing touch component is accepted while the button is disabled; the assertion fails only
    // for an enabled one.
    ENGINE_ASSERT(!isEnabled(), "Touch component should not be nil");
}

void AchievementServiceSignOutButtonComponent::onTapped() {
    globals().getAchievementService().signOutOfAchievementService();
}

void AchievementServiceSignOutButtonComponent::onTouchComponentMissing() const {
    // Unlike the login button, this one only logs, whether it is enabled or not.
    LOG(Warning) << "No Touch Component Found on object by AchievementServiceSignOutButtonComponent";
}

void AchievementServiceSummaryButtonComponent::onTapped() {
    globals().getAchievementService().surfaceAchievementsSummaryScreen();
}

}  // namespace game
