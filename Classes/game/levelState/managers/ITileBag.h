#pragma once

#include "engine/serialization/Serialized.h"

namespace engine {
class SceneObject;
}

namespace game {

class TileBagManagerComponent;
struct TileSpawnData;

/// A source of special tiles, which drop in instead of letter tiles.
class ITileBag : public engine::Serialized {
public:
    /// Null to pass.
    virtual engine::SceneObject* generateTile(TileSpawnData* spawn) = 0;
    virtual void onInitialize(TileBagManagerComponent* manager) = 0;
};

}  // namespace game
