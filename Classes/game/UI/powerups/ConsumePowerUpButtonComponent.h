#pragma once

#include "game/UI/powerups/BasePowerUpButtonComponent.h"

namespace game {

/// A button of the bar in a level: a tap uses the power-up. It takes no taps until the level's opening is over.
class ConsumePowerUpButtonComponent : public BasePowerUpButtonComponent {
protected:
    void onAddedToScene() override;
    void onRemovedFromScene() override { stopWaitingForOpening(); }

    void performTappedAction() override;
    std::string getLevelFileName() const override;
    bool isShownPregame() const override { return false; }

private:
    void onHazardAnimationEnded();
    void stopWaitingForOpening();
};

}  // namespace game
