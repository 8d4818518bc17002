/*
 * Checks how a queued state machine moves between states: in turn from a queue, through requests
 * made while a state is being entered, and by counting down. A Recorder on the change signal shows
 * each move as the new state and the name of the one left.
 */
#include <gmock/gmock.h>

#include "engine/components/fsm/QueuedFSMComponent.h"
#include "support/Recorder.h"

namespace engine {
namespace {

using support::Recorder;
using testing::ElementsAre;

struct Idle : FSMState {
    void onEnter() override {}
};

/// Ends on the message "Next".
template <char>
struct Step : FSMStateParameterized<int> {
    Step() { registerMessage<&Step::next>("Next"); }
    void onEnter() override {}
    void next() { getFSM<QueuedFSMComponent>().dequeueState(); }
};

using X = Step<'x'>;
using Y = Step<'y'>;

TEST(StateMachineTest, QueuedStatesRunInTurnAndOneMessageEndsOnlyOne) {
    QueuedFSMComponent machine;
    machine.setDefaultStateInternal(machine.getState<Idle>());
    Recorder changes(machine.getStateChangedSignal());

    machine.queueState<X>();
    machine.queueState<Y>();
    // X started as soon as it was queued. This message ends X and enters Y but is not passed on to
    // Y, which needs its own. The last dequeueState finds the default state and changes nothing.
    machine.sendMessage("Next");
    EXPECT_TRUE(machine.isInState<Y>());
    machine.sendMessage("Next");
    machine.dequeueState();
    EXPECT_THAT(changes.calls(), ElementsAre(std::tuple(machine.getState<X>(), machine.getStateName<Idle>()),
                                             std::tuple(machine.getState<Y>(), machine.getStateName<X>()),
                                             std::tuple(machine.getState<Idle>(), machine.getStateName<Y>())));
}

TEST(StateMachineTest, SettingKeepsTheFirstPendingParameterAndQueueingTheLast) {
    struct Impatient : FSMState {
        void onEnter() override {
            // A change asked for inside onEnter waits until it returns, so the machine is still in
            // this state. Of the two waiting requests the first wins: X gets 1.
            getFSM()->setState<X>(1);
            getFSM()->setState<X>(2);
            EXPECT_EQ(getFSM()->getCurrentState(), this);
        }
    };
    QueuedFSMComponent machine;
    Recorder changes(machine.getStateChangedSignal());
    machine.setState<Impatient>();
    EXPECT_EQ(changes.count(), 2);
    EXPECT_EQ(machine.getState<X>()->getParameter(), 1);

    machine.queueState<Y>(3);
    machine.queueState<Y>(4);
    EXPECT_EQ(machine.getState<Y>()->getParameter(), 4);
}

TEST(StateMachineTest, ARepeatableStateReloadsItsCountOnlyWhenItMay) {
    struct Light : RepeatableFSMState {
        using RepeatableFSMState::RepeatableFSMState;
        void onEnter() override {}
        void moveToNextState() override { ++moves; }
        int moves = 0;
    };
    // Reaching 0 moves on once and reloads the repeat count if allowed: 3 gives 3. Without
    // permission, or with -1, the count stays 0.
    for (const auto& [repeatCount, canRepeat, reloaded] : {std::tuple(3, true, 3), {3, false, 0}, {-1, true, 0}}) {
        Light light(2, repeatCount, canRepeat);
        light.setStateCount(1);
        light.setStateCount(0);
        EXPECT_EQ(light.moves, 1);
        EXPECT_EQ(light.getStateCount(), reloaded);
    }
}

}  // namespace
}  // namespace engine
