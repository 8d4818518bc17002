#pragma once

#include "engine/messages/MessageReceiver.h"

namespace engine {

class FSMComponent;

/// One state of a machine. While it is current, the messages that reach the machine reach it too.
class BaseFSMState : public MessageReceiver {
public:
    virtual void onEnter() = 0;
    virtual void onExit() = 0;

    FSMComponent* getFSM() const;

    /// The owning machine as its own class.
    template <typename Machine>
    Machine& getFSM() const {
        return static_cast<Machine&>(*getFSM());
    }

private:
    friend class FSMComponent;

    FSMComponent* mFSM = nullptr;
};

/// The usual base of a state.
class FSMState : public BaseFSMState {
public:
    void onExit() override {}
};

/// A state that is handed a value when it is asked for.
template <typename Parameter>
class FSMStateParameterized : public BaseFSMState {
public:
    void onExit() override {}

    const Parameter& getParameter() const { return mParameter; }
    void setParameter(Parameter parameter) { mParameter = std::move(parameter); }

private:
    Parameter mParameter{};
};

/// A state that counts down to its end, and may reload its count for its next turn.
class RepeatableFSMState : public FSMState {
public:
    static constexpr int NO_COUNT = -1;

    RepeatableFSMState() = default;
    RepeatableFSMState(int stateCount, int stateRepeatCount, bool canRepeat)
        : mStateCount(stateCount), mStateRepeatCount(stateRepeatCount), mCanRepeat(canRepeat) {}

    virtual void moveToNextState() = 0;

    /// A count of 0 or less moves on.
    virtual void setStateCount(int count);
    virtual int getStateCount() const { return mStateCount; }

    virtual void setStateRepeatCount(int count) { mStateRepeatCount = count; }
    int getStateRepeatCount() const { return mStateRepeatCount; }

    virtual void setCanRepeat(bool canRepeat) { mCanRepeat = canRepeat; }
    bool canRepeat() const { return mCanRepeat; }

protected:
    int mStateCount = NO_COUNT;
    int mStateRepeatCount = NO_COUNT;
    bool mCanRepeat = false;
};

}  // namespace engine
