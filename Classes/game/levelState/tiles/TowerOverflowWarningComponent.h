#pragma once

#include <string>

#include "engine/componentsCore/SceneComponent.h"

namespace game {

/// Lays a warning over its tile while the tile's column is about to overflow a tower. The warning is built on demand,
/// so the tiles of other levels pay nothing for it.
class TowerOverflowWarningComponent : public engine::SceneComponent {
public:
    bool isWarning() const { return mWarning != nullptr; }

protected:
    void onRegisterSerializedMembers() override;
    void onInitialize() override;

private:
    void show();
    void hide();

    std::string mWarningPath;
    engine::WeakPtr<engine::SceneObject> mWarning;
};

}  // namespace game
