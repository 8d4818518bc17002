/*
 * Walks the level through a list of step scenes, keeping at most one on screen. A step gives way
 * either when the transition condition fires or when its own exit is over and that condition
 * already holds; both paths meet in goToNextTutorialStep, which raises the index and shows the
 * next step or finishes. A finished, cut short or unshown tutorial leaves through endTutorial,
 * which acts once, puts overlay and tilt back and fires the complete signal last.
 */
#include "game/levelState/tutorial/TutorialComponent.h"

#include <limits>

#include "engine/components/ui/overlay/OverlayComponent.h"
#include "engine/globals/Globals.h"
#include "engine/globals/SceneFactory.h"
#include "engine/globals/bridge/android/InstallTrackerManager.h"
#include "engine/globals/orientationManager/AccelerometerManager.h"
#include "engine/utilities/UIUtilities.h"
#include "game/globals/GameGlobals.h"
#include "game/globals/TutorialProgressionManager.h"
#include "game/levelState/LevelStatusManagerComponent.h"
#include "game/levelState/gameMode/BaseGameModeComponent.h"
#include "game/levelState/gameboard/GameboardStates.h"
#include "game/levelState/tutorial/TutorialStepComponent.h"
#include "game/levelState/tutorial/TutorialTransitionConditions.h"

namespace game {
namespace {

constexpr char SKIP_BUTTON_PATH[] = "objects/tutorial/skipTutorialButton";
// The button takes the highest order there is and the step the one below it, so no step can cover
// the button.
constexpr int SKIP_BUTTON_Z_ORDER = std::numeric_limits<int>::max();
constexpr int STEP_Z_ORDER = SKIP_BUTTON_Z_ORDER - 1;

TutorialProgressionManager& progression() {
    ENGINE_ASSERT(GameGlobals::getIfReady(), "No tutorial progression manager");
    return gameGlobals().getTutorialProgressionManager();
}

// Empties the member before the removal, so code that the removal sets off already finds no shown
// object. Does nothing for an empty pointer.
void dismiss(engine::WeakPtr<engine::SceneObject>& object) {
    if (engine::SceneObject* const shown = std::exchange(object, nullptr)) shown->removeFromParent();
}

}  // namespace

REGISTER_SERIALIZED_TYPE(TutorialComponent);

// Leaves mMarkAsCompleteAtStep at -1, an index that goToNextTutorialStep never compares equal to,
// because it counts up from -1 first.
std::unique_ptr<engine::EngineComponent> TutorialComponent::Builder::build() const {
    auto tutorial = std::make_unique<TutorialComponent>();
    tutorial->mName = mName;
    tutorial->mTutorialSteps = mSteps;
    return tutorial;
}

void TutorialComponent::onRegisterSerializedMembers() {
    SceneComponent::onRegisterSerializedMembers();
    registerMember<&TutorialComponent::mName>("Name");
    registerMember<&TutorialComponent::mTutorialSteps>("TutorialSteps");
    registerMember<&TutorialComponent::mMarkAsCompleteAtStep>("MarkAsCompleteAtStep");
}

void TutorialComponent::onEnabled() {
    if (!progression().shouldShow(mName)) {
        // endTutorial disables this component, which is still in the middle of being enabled, so
        // the call is handed over instead of made here. The transition condition stays unconnected
        // and cannot start the steps.
        engine::UIUtilities::runOnUiThread(this, [this] { endTutorial(); });
        return;
    }
    const auto* const transitionCondition = getTransitionCondition();
    ENGINE_ASSERT(transitionCondition, "Owner must have a BaseTutorialTransitionConditionComponent");
    transitionCondition->getConditionMetSignal().connect<&TutorialComponent::onTransitionConditionMet>(this);
}

void TutorialComponent::onDisabled() {
    if (const auto* const transitionCondition = getTransitionCondition()) {
        transitionCondition->getConditionMetSignal().disconnect<&TutorialComponent::onTransitionConditionMet>(this);
    }
}

void TutorialComponent::onAddedToScene() {
    // A tutorial that ended before its level came on screen must not lock tilt now, since nothing
    // would unlock it again.
    if (mIsTutorialOver) return;
    setOverlayEnabled(false);
    lockTilt();
    listenForLevelEnd();
    // Comes last, so listeners find tilt locked and the level's end already watched.
    mTutorialReadySignal();
}

void TutorialComponent::listenForLevelEnd() {
    // A level that is quit fails without ending through its game mode.
    if (const auto* const status = getRootComponent<LevelStatusManagerComponent>()) {
        // Both signals may arrive for one level. The second changes nothing, because endTutorial
        // acts only once.
        status->getLevelFailedSignal().connectOnce<&TutorialComponent::onLevelEnded>(this);
    }
    if (const auto* const gameMode = getSceneRoot()->getComponentDynamic<BaseGameModeComponent>()) {
        gameMode->getLevelEndedSignal().connectOnce<&TutorialComponent::onLevelEnded>(this);
    }
}

void TutorialComponent::onLevelEnded() {
    mIsLevelOver = true;
    // The board that would have moved the lesson on past its last step may end the level instead, and the player
    // has then been through every step.
    const bool isLastStepDone = mHasCurrentStepEnded && std::cmp_equal(mCurrentStepIndex + 1, mTutorialSteps.size());
    // With three steps, index 2 and an ended step give 2 + 1 == 3, so the tutorial finishes as if
    // the board had come to rest. At index 1, or while step 2 still runs, it is cut short. The
    // flag also keeps an empty list, where -1 + 1 == 0, from counting as done.
    if (isLastStepDone) {
        goToNextTutorialStep();
    } else {
        endTutorial();
    }
}

void TutorialComponent::onTransitionConditionMet() {
    const auto* const step = mCurrentStep ? mCurrentStep->getComponent<TutorialStepComponent>() : nullptr;
    // No step yet means this is the start. A step still in its intro or waiting for the player
    // ignores the signal, and onTutorialStepEnded asks for the condition later. A step in its exit
    // gives way at once, even if its animation still runs.
    if (!step || step->isInState<TutorialStepComponent::ExitState>()) goToNextTutorialStep();
}

void TutorialComponent::onTutorialStepEnded() {
    mHasCurrentStepEnded = true;
    if (auto* const transitionCondition = getTransitionCondition()) {
        if (!transitionCondition->isConditionMet()) return;
    }
    // The board may come to rest before the next action step, and move the tutorial on by itself.
    runAtNextStep([this, endedStep = mCurrentStepIndex] {
        // If step 1 ended and the board has since brought up step 2, the indices differ and
        // nothing happens. Without the check step 2 would be skipped unseen.
        if (mCurrentStepIndex == endedStep) goToNextTutorialStep();
    });
}

void TutorialComponent::goToNextTutorialStep() {
    // endTutorial disables the component, so a late signal or callback stops here.
    if (!isEnabled()) return;

    setOverlayEnabled(true);
    // A step without highlight data never clears the overlay itself, so the last step's highlights
    // have to go here, before the new step is added.
    if (auto* const overlay = getRootComponent<engine::OverlayComponent>()) overlay->clearHighlights();
    if (!mSkipButton) addSkipButton();
    dismiss(mCurrentStep);

    if (std::cmp_less(++mCurrentStepIndex, mTutorialSteps.size())) {
        showStep(mTutorialSteps[mCurrentStepIndex]);
    } else {
        finishAllSteps();
    }
    // Index 0 marks the tutorial as the first step appears. With three steps, a value of 3 marks
    // it once all are done, because the index then stands one past the end.
    if (mCurrentStepIndex == mMarkAsCompleteAtStep) progression().setShouldShow(mName, false);
}

void TutorialComponent::addSkipButton() {
    if (!progression().shouldShow(mName) || !progression().shouldAllowSkip(mName)) return;
    mSkipButton = engine::globals().getSceneFactory().createSceneObject(SKIP_BUTTON_PATH);
    getSceneRoot()->addChild(mSkipButton, SKIP_BUTTON_Z_ORDER);
}

void TutorialComponent::showStep(const std::string& sceneName) {
    mHasCurrentStepEnded = false;
    mCurrentStep = engine::globals().getSceneFactory().createSceneObject(sceneName);
    // Connected before the step is added, since being added starts its intro and an early end must
    // still be heard.
    mCurrentStep->requireComponent<TutorialStepComponent>("No tutorial step component on the tutorial step object")
        .getCompleteSignal()
        .connect<&TutorialComponent::onTutorialStepEnded>(this);
    getSceneRoot()->addChild(mCurrentStep, STEP_Z_ORDER);
}

void TutorialComponent::finishAllSteps() {
    if (progression().isTutorialProgressionDataEmpty())
        engine::globals().getInstallTrackerManager().logCompleteTutorial();
    // addSkipButton reads this flag, so a player who has been through every step may skip if the
    // tutorial is shown again. A tutorial cut short leaves the flag alone.
    progression().setShouldAllowSkip(mName, true);
    endTutorial();
}

void TutorialComponent::endTutorial() {
    if (std::exchange(mIsTutorialOver, true)) return;
    // Disabled before anything is removed, so that no step can be shown while the tutorial is
    // being taken down.
    setEnabled(false);
    dismiss(mCurrentStep);
    dismiss(mSkipButton);
    setOverlayEnabled(false);
    restoreTilt();
    mTutorialCompleteSignal();
}

void TutorialComponent::setOverlayEnabled(bool enabled) {
    if (auto* const overlay = getRootComponent<engine::OverlayComponent>()) overlay->setEnabled(enabled);
}

void TutorialComponent::lockTilt() {
    auto* const status = getRootComponent<LevelStatusManagerComponent>();
    if (!status) return;
    // Only the first reading counts. A second one would read the false set below, and restoreTilt
    // would then leave tilt off for good.
    if (!mWasTiltEnabled) mWasTiltEnabled = status->isTiltEnabled();
    status->setTiltEnabled(false);
}

void TutorialComponent::restoreTilt() {
    auto* const status = getRootComponent<LevelStatusManagerComponent>();
    if (!status) return;

    // A tutorial can end before its level is on screen; it has then locked nothing and must unlock nothing.
    if (mWasTiltEnabled) status->setTiltEnabled(*mWasTiltEnabled);
    // The board of a level that is over stays as it is under the dialogs that follow, or under the finale.
    if (mIsLevelOver) return;
    // The device may have turned while tilt was locked, so the board is sent to the present
    // orientation. Tilt is asked for after it was put back, so a level without tilt keeps its
    // board still.
    if (auto* const board = getRootComponent<GameboardComponent>(); board && status->isTiltEnabled()) {
        board->queueState<GameboardComponent::TiltState>(engine::globals().getAccelerometerManager().getOrientation());
    }
}

BaseTutorialTransitionConditionComponent* TutorialComponent::getTransitionCondition() const {
    return getOwner()->getComponentDynamic<BaseTutorialTransitionConditionComponent>();
}

}  // namespace game
