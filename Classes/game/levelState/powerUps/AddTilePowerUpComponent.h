#pragma once

#include "game/levelState/powerUps/BasePowerUpComponent.h"

namespace game {

/// Replaces a random letter tile with a special tile of the same letter, sparing hazards where it can.
class AddTilePowerUpComponent : public BasePowerUpComponent {
protected:
    void onRegisterSerializedMembers() override;
    void performPowerUpAction() override;

private:
    std::vector<engine::SceneObject*> findBestCandidates() const;

    std::string mTilePath;
};

}  // namespace game
