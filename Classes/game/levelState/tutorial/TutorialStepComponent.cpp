/*
 * Runs one step through three states: an intro, a wait for the end condition on the same object,
 * and an exit that fires the complete signal. Intro and exit work alike: they announce a message,
 * change the highlights and leave the next move with afterAnimation. That move waits in
 * mAfterAnimation until the target's skeleton reports an end, or runs at once without a skeleton.
 */
#include "game/levelState/tutorial/TutorialStepComponent.h"

#include "engine/components/ui/overlay/OverlayComponent.h"
#include "engine/globals/Globals.h"
#include "engine/globals/TrackManager.h"
#include "game/globals/GameGlobals.h"
#include "game/globals/LevelProgressionManager.h"
#include "game/levelState/tutorial/ConstrainGameboardInteractionComponent.h"
#include "game/levelState/tutorial/TutorialStepEndConditions.h"

namespace game {

REGISTER_SERIALIZED_TYPE(TutorialStepComponent);
REGISTER_SERIALIZED_TYPE(TutorialStepTriggersComponent);

void TutorialStepComponent::onRegisterSerializedMembers() {
    FSMComponent::onRegisterSerializedMembers();
    registerReadOnlyMember<&TutorialStepComponent::mHighlightData>("HighlightData");
    registerReadOnlyMember<&TutorialStepComponent::mExitHighlightData>("ExitHighlightData");
    registerReadOnlyMember<&TutorialStepComponent::mAnimationTarget>("AnimationTarget");
}

void TutorialStepComponent::onInitialize() {
    if (mAnimationTarget) {
        // One handler serves both intro and exit; what it does depends on the move then waiting in
        // mAfterAnimation.
        mAnimationTarget->registerMessage<&TutorialStepComponent::onAnimationEnd>(
            engine::SpineAnimationComponent::ANIMATION_END, this);
    }
}

void TutorialStepComponent::IntroState::onEnter() {
    auto& step = getFSM<TutorialStepComponent>();
    // Held until onExit resets it, so input returns just as the step begins to wait for the
    // player.
    mInputLock.emplace();
    step.announce(MESSAGE_TUTORIAL_INTRO);
    step.addHighlights(step.mHighlightData, true);
    step.afterAnimation([&step] { step.setState<InStepState>(); });
}

void TutorialStepComponent::InStepState::onEnter() {
    const auto& condition = BaseTutorialStepEndConditionComponent::of(*getFSM()->getOwner());
    // The condition may have been met during the intro, when nobody was connected to its signal.
    // Waiting for the signal alone could then hold the step forever.
    if (condition.hasBeenMet()) {
        getFSM()->setState<ExitState>();
    } else {
        condition.getConditionMetSignal().connect<&InStepState::onConditionMet>(this);
    }
}

void TutorialStepComponent::InStepState::onConditionMet() {
    // A condition can fire more than once, as when gravity turns the same way again, so the first
    // call ends the connection.
    BaseTutorialStepEndConditionComponent::of(*getFSM()->getOwner())
        .getConditionMetSignal()
        .disconnect<&InStepState::onConditionMet>(this);
    if (getFSM()->getCurrentState() == this) getFSM()->setState<ExitState>();
}

void TutorialStepComponent::ExitState::onEnter() {
    auto& step = getFSM<TutorialStepComponent>();
    step.announce(MESSAGE_TUTORIAL_EXIT);
    if (auto* const constraint = step.getOwner()->getComponent<ConstrainGameboardInteractionComponent>()) {
        // The step's object stays in the scene through its exit and until the board rests, so the
        // constraint has to be lifted here.
        constraint->setEnabled(false);
    }
    step.addHighlights(step.mExitHighlightData, false);
    step.afterAnimation([&step] { step.complete(); });
}

void TutorialStepComponent::announce(const char* message) {
    getOwner()->sendMessage(message);
    if (mAnimationTarget) mAnimationTarget->sendMessage(message);
}

void TutorialStepComponent::addHighlights(const Highlights& highlights, bool clearFirst) {
    // An empty list returns before the clearing, so such a step needs no overlay and leaves the
    // present highlights alone. The intro replaces what is shown, while the exit adds to it.
    if (highlights.empty()) return;
    auto& overlay = requireRootComponent<engine::OverlayComponent>(
        "For highlight data to work, the scene root must have an OverlayComponent");
    if (clearFirst) overlay.clearHighlights();
    for (const auto& highlight : highlights) overlay.addHighlight(highlight.get());
}

// Called after the announcement, because starting an animation ends the one before, and that end is not the awaited
// one.
void TutorialStepComponent::afterAnimation(std::function<void()> next) {
    // Without a skeleton no end would ever be reported, and the step would stay in its intro with
    // input off.
    if (mAnimationTarget && mAnimationTarget->getComponent<engine::SpineAnimationComponent>()) {
        mAfterAnimation = std::move(next);
    } else {
        next();
    }
}

void TutorialStepComponent::onAnimationEnd(engine::SpineAnimationComponent*, int, const stage::SkeletonEvent*, int) {
    // Emptied before the call, because the intro's move can lead straight through to the exit,
    // which stores a move of its own. Clearing afterwards would wipe that one out. An end that
    // nobody awaits does nothing.
    if (const auto next = std::exchange(mAfterAnimation, nullptr)) next();
}

void TutorialStepComponent::complete() {
    // The owner is still used below, so a listener must not destroy the step from within this
    // signal. The tutorial puts off its move to a later action step.
    mCompleteSignal();

    const std::string& file = getOwner()->getFileName();
    const int level = gameGlobals().getLevelProgressionManager().getLastPlayedLevelNumber();
    // A file "a/b/intro" at level 3 logs "ftue_step_complete_level3_intro". Without a slash, rfind
    // gives npos, npos + 1 wraps to 0 and the whole name is kept.
    engine::globals().getTrackManager().logMilestone(
        "ftue_step_complete_level" + std::to_string(level) + "_" + file.substr(file.rfind('/') + 1), "1", 0);
}

void TutorialStepTriggersComponent::onRegisterSerializedMembers() {
    BaseTriggerComponent::onRegisterSerializedMembers();
    registerMember<&TutorialStepTriggersComponent::mEntryTriggers>("EntryTriggers");
    registerMember<&TutorialStepTriggersComponent::mExitTriggers>("ExitTriggers");
}

void TutorialStepTriggersComponent::onInitialize() {
    BaseTriggerComponent::onInitialize();
    registerMessage<&TutorialStepTriggersComponent::onIntro>(TutorialStepComponent::MESSAGE_TUTORIAL_INTRO);
    registerMessage<&TutorialStepTriggersComponent::onExit>(TutorialStepComponent::MESSAGE_TUTORIAL_EXIT);
}

}  // namespace game
