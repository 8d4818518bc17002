#pragma once

#include <string>

#include "engine/componentsCore/SceneComponent.h"

namespace engine {
class ToggleButtonComponent;
}

namespace game {

/// Ties its owner's toggle to one kind of notification.
class ToggleNotificationsButtonComponent : public engine::SceneComponent {
protected:
    void onRegisterSerializedMembers() override;
    void onInitialize() override;
    void onAddedToScene() override;

private:
    void onTapped(bool toggledOn, engine::ToggleButtonComponent* toggle);

    std::string mNotificationID;
    engine::ToggleButtonComponent* mToggle = nullptr;
};

}  // namespace game
