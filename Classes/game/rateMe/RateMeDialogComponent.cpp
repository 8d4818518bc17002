/*
 * Handles the single button of the rating dialog: a tap is recorded, opens the app store and
 * closes the dialog.
 */
#include "game/rateMe/RateMeDialogComponent.h"

#include "engine/components/touch/Touchable.h"
#include "engine/globals/Globals.h"
#include "engine/globals/Navigation.h"
#include "engine/globals/StateManager.h"
#include "engine/globals/bridge/android/AppUpdateManager.h"
#include "engine/utilities/UIUtilities.h"
#include "game/rateMe/RateMeRule.h"

namespace game {

using engine::globals;

REGISTER_SERIALIZED_TYPE(RateMeDialogComponent);

void RateMeDialogComponent::onRegisterSerializedMembers() {
    SceneComponent::onRegisterSerializedMembers();
    registerMember<&RateMeDialogComponent::mRateMeButton>("rateMeButton");
}

void RateMeDialogComponent::onAddedToScene() {
    ENGINE_ASSERT(mRateMeButton, "RateMeButton must not be null");
    // Connected for one tap only, so a quick second tap does not open the app store twice.
    engine::tapsOn(mRateMeButton).connectOnce<&RateMeDialogComponent::onRateMeButtonTapped>(this);
}

void RateMeDialogComponent::onRateMeButtonTapped() {
    // Recorded on the tap itself, whether or not the player then leaves a rating.
    rateMe::recordRating();
    globals().getAppUpdateManager().openAppStoreForRating();
    engine::closeStateOfSoon(*getOwner());
}

}  // namespace game
