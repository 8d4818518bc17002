#pragma once

#include <limits>
#include <memory>
#include <vector>

#include "engine/componentsCore/SceneComponent.h"
#include "game/levelState/managers/ITileBag.h"

namespace game {

class LetterBagManagerComponent;

/// Decides what each new tile of a drop is: one from a tile bag, or a letter tile. It sits on the level's root.
class TileBagManagerComponent : public engine::SceneComponent {
public:
    using Signal = engine::SignalDispatcher<>;
    using CountSignal = engine::SignalDispatcher<int>;

    static constexpr char DEFAULT_LETTER_BAG_NAME[] = "Default";
    static constexpr char DROP_LETTER_BAG_NAME[] = "Drop";

    /// The record must last until it has been processed.
    void registerSpawnInfoToGenerate(TileSpawnData* spawn) { mSpawns.push_back(spawn); }
    /// Replaces every registered placeholder, in random order, and gives the new tiles.
    std::vector<engine::SceneObject*> processSpawnInfoForDrop();

    /// Letter tiles count towards the limit too.
    bool canSpawnFromBags() const { return mDroppedThisDrop < mMaxToDropFromDropBags; }
    int getTurnsElapsed() const;
    /// How many tiles of the level came from a bag rather than the letter tile.
    int getNumberOfBagTiles() const { return mBagTiles; }

    void tileGenerationStarted();
    void setupTileWithSpawnInfo(engine::SceneObject* tile, const TileSpawnData* spawn);
    void setNumDropped(int count);
    void processLetterAssignments();
    void tileGenerationEnded() { mTileGenerationEndedSignal(); }

    const engine::SignalDispatcher<engine::SceneObject*>& getTileClearedSignal() const { return mTileClearedSignal; }
    const Signal& getTileGenerationStartedSignal() const { return mTileGenerationStartedSignal; }
    const CountSignal& getAmountDroppedThisPhaseChangedSignal() const { return mAmountDroppedThisPhaseChangedSignal; }
    const CountSignal& getAmountDroppedFromBeginningChangedSignal() const {
        return mAmountDroppedFromBeginningChangedSignal;
    }
    const Signal& getTileGenerationEndedSignal() const { return mTileGenerationEndedSignal; }
    /// Never fires.
    const Signal& getDropPhaseEndedSignal() const { return mDropPhaseEndedSignal; }

protected:
    void onRegisterSerializedMembers() override;
    void onInitialize() override;

private:
    engine::SceneObject* generateTile(TileSpawnData* spawn);
    LetterBagManagerComponent& getLetterBags() const;
    void onTileStartedClearing(engine::SceneObject* tile) { mTileClearedSignal(tile); }

    std::vector<std::unique_ptr<ITileBag>> mDefaultBags;  ///< Never asked for tiles.
    std::vector<std::unique_ptr<ITileBag>> mDropBags;     ///< Asked in order.
    int mMaxToDropFromDropBags = std::numeric_limits<int>::max();

    std::vector<TileSpawnData*> mSpawns;
    int mDroppedThisDrop = 0;
    int mDroppedBefore = 0;
    int mBagTiles = 0;

    engine::SignalDispatcher<engine::SceneObject*> mTileClearedSignal;
    Signal mTileGenerationStartedSignal;
    CountSignal mAmountDroppedThisPhaseChangedSignal;
    CountSignal mAmountDroppedFromBeginningChangedSignal;
    Signal mTileGenerationEndedSignal;
    Signal mDropPhaseEndedSignal;
};

}  // namespace game
