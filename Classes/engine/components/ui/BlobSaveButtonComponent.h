#pragma once

#include "engine/components/messages/triggers/BaseTriggerComponent.h"

namespace stage {
class Touch;
}

namespace engine {

/// Saves the game when its owner is tapped.
class BlobSaveButtonComponent : public BaseTriggerComponent {
public:
    static constexpr char MESSAGE_SAVE_ENABLE[] = "EnableSave";
    static constexpr char MESSAGE_SAVE_DISABLE[] = "DisableSave";

    virtual void onTapped(stage::Touch* touch);

    /// These switch the owner's touch component, and so every other use of the tap as well.
    void enableSave() { setTouchEnabled(true); }
    void disableSave() { setTouchEnabled(false); }

protected:
    void onInitialize() override;
    void onEnabled() override;
    void onDisabled() override;

private:
    void setTouchEnabled(bool enabled);
};

}  // namespace engine
