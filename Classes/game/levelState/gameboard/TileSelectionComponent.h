#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/componentsCore/SceneComponent.h"
#include "game/levelState/gameboard/Direction.h"
#include "game/levelState/gameboard/SelectionRestrictions.h"

namespace stage {
class Touch;
}

namespace game {

/// Turns a swipe into an ordered list of tiles. It sits on the level's root.
///
/// Tiles queue themselves as the finger meets or leaves them, in no useful order, and the queues are worked off once
/// a frame. So a fast swipe still selects its tiles as a chain.
class TileSelectionComponent : public engine::SceneComponent {
public:
    using Signal = engine::SignalDispatcher<engine::SceneObject*>;

    void queueTileObjectForSelection(engine::SceneObject* tile, const stage::Touch* touch);
    /// Working off this queue submits the word.
    void queueTileObjectForDeselection(engine::SceneObject* tile);
    void queueAllSelectedTileObjectsForDeselection();
    /// With false, this one deselection submits nothing.
    void queueAllSelectedTileObjectsForDeselection(bool submit);
    bool isTileQueuedForSelection(const engine::SceneObject* tile) const;
    void update(float seconds);

    /// These two are for `TileComponent`; others call its `select` and `deselect`.
    void addTileObjectToSelection(engine::SceneObject* tile);
    void removeLastTileFromSelection();
    /// Forgets the tiles, without telling them or anybody else.
    void removeAllTilesFromSelection() { mSelectedTiles.clear(); }
    /// Abandons the swipe at once.
    void deselectAllTiles();
    /// Takes back, from the end, every tile selected after this one; nothing when it is not selected.
    void deselectTilesAfter(const engine::SceneObject* tile);

    /// In order of selection. It is a copy, so the selection may change while it is walked.
    std::vector<engine::SceneObject*> getSelectedTiles() const;
    /// Null when there is no such tile.
    engine::SceneObject* getLastTileInSelection() const { return getTileFromEnd(1); }
    engine::SceneObject* getPenultimateTileInSelection() const { return getTileFromEnd(2); }
    /// In the gravity frame.
    Direction getSwipeDirectionBetweenLastTwoSelectedTiles() const { return mSwipeDirection; }
    float getTimeSinceLastTileDeselection() const { return mTimeSinceLastTileDeselection; }
    int countBonusTiles() const;
    bool containsBonusTile() const { return countBonusTiles() > 0; }
    bool containsMinimumLengthTile() const;
    /// Also true of the last tile itself, and of any tile while none is selected.
    bool isAdjacentToPreviouslySelectedTile(const engine::SceneObject* tile) const;

    /// Set while a power-up has the player pick tiles.
    void setShouldIgnoreWordFormation(bool ignore) { mShouldIgnoreWordFormation = ignore; }
    bool shouldIgnoreWordFormation() const { return mShouldIgnoreWordFormation; }

    /// There is one restriction of each class: these replace or remove whichever has the class of the one given.
    void addSelectionRestriction(std::shared_ptr<ISelectionRestriction> restriction);
    void removeSelectionRestriction(const std::shared_ptr<ISelectionRestriction>& restriction);
    void removeAllSelectionRestrictions() { mRestrictions.clear(); }
    bool areAllSelectionRestrictionsMet(engine::SceneObject* tile) const;

    const Signal& getBeforeTileIsAddedSignal() const { return mBeforeTileIsAddedSignal; }
    const Signal& getTileAddedSignal() const { return mTileAddedSignal; }
    const Signal& getAfterTileIsAddedSignal() const { return mAfterTileIsAddedSignal; }
    const Signal& getLastTileRemovedSignal() const { return mLastTileRemovedSignal; }
    const Signal& getAfterLastTileIsRemovedSignal() const { return mAfterLastTileIsRemovedSignal; }

protected:
    void onRegisterSerializedMembers() override;
    void onEnabled() override;
    void onDisabled() override;

private:
    using Tiles = std::vector<stage::Ref<engine::SceneObject>>;

    static constexpr float LONG_AGO = 999.0f;

    bool selectQueuedTiles();
    void startNextSwipe();
    stage::Ref<engine::SceneObject> takeNearestQueuedTile();
    void deselectQueuedTiles();
    void updateSwipeDirection();
    void playSelectionSound() const;
    void updateTileTextColor() const;
    engine::SceneObject* getTileFromEnd(std::size_t place) const;

    std::vector<std::string> mLetterSelectionSoundEffectNames;  ///< By the length of the word.

    Tiles mSelectedTiles;
    Tiles mSelectionQueue;
    /// Met by a touch after this frame's release: they begin the next word, in the next frame.
    Tiles mNextSwipeQueue;
    Tiles mDeselectionQueue;
    std::map<std::type_index, std::shared_ptr<ISelectionRestriction>> mRestrictions;
    stage::Vec2 mTouchPoint;  ///< Where the finger came from in this frame, in world space.
    stage::Vec2 mNextSwipeTouchPoint;
    Direction mSwipeDirection = Direction::None;
    float mTimeSinceLastTileDeselection = LONG_AGO;
    bool mIsTouchPointRecorded = false;
    bool mShouldIgnoreWordFormation = false;
    bool mSubmitsOnRelease = true;

    Signal mBeforeTileIsAddedSignal;
    Signal mTileAddedSignal;
    Signal mAfterTileIsAddedSignal;
    Signal mLastTileRemovedSignal;
    Signal mAfterLastTileIsRemovedSignal;
};

}  // namespace game
