#pragma once

#include "engine/componentsCore/SceneComponent.h"

namespace game {

class LevelMetaData;
class LevelStartDialogStateParameters;

/// The base of the dialogs that are about one level.
class LevelDialogComponent : public engine::SceneComponent {
protected:
    /// Null when the parameters name no level.
    static const LevelMetaData* getLevelMetaData(const LevelStartDialogStateParameters& parameters);
};

}  // namespace game
