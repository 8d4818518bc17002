/*
 * Feeds queued states to the underlying machine one at a time, keeping the running entry at the
 * head until it is dequeued.
 */
#include "engine/components/fsm/QueuedFSMComponent.h"

namespace engine {

void QueuedFSMComponent::queueStateInternal(BaseFSMState* state) {
    mStateQueue.push_back(state);
    // A size of 1 means the queue was empty, so this state starts now; later entries wait for
    // `dequeueState`.
    if (mStateQueue.size() == 1) transitionUnlessPending(state);
}

void QueuedFSMComponent::setDefaultStateInternal(BaseFSMState* state) {
    mDefaultState = state;
    if (mStateQueue.empty()) transitionUnlessPending(state);
}

void QueuedFSMComponent::dequeueState() {
    if (mStateQueue.empty()) return;
    mStateQueue.pop_front();
    if (!mStateQueue.empty()) {
        transitionUnlessPending(mStateQueue.front());
        return;
    }
    // Needed only when the last entry leaves; dequeuing an already empty queue returns earlier.
    ENGINE_ASSERT(mDefaultState, "A QueuedFSMComponent needs a default state before its queue runs empty");
    requestTransition(mDefaultState);
}

void QueuedFSMComponent::transitionUnlessPending(BaseFSMState* state) {
    if (!isPending(state)) requestTransition(state);
}

}  // namespace engine
