#pragma once

#include <deque>
#include <map>

#include "engine/components/fsm/FSMState.h"
#include "engine/componentsCore/SceneComponent.h"

namespace engine {

/// A state machine with one instance of each state class. Changes happen strictly one after another, so a state may
/// ask for the next one from inside its own entry or exit.
class FSMComponent : public SceneComponent {
public:
    /// Creates the state on first use.
    template <typename State>
    State* getState() {
        if (!mStates.contains(getStateName<State>())) setStateMapEntry(std::make_shared<State>());
        return static_cast<State*>(mStates[getStateName<State>()].get());
    }

    void setStateMapEntry(std::shared_ptr<BaseFSMState> state);

    /// Does nothing while a change to this state is pending, so the first parameter wins.
    template <typename State, typename... Parameter>
    void setState(Parameter... parameter) {
        State* const state = getState<State>();
        if (isPending(state)) return;
        (state->setParameter(parameter), ...);
        requestTransition(state);
    }

    BaseFSMState* getCurrentState() const { return mCurrentState; }

    template <typename State>
    bool isInState() const {
        return mCurrentState && typeid(*mCurrentState) == typeid(State);
    }

    /// The name by which the state-changed signal reports this class.
    template <typename State>
    static std::string getStateName() {
        return typeid(State).name();
    }

    /// Carries the new state and the name of the previous one.
    const SignalDispatcher<BaseFSMState*, std::string>& getStateChangedSignal() const { return mStateChangedSignal; }

    /// Carries out the pending changes, unless a call further up is doing that already.
    void checkQueue();

protected:
    bool isPending(const BaseFSMState* state) const;
    void requestTransition(BaseFSMState* state);

private:
    void leaveCurrentState();
    void enterNextState();

    std::map<std::string, std::shared_ptr<BaseFSMState>> mStates;
    std::deque<BaseFSMState*> mPendingTransitions;
    BaseFSMState* mCurrentState = nullptr;
    std::string mPreviousStateName;
    bool mIsProcessing = false;
    SignalDispatcher<BaseFSMState*, std::string> mStateChangedSignal;
};

}  // namespace engine
