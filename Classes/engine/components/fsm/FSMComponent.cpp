/*
 * Runs state changes through a first-in, first-out queue. A request is appended and `checkQueue`
 * drains the queue, leaving the current state before entering the next. The processing flag turns
 * nested requests into plain appends.
 */
#include "engine/components/fsm/FSMComponent.h"

#include <algorithm>

namespace engine {
namespace {

// The reference makes `typeid` yield the dynamic class, so the key matches `getStateName` for that
// class.
std::string nameOf(const BaseFSMState& state) { return typeid(state).name(); }

}  // namespace

void FSMComponent::setStateMapEntry(std::shared_ptr<BaseFSMState> state) {
    ENGINE_ASSERT(state.get() != nullptr, "Cannot initialize map with an empty (null) state");
    state->mFSM = this;
    std::shared_ptr<BaseFSMState>& entry = mStates[nameOf(*state)];
    entry = std::move(state);
}

bool FSMComponent::isPending(const BaseFSMState* state) const {
    return std::ranges::find(mPendingTransitions, state) != mPendingTransitions.end();
}

void FSMComponent::requestTransition(BaseFSMState* state) {
    mPendingTransitions.push_back(state);
    checkQueue();
}

void FSMComponent::checkQueue() {
    // A request made inside `onEnter` or `onExit` returns here, and the outer loop picks it up
    // after the current step.
    if (std::exchange(mIsProcessing, true)) return;
    while (!mPendingTransitions.empty()) {
        if (mCurrentState) leaveCurrentState();
        enterNextState();
    }
    mIsProcessing = false;
}

void FSMComponent::leaveCurrentState() {
    mPreviousStateName = nameOf(*mCurrentState);
    stopForwardingMessagesTo(mCurrentState);
    mCurrentState->onExit();
}

void FSMComponent::enterNextState() {
    mCurrentState = mPendingTransitions.front();
    // Popped before `onEnter`, so the state being entered no longer counts as pending and can be
    // requested again.
    mPendingTransitions.pop_front();
    startForwardingMessagesTo(mCurrentState);
    mCurrentState->onEnter();
    mStateChangedSignal(mCurrentState, mPreviousStateName);
}

}  // namespace engine
