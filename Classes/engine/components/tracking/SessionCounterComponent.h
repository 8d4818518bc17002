#pragma once

#include <string>

#include "engine/componentsCore/SceneComponent.h"

namespace engine {

/// Counts how often its owner enters the scene in a session.
class SessionCounterComponent : public SceneComponent {
protected:
    void onRegisterSerializedMembers() override;
    void onAddedToScene() override;

private:
    std::string mKingdom;
};

}  // namespace engine
