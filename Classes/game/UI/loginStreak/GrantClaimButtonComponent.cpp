/*
 * Grants the daily gift on a tap and keeps the button's state in line with LoginStreakManager. The
 * button stores no claim state of its own: updateEnabledState asks the manager anew on entering
 * the scene and after each tap.
 */
#include "game/UI/loginStreak/GrantClaimButtonComponent.h"

#include "engine/components/touch/Touchable.h"
#include "game/globals/GameGlobals.h"
#include "game/globals/LoginStreakManager.h"

namespace game {

REGISTER_SERIALIZED_TYPE(GrantClaimButtonComponent);

void GrantClaimButtonComponent::onRegisterSerializedMembers() {
    TapButton::onRegisterSerializedMembers();
    registerMember<&GrantClaimButtonComponent::mGrantedTriggers>("GrantedTriggers");
}

void GrantClaimButtonComponent::onTapped() {
    // A merge may have brought another device's claim while the dialog was open.
    LoginStreakManager& streak = gameGlobals().getLoginStreakManager();
    if (streak.isEligibleForDailyBonus()) streak.grantGift();
    // Must follow grantGift, because it reads the eligibility again. It also runs when nothing was
    // granted, which switches off a button whose gift is already gone.
    updateEnabledState();
}

void GrantClaimButtonComponent::updateEnabledState() {
    const bool isEligible = gameGlobals().getLoginStreakManager().isEligibleForDailyBonus();
    // These fire as well when the panel opens with the gift already claimed, and not just after a
    // tap.
    if (!isEligible) trigger(mGrantedTriggers);
    setEnabled(isEligible);
    engine::setTouchable(getOwner(), isEligible);
}

}  // namespace game
