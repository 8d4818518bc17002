#pragma once

#include "engine/componentsCore/SceneComponent.h"

namespace game {

class TileComponent;

/// Triggers its tile, or its parent's, when a letter tile beside it is cleared by a word.
class TriggerWithAdjacentTilesComponent : public engine::SceneComponent {
public:
    void onTileCleared(engine::SceneObject* clearingTile);

protected:
    void onInitialize() override;
    void onAddedToScene() override;
    void onRemovedFromScene() override;

private:
    TileComponent* findTile() const;
};

}  // namespace game
