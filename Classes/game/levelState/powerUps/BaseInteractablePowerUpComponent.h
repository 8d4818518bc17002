#pragma once

#include "game/levelState/powerUps/BasePowerUpComponent.h"

namespace game {

/// A power-up that first has the player pick tiles; meanwhile touches form no words.
class BaseInteractablePowerUpComponent : public BasePowerUpComponent {
public:
    void activate() override;
    void deactivate() override { onUserInteractionCancelled(); }
    void confirmActivation() override { onUserInteractionCompleted(); }

protected:
    virtual void startUserInteraction();
    virtual void onUserInteractionCompleted();
    virtual void onUserInteractionCancelled();

private:
    void onUserInteractionFinshedInternal();
};

}  // namespace game
