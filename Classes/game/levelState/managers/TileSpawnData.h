#pragma once

namespace engine {
class SceneObject;
}

namespace game {

class GridSpaceComponent;

/// One new tile of a drop. The drop moves a placeholder; the tile bags then decide what takes its place.
struct TileSpawnData {
    int startX = 0;  ///< Where the tile enters, in the space of the board's layers.
    int startY = 0;
    bool takesLetterOverride = false;         ///< Whether it is kept for the letter bag that overrides this move.
    GridSpaceComponent* gridSpace = nullptr;  ///< Where it comes to rest.
    int cascadeIndex = 0;
    int pass = 0;
    engine::SceneObject* tileObject = nullptr;  ///< The placeholder.
};

}  // namespace game
