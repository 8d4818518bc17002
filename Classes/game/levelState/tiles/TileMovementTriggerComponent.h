#pragma once

#include <string>

#include "engine/components/messages/triggers/BaseTriggerComponent.h"

namespace engine {
class BaseFSMState;
class TouchComponent;
}  // namespace engine

namespace game {

class GameboardComponent;

/// Plays a tile's fall-in at the start of a level, and its landing after every drop.
class TileMovementTriggerComponent : public engine::BaseTriggerComponent {
public:
    using Signal = engine::SignalDispatcher<engine::SceneObject*>;

    /// Hides the tile until its turn: the middle column first, and lower rows before higher ones. A tile that is out of
    /// sight does nothing, and so fires no signal.
    void fallIn(const GameboardComponent* gameboard, bool useConfiguredDelay);
    void fallLeft() { trigger(mFallLeftTriggers); }
    void fallRight() { trigger(mFallRightTriggers); }

    /// The component may be null.
    void determineTouchStateAndDisableTouch(engine::TouchComponent* touch);
    void restoreTouch(engine::TouchComponent* touch) const;

    const Signal& getTileAnimationEndedSignal() const { return mTileAnimationEndedSignal; }

protected:
    void onRegisterSerializedMembers() override;
    void onInitialize() override;

private:
    void onMovementStateChanged(engine::BaseFSMState* state, const std::string& previousStateName);
    void appear(bool fallsLeft);
    void setViewEnabled(bool enabled);
    engine::TouchComponent* findTouch() const;

    engine::MessageTriggers mLandedTriggers;
    engine::MessageTriggers mFallRightTriggers;
    engine::MessageTriggers mFallLeftTriggers;

    bool mWasTouchEnabled = true;
    Signal mTileAnimationEndedSignal;
};

}  // namespace game
