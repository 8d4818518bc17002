#pragma once

#include "engine/components/fsm/FSMComponent.h"

namespace game {

/// The companions' scene: the water rises, a boat comes, lifesavers fly onto the target tiles, and all leaves again.
class TravelCompanionsFSMComponent : public engine::FSMComponent {
public:
    using Tiles = std::vector<stage::Ref<engine::SceneObject>>;

    class WaterRiseState;
    class BoatEnterState;
    class LaunchLifesaversState;
    class BoatExitState;
    class WaterFallState;

    void startTravelCompanionsAnimation(Tiles targets);

    const engine::SignalDispatcher<>& getTravelCompanionsAnimationFinishedSignal() const { return mFinishedSignal; }

protected:
    void onRegisterSerializedMembers() override;

private:
    class TriggerListState;

    engine::SceneObject& getActor(const std::string& name) const;
    void launchLifesaver(std::size_t index);
    void onLifesaverArrived(engine::SceneObject& lifesaver, engine::SceneObject& tile) const;
    void triggerTile(std::size_t index);

    Tiles mTargetTiles;
    float mLifesaverSpeed = 500.0f;  ///< Accepted from the scene file; every throw takes the same time.
    float mLifesaverIntervalSeconds = 0.2f;
    float mLifesaverTileTriggerDelaySeconds = 1.0f;
    engine::SignalDispatcher<> mFinishedSignal;
};

}  // namespace game
