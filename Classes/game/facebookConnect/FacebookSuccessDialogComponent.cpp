/*
 * Prepares the dialog shown after a login, and reports to analytics when a reward was tried for.
 * FacebookLoginButtonComponent pushes the dialog and then calls the setters, which choose the Okay
 * button's transition and the text about the reward. The eligibility string set there also decides
 * whether the removal of the dialog is tracked, so a close event goes out only after a view event.
 */
#include "game/facebookConnect/FacebookSuccessDialogComponent.h"

#include "engine/components/rendering/LabelComponent.h"
#include "engine/components/transitions/PopStateButtonComponent.h"
#include "engine/components/transitions/PushStateButtonComponent.h"
#include "engine/globals/Globals.h"
#include "engine/globals/TrackManager.h"
#include "game/globals/FacebookIncentiveManager.h"
#include "game/globals/GameGlobals.h"
#include "game/globals/LevelProgressionManager.h"
#include "game/globals/SoftPromptManager.h"

namespace game {
namespace {

namespace tracking = engine::tracking;

constexpr char ELIGIBLE[] = "eligible";
constexpr char INELIGIBLE[] = "ineligible";

}  // namespace

REGISTER_SERIALIZED_TYPE(FacebookSuccessDialogComponent);

void FacebookSuccessDialogComponent::onRegisterSerializedMembers() {
    SceneComponent::onRegisterSerializedMembers();
    registerMember<&FacebookSuccessDialogComponent::mIncentiveFailedText>("IncentiveFailedText");
    registerMember<&FacebookSuccessDialogComponent::mIncentiveSuccessText>("IncentiveSuccessText");
    registerMember<&FacebookSuccessDialogComponent::mOkayButton>("OkayButton");
    registerMember<&FacebookSuccessDialogComponent::mDescriptionLabel>("DescriptionLabel");
}

void FacebookSuccessDialogComponent::onInitialize() {
    // The default, which holds until the opener of the dialog chooses otherwise.
    setShouldPushState(true);
    gameGlobals().getSoftPromptManager().showSoftPrompt(SoftPromptManager::SurfacingLocationType::FACEBOOK_CONNECT);
}

void FacebookSuccessDialogComponent::onRemovedFromScene() {
    if (!mEligibility.empty()) track(tracking::CLOSE);
}

// The Okay button must carry both transition components, whichever is wanted. They are switched in
// opposition, so that a tap either pushes or pops, but never both.
void FacebookSuccessDialogComponent::setShouldPushState(bool push) {
    ENGINE_ASSERT(mOkayButton != nullptr, "Must have an Okay button.");
    mOkayButton->requireComponent<engine::PushStateButtonComponent>("OkayButton must have a PushStateButtonComponent")
        .setEnabled(push);
    mOkayButton->requireComponent<engine::PopStateButtonComponent>("OkayButton must have a PopStateButtonComponent")
        .setEnabled(!push);
}

void FacebookSuccessDialogComponent::setIncentiveGrantState(bool granted) {
    // The label is optional: without it the text is skipped, but the result is still tracked.
    if (mDescriptionLabel) mDescriptionLabel->setString(granted ? mIncentiveSuccessText : mIncentiveFailedText, true);
    // Must be set before the tracking call, which sends it along.
    mEligibility = granted ? ELIGIBLE : INELIGIBLE;
    track(tracking::VIEW);
}

// The reward amount and the level are read anew at each call, so the close event carries the
// values of that moment, not those of the view event.
void FacebookSuccessDialogComponent::track(const char* action) const {
    engine::globals().getTrackManager().logCount(
        tracking::FLOWS, tracking::INCENT_FB_CONNECT, tracking::DIALOG, tracking::SUCCESS, action, mEligibility,
        std::to_string(gameGlobals().getFacebookIncentiveManager().getIncentiveRewardAmount()),
        std::to_string(gameGlobals().getLevelProgressionManager().getHighestUnlockedLevelNumberOfAllCities()));
}

}  // namespace game
