/*
 * Sends a list's messages to the target one after another, within one call until a message asks
 * for a wait. That message is forwarded back to wait(), which sets mPendingWait; the loop looks at
 * it after each message and schedules the remainder. onTriggersFinished runs only when the end of
 * the list is reached.
 */
#include "engine/components/messages/triggers/BaseTriggerComponent.h"

namespace engine {

REGISTER_SERIALIZED_TYPE(BaseTriggerComponent);

void BaseTriggerComponent::onRegisterSerializedMembers() {
    SceneComponent::onRegisterSerializedMembers();
    registerMember<&BaseTriggerComponent::mTarget>("Target");
}

void BaseTriggerComponent::onInitialize() {
    // "Wait" goes to the target like any other trigger, so it has to find its way back here.
    if (mTarget && mTarget != getOwner()) mTarget->startForwardingMessagesTo(this);
    registerMessage<&BaseTriggerComponent::wait>(MESSAGE_WAIT);
}

SceneObject* BaseTriggerComponent::getTarget() const {
    // An expired target yields null rather than falling back to the owner, so its messages are
    // skipped instead of reaching the wrong object.
    return mTarget || mTarget.hasExpired() ? mTarget.get() : getOwner();
}

void BaseTriggerComponent::trigger(const MessageTriggers& triggers, int listId) {
    if (isEnabled()) triggerEvenIfDisabled(triggers, listId);
}

void BaseTriggerComponent::triggerEvenIfDisabled(const MessageTriggers& triggers, int listId) {
    mTriggersInvokedSignal(listId);
    mPendingWait = 0.0f;
    invokeTriggers(triggers, 0, listId);
}

void BaseTriggerComponent::invokeTriggers(const MessageTriggers& triggers, std::size_t first, int listId) {
    const Token self = getLivenessToken();
    for (std::size_t i = first; i < triggers.size(); ++i) {
        if (SceneObject* const target = getTarget()) triggers[i].trigger(target);
        // The message just sent may have destroyed this component, so no member may be touched
        // before this check.
        if (!self.isAlive()) return;

        if (mPendingWait > 0.0f) {
            // The list is captured by value, so the rest does not depend on the caller's
            // reference. For A, Wait(0.5), B the pause falls at index 1 and sending resumes at 2.
            runAfterDelay(
                std::exchange(mPendingWait, 0.0f),
                [this, triggers, i, listId] {
                    // Another component's "Wait" may have passed by meanwhile; it must not pause this list.
                    mPendingWait = 0.0f;
                    invokeTriggers(triggers, i + 1, listId);
                },
                [this, listId] { onTriggersDropped(listId); });
            return;
        }
    }
    onTriggersFinished(listId);
}

void BaseTriggerComponent::onTriggersFinished(int listId) { mTriggersFinishedSignal(listId); }

}  // namespace engine
