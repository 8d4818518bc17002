#pragma once

#include <string>
#include <vector>

#include "engine/componentsCore/SceneComponent.h"

namespace game {

class GridSpaceComponent;

/// The meter, on a level's root, that counts played letters down and turns the last tile of the word that fills it
/// into a bonus tile. During a swipe it has the selected bonus tiles show what they would clear.
class BonusTileFormationComponent : public engine::SceneComponent {
public:
    using Tiles = std::vector<stage::Ref<engine::SceneObject>>;

    unsigned getTilesToClearUntilNextBonusTile() const { return mTilesUntilNextBonusTile; }
    unsigned getTilesToClearToEarnBonusTile() const { return mTilesToEarnBonusTile; }
    /// What the counter would fall to if the selection were played now.
    unsigned getPredictedTilesToClearUntilNextBonusTile() const;
    const engine::SignalDispatcher<unsigned>& getTilesToClearChangedSignal() const {
        return mTilesToClearChangedSignal;
    }

    /// The bonus tiles of the selection. The list is emptied when the word is played, after the game mode has heard.
    const Tiles& getSelectedBonusTiles() const { return mSelectedBonusTiles; }
    /// The scene file of the tile whose line follows the last step of the swipe.
    std::string getBonusTileToCreate() const;

    /// Counts letters, and says whether a tile was made. A grant can fill the meter, but leaves the tile to the next
    /// word.
    bool tryCreateBonusTile(unsigned count, bool isGrant);
    /// False when the meter is as full as it goes already.
    bool grantProgressTowardsBonusTile(unsigned count);

protected:
    void onRegisterSerializedMembers() override;
    void onInitialize() override;
    void onAddedToScene() override;
    void onRemovedFromScene() override;

private:
    /// The end of the word that is being played, remembered because the selection is gone when its letters count.
    struct PendingTile {
        GridSpaceComponent* gridSpace = nullptr;
        char letter = 0;
        std::string path;
    };

    /// The lowest that the counter goes.
    unsigned fullestCounter() const { return mStopsShortOfATile ? 1 : 0; }
    void setCounter(unsigned tiles);
    void createPendingTile();
    void markBonusTilesToClear();
    void onPreValidWordPlayed();
    void onValidWordPlayed() { mSelectedBonusTiles.clear(); }
    void onGameboardGravityChanged() { markBonusTilesToClear(); }

    unsigned mTilesUntilNextBonusTile = 0;
    unsigned mTilesToEarnBonusTile = 10;
    /// Fills to one letter short of a tile and makes none, for a level that comes before bonus tiles are explained.
    bool mStopsShortOfATile = false;
    Tiles mSelectedBonusTiles;
    PendingTile mPendingTile;
    engine::SignalDispatcher<unsigned> mTilesToClearChangedSignal;
};

}  // namespace game
