#pragma once

#include "engine/components/fsm/FSMComponent.h"

namespace game {

class TileComponent;

/// The base of the components that make a tile harder to play.
class BaseHazardTileComponent : public engine::FSMComponent {
protected:
    /// Joins the group of all hazard tiles.
    void onInitialize() override;

    TileComponent& getTile(const char* messageIfMissing = "No TileComponent defined.") const;
    int getNumTriggersRemainingToClear() const;
    /// For swipes and for the word search alike.
    void setUsableInWords(bool usable) const;
    /// False while a trap or ice holds the tile, and once it has left the board.
    bool countsTurns() const;
};

}  // namespace game
