#pragma once

#include <string>

#include "engine/componentsCore/SceneComponent.h"

namespace engine {

class ToggleButtonComponent;

/// Binds its owner's toggle to one of the player's preferences.
class PreferenceToggleButtonComponent : public SceneComponent {
protected:
    void onRegisterSerializedMembers() override;
    void onEnabled() override;
    void onDisabled() override;
    void onAddedToScene() override;

private:
    void onTapped(bool on, ToggleButtonComponent* toggle);

    std::string mPreferenceKey;
};

}  // namespace engine
