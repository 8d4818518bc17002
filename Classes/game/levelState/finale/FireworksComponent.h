#pragma once

#include "engine/componentsCore/SceneComponent.h"

namespace game {

/// Flies its owner straight to a tile, and leaves a firework tile in that one's place.
class FireworksComponent : public engine::SceneComponent {
public:
    void launch(engine::SceneObject* tile);

    /// Fires on landing.
    const engine::SignalDispatcher<>& getFireworksFinishedLaunchingSignal() const { return mFinishedLaunchingSignal; }

protected:
    void onRegisterSerializedMembers() override;

private:
    void fly(float seconds);
    void moveToWorldPosition(stage::Vec2 position);
    void land();

    float mSpeed = 2000.0f;  ///< Points a second.

    stage::Ref<engine::SceneObject> mTargetTile;
    stage::Vec2 mVelocity;
    engine::SignalDispatcher<> mFinishedLaunchingSignal;
};

}  // namespace game
