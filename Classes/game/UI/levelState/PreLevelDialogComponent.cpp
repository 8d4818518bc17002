/*
 * Counts down on the owner's update signal, then plays the exit triggers and removes the card's
 * state once they finish. The countdown stops when the exit begins or when the card leaves the
 * scene, whichever comes first.
 */
#include "game/UI/levelState/PreLevelDialogComponent.h"

#include "engine/components/rendering/LabelComponent.h"
#include "engine/globals/Globals.h"
#include "engine/globals/StateManager.h"

namespace game {

REGISTER_SERIALIZED_TYPE(PreLevelDialogComponent);

void PreLevelDialogComponent::setLabels(const std::string& title, const std::string& description) {
    setTitleLabelText(title);
    setDescriptionLabelText(description);
}

void PreLevelDialogComponent::setTitleLabelText(const std::string& text) { mTitleLabel->setString(text, true); }

void PreLevelDialogComponent::setDescriptionLabelText(const std::string& text) {
    mDescriptionLabel->setString(text, true);
}

void PreLevelDialogComponent::onRegisterSerializedMembers() {
    BaseTriggerComponent::onRegisterSerializedMembers();
    // The serialized duration is loaded straight into the counter that update reduces.
    registerMember<&PreLevelDialogComponent::mRemainingSeconds>("Duration");
    registerMember<&PreLevelDialogComponent::mTitleLabel>("TitleLabel");
    registerMember<&PreLevelDialogComponent::mDescriptionLabel>("DescriptionLabel");
    registerMember<&PreLevelDialogComponent::mIconContainer>("IconContainer");
    registerMember<&PreLevelDialogComponent::mExitTriggers>("MessageTriggers");
}

void PreLevelDialogComponent::onAddedToScene() {
    // Remembered on entry, while the card's own state is the current one; the weak pointer does
    // not keep it alive.
    mState = engine::globals().getStateManager().getCurrentState();
    getOwner()->getUpdateSignal().connect<&PreLevelDialogComponent::update>(this);
}

void PreLevelDialogComponent::onTriggersFinished(int listId) {
    BaseTriggerComponent::onTriggersFinished(listId);
    // Not simply the top state: another dialog may have opened over the card.
    engine::globals().getStateManager().removeState(mState.lock());
}

void PreLevelDialogComponent::update(float seconds) {
    mRemainingSeconds -= seconds;
    // Dismissing disconnects this handler from the signal that is calling it, so it waits for the
    // next step. With 1 second left and updates of 0.5, the second update reaches 0 and schedules
    // it.
    if (mRemainingSeconds <= 0.0f) runAtNextStep([this] { dismiss(); });
}

void PreLevelDialogComponent::stopCountdown() {
    getOwner()->getUpdateSignal().disconnect<&PreLevelDialogComponent::update>(this);
}

void PreLevelDialogComponent::dismiss() {
    // Stopped before the exit plays, or later updates would find the time still at or below zero
    // and trigger the exit again.
    stopCountdown();
    trigger(mExitTriggers);
}

}  // namespace game
