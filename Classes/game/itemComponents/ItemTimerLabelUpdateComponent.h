#pragma once

#include <string>

#include "game/itemComponents/BaseItemRegenerationComponent.h"

namespace game {

/// Counts down to a resource's next unit in the owner's label timer.
class ItemTimerLabelUpdateComponent : public BaseItemRegenerationComponent {
protected:
    void onRegisterSerializedMembers() override;
    void onAddedToScene() override;
    void onRemovedFromScene() override;

    void onRegenerationStarted(double secondsRemaining) override { setTimer(static_cast<float>(secondsRemaining)); }
    void onMaxRegenerationQuantityReached() override;

private:
    void update();
    void setTimer(float seconds);

    std::string mMaxRegenReachedText;  ///< Empty leaves the timer as it is.
};

}  // namespace game
