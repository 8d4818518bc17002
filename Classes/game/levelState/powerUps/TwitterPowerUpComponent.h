#pragma once

#include "game/levelState/powerUps/BasePowerUpComponent.h"

namespace game {

class BonusTileFormationComponent;
class BonusTileFormationUIComponent;
class FlyupComponent;

/// Sends birds from the confirm button into the bonus meter, each filling one cell.
class TwitterPowerUpComponent : public BasePowerUpComponent {
public:
    TwitterPowerUpComponent() { setRequiresUserConfrimation(true); }

protected:
    void onRegisterSerializedMembers() override;
    void performPowerUpAction() override;

private:
    void spawnFlyUpAnimation(stage::Vec2 position, stage::Vec2 target, bool isLast);
    void onFlyupComplete(FlyupComponent* flyup);
    BonusTileFormationComponent& getBonusTileFormation() const;
    const BonusTileFormationUIComponent& getMeter() const;

    engine::MessageTriggers mBonusMeterOnCompleteTriggers;  ///< Accepted from the scene file, and never played.
    FlyupComponent* mLastFlyup = nullptr;
};

}  // namespace game
