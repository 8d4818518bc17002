#pragma once

#include "engine/components/fsm/FSMState.h"
#include "engine/serialization/Serialized.h"

namespace game {

class TrafficLightHazardTileComponent;

/// One phase of a traffic light: how many turns it lasts, and what it plays on the tile when it starts and ends.
class BaseTrafficLightState : public engine::RepeatableFSMState, public engine::Serialized {
public:
    void onEnter() override { play(mEnterStateTriggers); }
    void onExit() override { play(mExitStateTriggers); }
    void moveToNextState() override;

    // Overridden so that scene files can reach them.
    void setStateCount(int count) override { RepeatableFSMState::setStateCount(count); }
    void setCanRepeat(bool canRepeat) override { RepeatableFSMState::setCanRepeat(canRepeat); }
    void setStateRepeatCount(int count) override { RepeatableFSMState::setStateRepeatCount(count); }

    bool isSelectable() const { return mIsSelectable; }
    void setIsSelectable(bool selectable) { mIsSelectable = selectable; }

protected:
    void registerSerializedMembers() override;
    TrafficLightHazardTileComponent& getLight() const;

private:
    void play(const engine::MessageTriggers& triggers) const;

    engine::MessageTriggers mEnterStateTriggers;
    engine::MessageTriggers mExitStateTriggers;
    bool mIsSelectable = true;
};

class TrafficLightGoState : public BaseTrafficLightState {
public:
    void moveToNextState() override;
};

class TrafficLightWarningState : public BaseTrafficLightState {
public:
    void moveToNextState() override;
};

class TrafficLightStopState : public BaseTrafficLightState {
public:
    TrafficLightStopState() { setIsSelectable(false); }
    void moveToNextState() override;
};

}  // namespace game
