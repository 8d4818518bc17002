#pragma once

#include "game/itemComponents/BaseItemRegenerationComponent.h"

namespace game {

/// Shows the owner's button only while a resource regenerates, or only while it is full.
class ItemSetEnabledComponent : public BaseItemRegenerationComponent {
protected:
    void onRegisterSerializedMembers() override;
    void onRegenerationStarted(double) override { setButtonEnabled(!mSetEnabledOnMaxRegenReached); }
    void onMaxRegenerationQuantityReached() override { setButtonEnabled(mSetEnabledOnMaxRegenReached); }

private:
    void setButtonEnabled(bool enabled);

    bool mSetEnabledOnMaxRegenReached = false;
};

}  // namespace game
