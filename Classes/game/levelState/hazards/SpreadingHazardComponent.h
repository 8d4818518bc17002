#pragma once

#include <string>

#include "engine/components/messages/triggers/BaseTriggerComponent.h"

namespace game {

class TileComponent;

/// One piece of ice, on a child of the tile that it covers. After a word that hits no piece, one more grows.
class SpreadingHazardComponent : public engine::BaseTriggerComponent {
public:
    static constexpr char GROUP_NAME[] = "SpreadingHazards";

    void onInitialFormation() { trigger(mInitialFormationTriggers); }

    /// Tries the pieces in random order, until one has spread.
    void spreadFromGroup();
    /// False when no tile that shares an edge with this one can be covered.
    bool trySpreadFromThis();
    /// Of all pieces together.
    int countRemainingIceHits() const;

protected:
    void onRegisterSerializedMembers() override;
    void onAddedToScene() override;
    void onRemovedFromScene() override;

private:
    TileComponent* findTile() const;
    TileComponent& getTile(const char* messageIfMissing = "Need a tile on parent of spreading object") const;
    std::vector<engine::SceneObject*> getPieces() const;
    void showViewOn(const TileComponent& tile);
    void spreadTo(engine::SceneObject& tile) const;

    void onPreTilesTriggered() { mHitsAtStartOfTurn = countRemainingIceHits(); }
    void onPostTilesTriggered();
    void onPostTileDrop();
    void onTileTriggered();

    std::string mSpreadingObjectPath;
    std::string mSpreadingViewObjectPath;
    engine::MessageTriggers mSpreadTriggers;  ///< Played on the new piece.
    engine::MessageTriggers mInitialFormationTriggers;

    stage::Ref<engine::SceneObject> mViewObject;  ///< On the tile's view, so that it shares the tile's animations.
    int mHitsAtStartOfTurn = 0;
};

}  // namespace game
