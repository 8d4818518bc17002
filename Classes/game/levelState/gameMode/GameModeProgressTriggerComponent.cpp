/*
 * Turns the progress signal of the displayed win condition into triggers at a limited rate. The
 * signal only sets a flag, and the owner's update plays the triggers when the flag is set and the
 * pause has run out.
 */
#include "game/levelState/gameMode/GameModeProgressTriggerComponent.h"

#include "game/levelState/gameMode/BaseGameModeComponent.h"

namespace game {

REGISTER_SERIALIZED_TYPE(GameModeProgressTriggerComponent);

void GameModeProgressTriggerComponent::onRegisterSerializedMembers() {
    BaseTriggerComponent::onRegisterSerializedMembers();
    registerMember<&GameModeProgressTriggerComponent::mTriggers>("Triggers");
    registerMember<&GameModeProgressTriggerComponent::mProgressDisplayDelay>("ProgressDisplayDelay");
}

void GameModeProgressTriggerComponent::onAddedToScene() {
    const auto* const gameMode = getSceneRoot()->getComponentDynamic<BaseGameModeComponent>();
    ENGINE_ASSERT(gameMode, "No BaseGameModeComponent found!");
    // Taken once, so a condition displayed later is not followed. The game mode must have set its
    // own before this runs.
    mWinCondition = gameMode->getWinConditionToDisplay();
    ENGINE_ASSERT(mWinCondition, "No win condition to display found!");

    mWinCondition->getProgressTowardsConditionChangedSignal().connect<&GameModeProgressTriggerComponent::onProgress>(
        this);
    getOwner()->getUpdateSignal().connect<&GameModeProgressTriggerComponent::update>(this);
}

void GameModeProgressTriggerComponent::onRemovedFromScene() {
    if (const auto condition = std::exchange(mWinCondition, nullptr)) {
        condition->getProgressTowardsConditionChangedSignal().disconnect<&GameModeProgressTriggerComponent::onProgress>(
            this);
    }
    getOwner()->getUpdateSignal().disconnect<&GameModeProgressTriggerComponent::update>(this);
}

void GameModeProgressTriggerComponent::update(float seconds) {
    if (mCountdown > 0.0f) mCountdown -= seconds;
    // The first progress plays at the next update. With a delay of 0.3 seconds, further steps
    // after 0.1 and 0.2 seconds only set the flag, and are played together once the countdown
    // reaches 0.
    if (mCountdown > 0.0f || !mIsProgressPending) return;
    trigger(mTriggers);
    mIsProgressPending = false;
    mCountdown = mProgressDisplayDelay;
}

}  // namespace game
