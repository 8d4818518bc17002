#pragma once

#include <optional>

#include "engine/utilities/InputLock.h"
#include "game/levelState/powerUps/BasePowerUpComponent.h"

namespace game {

/// After the opening pan, friends sail in and clear a few random tiles. A controller object plays the scene.
class TravelCompanionsPowerUpComponent : public BasePowerUpComponent {
protected:
    void onRegisterSerializedMembers() override;
    void onRemovedFromScene() override;
    void performPowerUpAction() override;

private:
    void onGameboardInitialAnimationEnded();
    void chooseTargets();
    void addRandomTileToTarget(std::vector<engine::SceneObject*>& candidates);
    void onTravelCompanionsAnimationFinished();
    void removeTravelCompanionsFSM();
    void forgetOneSender() const;

    unsigned mNumberOfTilesToTrigger = 4;
    std::string mControllerPath;
    std::string mLayerName;

    std::vector<stage::Ref<engine::SceneObject>> mTargetTiles;
    engine::WeakPtr<engine::SceneObject> mController;
    std::optional<engine::InputLock> mInputLock;
};

}  // namespace game
