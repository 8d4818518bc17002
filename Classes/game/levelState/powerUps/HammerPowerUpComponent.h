#pragma once

#include "game/levelState/powerUps/BaseInteractablePowerUpComponent.h"

namespace game {

/// Smashes the one tile that the player taps, and shakes its neighbours.
class HammerPowerUpComponent : public BaseInteractablePowerUpComponent {
protected:
    void onRegisterSerializedMembers() override;
    void onAddedToScene() override;
    void onRemovedFromScene() override;
    void performPowerUpAction() override;

    /// The hammer ends when its tile has been hit.
    void onCompleted() override {}

private:
    void onTileAdded();
    void shake(engine::SceneObject& tile) const;
    void clearTargetTile();
    void setBreakablesEnabled(bool enabled, const std::set<engine::SceneObject*>& exceptions) const;

    engine::MessageTriggers mTileClearTriggerOverrides;
    engine::MessageTriggers mHammerAnimationTriggers;
    float mAdjacentTilesAnimationLength = 0.0f;
    float mAdjacentTilesAnimationDelay = 0.0f;
    int mAdjacentTilesAnimationMaxPointOffset = 5;
    float mClearDelay = 0.0f;
    stage::Ref<engine::SceneObject> mTarget;  ///< Kept, because the end of the tap deselects it.
};

}  // namespace game
