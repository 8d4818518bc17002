#pragma once

#include "engine/components/fsm/FSMComponent.h"

namespace engine {

/// A machine whose queued states run in turn, each until it calls `dequeueState`. A default state fills the gaps.
///
/// `setState` changes the current state without touching the queue.
class QueuedFSMComponent : public FSMComponent {
public:
    /// The parameter is stored at once, so of several waiting entries of one state the last parameter wins.
    template <typename State, typename... Parameter>
    void queueState(Parameter... parameter) {
        State* const state = getState<State>();
        (state->setParameter(parameter), ...);
        queueStateInternal(state);
    }

    void queueStateInternal(BaseFSMState* state);
    void setDefaultStateInternal(BaseFSMState* state);
    void dequeueState();

private:
    void transitionUnlessPending(BaseFSMState* state);

    BaseFSMState* mDefaultState = nullptr;
    std::deque<BaseFSMState*> mStateQueue;  ///< Its head is running or about to run.
};

}  // namespace engine
