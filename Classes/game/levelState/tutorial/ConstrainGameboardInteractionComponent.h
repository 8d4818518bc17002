#pragma once

#include "engine/componentsCore/SceneComponent.h"

namespace game {

class GameboardComponent;

/// Lets only some cells take touches until its tutorial step's condition is met, and has a hand trace them.
class ConstrainGameboardInteractionComponent : public engine::SceneComponent {
public:
    /// Both act only on a board at rest.
    void constrainGameboard();
    void unConstrainGameboard();

    /// While active, the constraint is applied again whenever the board comes to rest, for tiles that have arrived.
    void activateGameboardConstraint();
    void deactivateGameboardConstraint();

    /// x, y, x, y and so on.
    const std::vector<int>& getGridIndicesAllowed() const { return mGridIndicesAllowed; }

protected:
    void onRegisterSerializedMembers() override;
    void onAddedToScene() override;
    void onRemovedFromScene() override;
    void onDisabled() override { removeTileSelector(); }

private:
    GameboardComponent& getGameboard() const;
    void spawnTileSelector();
    void removeTileSelector();

    std::vector<int> mGridIndicesAllowed;  ///< x, y, x, y and so on.
    bool mIsTiltConstrained = false;
    bool mAlwaysConstrainBoard = false;  ///< With no cell listed, nothing takes touches rather than everything.
    bool mSpawnTileSelector = true;
    bool mShouldHandSelectTiles = true;
    bool mHasClosedBoard = false;  ///< Whether this step has closed the board to touches and must open it again.
    stage::Ref<engine::SceneObject> mTileSelector;
};

}  // namespace game
