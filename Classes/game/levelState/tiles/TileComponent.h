#pragma once

#include "engine/components/messages/triggers/BaseTriggerComponent.h"

namespace game {

class FlyupComponent;
class GridSpaceComponent;
class TileMovementData;
class TileSelectionComponent;

/// The life of anything that sits in a cell: it is selected, triggered, cleared, and goes back to its pool.
/// How each step looks is a list of triggers in its scene file.
class TileComponent : public engine::BaseTriggerComponent {
public:
    using Signal = engine::SignalDispatcher<>;

    /// The tiles that are clearing, which the board waits for.
    static constexpr char TILE_CLEAR_GROUP[] = "TileClearGroup";
    static constexpr char TILE_CONNECTOR_PATH[] = "objects/levels/tiles/tileConnector";

    /// The cell of an object's tile; null when the object is null or no tile.
    static GridSpaceComponent* gridSpaceOf(const engine::SceneObject* tile);
    static const TileMovementData& getTileMovementData();

    /// A cleared tile still knows the cell that it has left.
    GridSpaceComponent* getGridSpace() const;
    void setGridSpace(GridSpaceComponent* gridSpace);
    engine::SceneObject* getView() const { return mView; }
    void setViewEnabled(bool enabled) { mView->setVisible(enabled); }

    // Selection

    /// False when the tile refuses.
    bool select();
    /// The tiles selected after this one are deselected first, as the selection lets tiles go only from its end.
    void deselect();
    bool isSelected() const { return mIsSelected; }
    /// A selected tile that moves or leaves the board ends the player's swipe: it deselects all tiles.
    void abandonSwipe();
    bool canBeSelectedForCurrentWordFormation() const;
    bool areAllSelectionRestrictionsMet() const;
    void moveToSelectedLayer();
    void moveToGridspaceLayer();
    void setBoardConnectorEnabled(bool enabled) { mIsBoardConnectorEnabled = enabled; }

    bool canBeUsedInWordFormation() const { return mCanBeUsedInWordFormation; }
    void setCanBeUsedInWordFormation(bool value, bool alsoWordList);
    /// Whether the word search may use the tile.
    bool canBeUsedInWordList() const { return mCanBeUsedInWordList; }
    void setCanBeUsedInWordList(bool value) { mCanBeUsedInWordList = value; }

    // Triggering and clearing

    /// Hits the tile, at most once until the board is idle again. The list given replaces its "ClearTriggers".
    void trigger(const engine::MessageTriggers* overrideClearTriggers = nullptr);
    /// Hits the tile as often as it takes to clear it, at once: a crust, a crate, a cage or ice breaks layer by layer
    /// as it would under words, and the tile goes with the last hit.
    void smash(const engine::MessageTriggers* overrideClearTriggers = nullptr);
    void setIsNotBeingTriggered();
    /// Has the tile removed after its delay.
    void clear();
    bool isClearing() const { return mIsClearing; }
    /// Empties the cell and plays the clear lists; when they end, so does the tile.
    void removeTile();
    void onTileClearingComplete();
    void reset();
    void joinClearGroup();
    void leaveClearGroup();

    /// A bonus pattern's delay and angle. With no delay, the tiles of a word clear in the order they were selected.
    void setDelay(float seconds) { mTileClearDelay = seconds; }
    float getTileClearDelay() const { return mTileClearDelay; }
    float getTileSelectionClearDelay() const;
    void setAngleToRotate(float degrees) { mAngleToRotate = degrees; }
    void applyRotation();
    bool areBonusTileTriggersDisabled() const { return mAreBonusTileTriggersDisabled; }

    // Animation

    void hintTrigger(float delay);
    void playAnimationTriggers(const engine::MessageTriggers& triggers, int listId = 0);
    /// Without it the tile keeps its layer and its look while selected, and passes no hit on to its cell.
    void setCanAnimate(bool canAnimate) { mCanAnimate = canAnimate; }

    const Signal& getTileDeselectSignal() const { return mTileDeselectSignal; }
    const Signal& getTileTriggeredSignal() const { return mTileTriggeredSignal; }
    /// The tile has left the scene by then.
    const Signal& getTileClearAnimationFinishedSignal() const { return mTileClearAnimationFinishedSignal; }

protected:
    void onRegisterSerializedMembers() override;
    void onInitialize() override;
    void onEnabled() override;
    void onDisabled() override;
    void onAddedToScene() override;
    void onRemovedFromScene() override;
    void onTriggersFinished(int listId) override;

private:
    TileSelectionComponent& getSelection() const;
    void connectTo(const engine::SceneObject& previousTile);
    void releaseConnector();
    void enterSelectedLayer();
    void leaveSelectedLayer();

    void onTapped();
    void onTouchEntered();
    void onTouchEndedInside();
    void onTileAddedToSelection(engine::SceneObject* tile);

    void hit(const engine::MessageTriggers* overrideClearTriggers);
    const engine::MessageTriggers& chooseClearTriggers();
    void onFlyupSpawned(FlyupComponent* flyup);
    void onFlyupTriggersFinished(int listId);
    void hintTriggerInternal() { playAnimationTriggers(mHintTriggers); }

    engine::MessageTriggers mSelectedTriggers;
    engine::MessageTriggers mTouchEnteredWhileSelectedTriggers;
    engine::MessageTriggers mTouchEndedWhileSelectedTriggers;
    engine::MessageTriggers mDeselectedTriggers;
    engine::MessageTriggers mClearFlyupTriggers;
    engine::MessageTriggers mClearTriggers;
    engine::MessageTriggers mNonOverridableClearTriggers;
    engine::MessageTriggers mHintTriggers;
    engine::SceneObject* mView = nullptr;  ///< The owner when unset.
    bool mAreBonusTileTriggersDisabled = false;

    engine::WeakPtr<GridSpaceComponent> mGridSpace;  ///< A pooled tile outlives its level.
    stage::Ref<engine::SceneObject> mConnector;      ///< The link to the tile selected before this one.
    engine::WeakPtr<engine::BaseTriggerComponent> mFlyup;
    engine::MessageTriggers mOverrideClearTriggers;
    float mAngleToRotate = 0.0f;
    float mTileClearDelay = 0.0f;

    bool mCanBeUsedInWordFormation = true;
    bool mCanBeUsedInWordList = true;
    bool mIsBoardConnectorEnabled = true;
    bool mCanAnimate = true;
    bool mIsSelected = false;
    bool mIsInSelectedLayer = false;
    bool mIsBeingTriggered = false;
    bool mIsClearing = false;
    bool mHasClearListFinished = false;
    bool mHasNonOverridableListFinished = false;

    Signal mTileDeselectSignal;
    Signal mTileTriggeredSignal;
    Signal mTileClearAnimationFinishedSignal;
};

}  // namespace game
