#pragma once

#include <json/value.h>

#include "game/levelState/gameMode/BaseGameModeComponent.h"

namespace game {

/// Clear a number of letter tiles before the tower reaches the top. Nothing falls in from above: each word pushes a
/// new row in at the bottom.
class TowerGameModeComponent : public BaseGameModeComponent {
public:
    /// Warns the tiles of every full column.
    class IdleState : public engine::FSMState {
    public:
        void onEnter() override;
    };

    /// Waits for the board to block after its drop, adds the row, and lets the board go on.
    class AddTowerRowState : public engine::FSMState {
    public:
        void onEnter() override;
        void onExit() override;

    private:
        void onGameboardStateChanged();
    };

    std::string getHudName() const override { return "objects/levels/HUD/baseLevelHud"; }
    std::string getPreLevelIconName() const override { return "objects/levels/gameModes/tileIcon"; }

    void addRowOfTiles();
    /// `row` counts the rows added so far.
    engine::SceneObject* createTowerTileObject(int column, int row) const;

    void markTilesForOverflowWarning() const;
    /// Whether the column has no gap from that row down to the bottom, or to a fixed tile. If so, warns those tiles.
    bool doMarkTilesForOverflowWarning(int column, int row) const;
    void unMarkTilesForOverflowWarning() const;

protected:
    void onRegisterSerializedMembers() override;
    void onInitialize() override;
    void onAddedToScene() override;
    void updateGameboard() override;

private:
    int mNumberOfTilesToClear = 0;
    int mRowsAdded = 0;
    Json::Value mTilesMap;  ///< "column,row" to the object that enters there in place of a letter tile.
};

}  // namespace game
