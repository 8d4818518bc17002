#pragma once

#include <string>

#include "engine/components/messages/triggers/BaseTriggerComponent.h"

namespace game {

class FlyupMovementData;

/// Flies its owner, a reward or a score, along a curve to a point of the screen.
class FlyupComponent : public engine::BaseTriggerComponent {
public:
    using Signal = engine::SignalDispatcher<FlyupComponent*>;

    /// The id of the list that is played on landing.
    static constexpr int FLYUP_COMPLETE_TRIGGER_ID = 1;

    /// `target` is in world space.
    void flyup(stage::Vec2 target);

    const Signal& getFlyupBeginSignal() const { return mFlyupBeginSignal; }
    const Signal& getFlyupCompleteSignal() const { return mFlyupCompleteSignal; }

protected:
    void onRegisterSerializedMembers() override;
    /// Leaves out the base's "Wait" message, so a flyup's lists never pause.
    void onInitialize() override {}

private:
    const FlyupMovementData& getMovement() const;
    void moveToLayer(const std::string& layerName);
    void fly(stage::Vec2 target);
    void onFlyupComplete();

    std::string mFlyupDataPath;
    engine::MessageTriggers mFlyupCompleteTriggers;
    engine::MessageTriggers mFlyupBeginTriggers;
    Signal mFlyupBeginSignal;
    Signal mFlyupCompleteSignal;
};

}  // namespace game
