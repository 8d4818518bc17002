/*
 * Declares a tile bag whose limits and drop rate sit beside running counts of the tiles cleared
 * and dropped.
 */
#pragma once

#include <limits>
#include <string>

#include "game/levelState/managers/ITileBag.h"

namespace game {

/// Drops one tile for every so many that the player clears.
class DropFrequencyTileBag : public ITileBag {
public:
    engine::SceneObject* generateTile(TileSpawnData* spawn) override;
    void onInitialize(TileBagManagerComponent* manager) override;

    bool canDropTile() const;

protected:
    void registerSerializedMembers() override;
    void onSerializedMembersAssigned() override;

private:
    // The largest int, so a plain comparison with a count needs no special case for a missing
    // limit.
    static constexpr int UNLIMITED = std::numeric_limits<int>::max();
    // Negative, so it cannot be mistaken for a real number of tiles.
    static constexpr int NEVER = -1;

    bool hasStarted() const;
    void onTileCleared(engine::SceneObject* tile);
    void onTileGenerationEnded();

    int mMaxAmountToDropPerTurn = UNLIMITED;
    int mDropFrequency = NEVER;
    int mInitialDropTurn = 0;
    int mAmountInBag = UNLIMITED;
    int mAmountOfOwnTileToClearToAvoidDrop = UNLIMITED;
    std::string mTileDataPath;
    std::string mTileGroup;  ///< Tells the bag's own tiles from others.

    // Starts null, so nothing may go through it before it is set.
    TileBagManagerComponent* mManager = nullptr;
    int mOwnTilesClearedThisTurn = 0;
    int mDroppedThisTurn = 0;
    int mDroppedInTotal = 0;
    int mClearedSinceStart = 0;
};

}  // namespace game
