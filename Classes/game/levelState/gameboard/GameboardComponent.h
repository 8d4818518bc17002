#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <json/json.h>

#include "engine/components/fsm/QueuedFSMComponent.h"
#include "engine/components/utility/GroupsManagerComponent.h"
#include "engine/globals/orientationManager/DeviceOrientation.h"
#include "game/levelState/gameboard/Direction.h"
#include "game/levelState/managers/TileSpawnData.h"

namespace engine {
class LayerManagerComponent;
}

namespace stage {
class ClippingNode;
class Touch;
}  // namespace stage

namespace game {

class GameboardInformationComponent;
class GridSpaceBorderComponent;
class GridSpaceComponent;
class LetterBagManagerComponent;
class LevelStatusManagerComponent;
class TileBagManagerComponent;
class TileMovementComponent;

/// The board, on a level's root: its grid of cells, its layers, its camera and its gravity.
///
/// It is also the machine that keeps the phases of a turn apart. Other parts never move tiles or the camera during a
/// turn: they queue one of the states in GameboardStates.h, and listen to the signals. Only the idle state takes
/// swipes.
class GameboardComponent : public engine::QueuedFSMComponent {
public:
    using Signal = engine::SignalDispatcher<>;
    using GridSpaces = std::vector<GridSpaceComponent*>;
    using TileObjects = std::vector<engine::SceneObject*>;

    class IdleState;
    class PanCameraState;
    class HazardAnimationState;
    class ShuffleBoardState;
    class TiltState;
    class DeselectTilesState;
    class TriggerSelectedTilesState;
    class CreateBonusTilesState;
    class DropTilesState;
    class MoveCameraState;
    class TileMutatedState;
    class BlockedState;
    class BeginPowerupSelectionState;
    class FinishPowerupSelectionState;
    class BeginFinaleState;

    // The layers, back to front. All but the two clipping nodes move with the camera.
    static constexpr char GRIDSPACE_CLIPPING_NODE[] = "GridSpaceClippingNode";
    static constexpr char GRIDSPACE_LAYER[] = "GridSpaceLayer";
    static constexpr char MIDGROUND_LAYER[] = "MidgroundLayer";
    static constexpr char TILESPACE_CLIPPING_NODE[] = "TileSpaceClippingNode";
    static constexpr char TILESPACE_LAYER[] = "TileSpaceLayer";
    static constexpr char TILESPACE_SELECTED_LAYER[] = "TileSpaceSelectedLayer";
    static constexpr char OVERLAY_LAYER[] = "OverlayLayer";
    static constexpr char OVERLAY_LAYER_2[] = "OverlayLayer_2";
    static constexpr char OVERLAY_LAYER_3[] = "OverlayLayer_3";
    static constexpr char FOREGROUND_LAYER[] = "ForegroundLayer";
    static constexpr char CONGRATULATORY_LAYER[] = "CongratulatoryLayer";

    static constexpr char DEFAULT_LETTER_BAG_NAME[] = "Default";
    static constexpr char DROP_LETTER_BAG_NAME[] = "Drop";
    static constexpr char LEVEL_START_ANIMATION_GROUP[] = "gameboard/startingAnimationGroup";
    static constexpr char LEVEL_NO_MORE_WORDS_SUBTITLE[] = "No more words can be played";

    static constexpr int MAX_VISIBLE_WIDTH = 7;
    static constexpr int MAX_VISIBLE_HEIGHT = 8;

    bool isIdle() const;
    /// Whether the finger came down while the board was busy. Its tiles took no touch then, and they take none of the
    /// rest of it once the board is at rest: a card that the rest brought up never heard that finger, and the word
    /// would be played under the card. A swipe that began at rest goes on when the board rests again.
    bool didTouchBeginWhileBusy(const stage::Touch& touch) const;
    /// A lesson's step that holds every tile off keeps the board from touches at rest, and a finger that comes down
    /// then counts as one that came down while the board was busy.
    void setClosedToTouches(bool closed);
    /// Has the playable words searched again when the board is next idle.
    void markGameboardDirty() { mIsDirty = true; }

    // The grid. Lists of cells run row by row from the bottom, each row from the left.

    int getGridWidth() const { return static_cast<int>(mGrid.size()); }
    int getGridHeight() const { return mGrid.empty() ? 0 : static_cast<int>(mGrid.front().size()); }
    bool isWithinGrid(int x, int y) const { return x >= 0 && x < getGridWidth() && y >= 0 && y < getGridHeight(); }
    /// Null at a hole and outside the grid.
    GridSpaceComponent* getGridSpace(int x, int y) const { return isWithinGrid(x, y) ? mGrid[x][y] : nullptr; }
    /// Null also for an empty cell.
    engine::SceneObject* getTileObject(int x, int y) const;
    /// Takes x, y, x, y and so on. Each must be a cell.
    GridSpaces getGridSpaces(const std::vector<int>& coordinates) const;
    const GridSpaces& getAllGridSpaces() const { return mAllGridSpaces; }

    /// The direction is in the gravity frame.
    GridSpaceComponent* getAdjacentGridSpace(int x, int y, Direction direction) const;
    GridSpaceComponent* getAdjacentGridSpace(const GridSpaceComponent* gridSpace, Direction direction) const;
    GridSpaces getAllAdjacentGridSpaces(const GridSpaceComponent* gridSpace) const;
    /// The direction is the screen's. Crosses holes if the last of them lets tiles fall that way.
    GridSpaceComponent* getAdjacentGridSpaceWithGaps(int x, int y, Direction direction) const;
    /// How far a tile could fall from there on an empty board. It falls with gravity, whatever the direction given.
    int getNumGridSpacesToOffGridSpace(int x, int y, Direction direction) const;
    /// Whether the position lies on the edge where new tiles enter.
    bool isCoordinateAtTopOfGrid(int x, int y) const;

    // The camera. "Interactable" cells are those in its window; "visible" ones include the ring around that.

    int getVisibleWidth() const { return mVisibleWidth; }
    int getVisibleHeight() const { return mVisibleHeight; }
    void getInteractibleGridDimensions(int& minX, int& minY, int& maxX, int& maxY) const;
    bool isGridSpaceInteractable(int x, int y) const { return getWindow(0).contains(x, y); }
    bool isGridSpaceVisible(int x, int y) const { return getWindow(1).contains(x, y); }
    GridSpaces getInteractableGridSpaces() const { return getGridSpacesIn(getWindow(0)); }
    GridSpaces getVisibleGridSpaces() const { return getGridSpacesIn(getWindow(1)); }
    TileObjects getInteractableTileObjects() const { return getTileObjectsOf(getInteractableGridSpaces()); }
    TileObjects getVisibleTileObjects() const { return getTileObjectsOf(getVisibleGridSpaces()); }
    /// Where the player first plays: in the window that the opening's tour of a board larger than the screen ends on,
    /// or in the camera's own when there is no tour. Only for the time before the opening ends.
    TileObjects getOpeningTileObjects() const;
    /// The cell that the opening's tour ends on, or null for a level with no tour: the tour needs one marked cell to
    /// start from and one to end on, and not both of them in sight.
    const GridSpaceComponent* findTourDestination() const;
    /// The one cell whose tile is in the group, or null.
    const GridSpaceComponent* findMarkedGridSpace(const std::string& group) const;

    /// The origin is the window's lower left cell. A duration of 0 jumps.
    void moveCameraOriginTo(int x, int y, float duration);
    /// As nearly as the grid's edges allow.
    void centerCameraOn(int x, int y, float duration);

    stage::Size getGridSpaceSize() const;
    /// In the space of the movable layers.
    stage::Vec2 getScreenPositionForGridSpace(int x, int y) const;
    /// What the window covers of the screen.
    stage::Rect getGameboardClippingRect() const;
    static stage::ClippingNode* createGameboardClippingNode(const stage::Rect& rect);

    // Gravity

    Direction getGravity() const { return mGravity; }
    Direction getHUDGravity() const { return mGravity; }
    /// Tells nobody and moves nothing; `TiltState` does both.
    void setGravityDirection(engine::DeviceOrientation orientation);
    /// While the level is over, or waits for the player to choose whether to play on, the dialog over the board turns
    /// with the device, and nothing else will move the board: it takes each turn at once, and is held again.
    void setHeldForTheEnd(bool held);

    // Overlays: objects with an overlay component and a groups component, known by the overlay's name.

    void addOverlayObject(engine::SceneObject* object, const std::string& layerName);
    void removeOverlayObject(engine::SceneObject* object);
    /// Null when there is none.
    const engine::GroupsManagerComponent::Group* getOverlay(const std::string& name) const;
    void removeOverlay(const std::string& name);

    // Falling (GameboardDrop.cpp)

    /// Decides at once where every tile goes, and starts their moves. Gives the number of passes that moved something.
    int dropTilesDown(bool spawnNewTiles);
    /// Whether the running drop can still bring a tile to that position.
    bool willGridSpaceBeRefilled(int x, int y) const;
    /// Makes room by shifting the tiles from `gridSpace` on by one cell in a screen direction, and binds `tile` to it.
    /// The caller adds `tile` to the scene, from where it slides in. False, with nothing changed, when there is no
    /// room.
    bool pushTile(engine::SceneObject* tile, GridSpaceComponent* gridSpace, Direction direction);

    // The opening, in order
    const Signal& getGameboardInitializedSignal() const { return mGameboardInitializedSignal; }
    const Signal& getInitialAnimationEndedSignal() const { return mInitialAnimationEndedSignal; }
    const Signal& getCameraPanEndedSignal() const { return mCameraPanEndedSignal; }
    const Signal& getHazardAnimationEndedSignal() const { return mHazardAnimationEndedSignal; }

    // A turn, in order
    const Signal& getExitIdleStateSignal() const { return mExitIdleStateSignal; }
    const Signal& getPreTilesTriggeredSignal() const { return mPreTilesTriggeredSignal; }
    /// The word's tiles have gone: the end of the turn, as hazards count it.
    const Signal& getPostTilesTriggeredSignal() const { return mPostTilesTriggeredSignal; }
    const Signal& getPostTileDropSignal() const { return mPostTileDropSignal; }
    const Signal& getGameboardChangedSignal() const { return mGameboardChangedSignal; }
    const Signal& getEnterIdleStateSignal() const { return mEnterIdleStateSignal; }

    const Signal& getPowerupSelectionStateSignal() const { return mPowerupSelectionStateSignal; }
    const engine::SignalDispatcher<Direction>& getGravityChangedSignal() const { return mGravityChangedSignal; }

protected:
    void onRegisterSerializedMembers() override;
    void onInitialize() override;
    void onEnabled() override;
    void onDisabled() override;
    void onAddedToScene() override;

private:
    using Coordinate = std::pair<int, int>;

    void noteTouchesOfTheBusySpell();

    /// A block of positions, with both ends included.
    struct Window {
        int minX, minY, maxX, maxY;
        bool contains(int x, int y) const { return x >= minX && x <= maxX && y >= minY && y <= maxY; }
    };

    /// What lies above a cell, against gravity.
    struct Shaft {
        GridSpaceComponent* source = nullptr;  ///< The next cell; null when tiles can only come from outside.
        bool crossesHoles = false;
        bool isOpen = true;
    };

    /// The drop that is being decided.
    struct Drop {
        bool spawnsNewTiles = false;
        int pass = 0;
        bool hasUsedLetterOverride = false;
        std::vector<TileSpawnData> spawns;
    };

    // Setting up (GameboardSetup.cpp)
    bool startsAsDeviceIsHeld() const;
    void findCollaborators();
    void prepareLetterBags();
    void measureGrid();
    void createLayers();
    void fillInGameBoardOnRoundStart();
    GridSpaceComponent* createGridSpace(int x, int y);
    void addStartingTile(GridSpaceComponent& gridSpace, engine::SceneObject& tile);
    void addBorderToGridSpaces();
    void addBorder(int x, int y);
    void animateStartingTiles();
    void onStartingTileLanded(engine::SceneObject* tile);

    bool isTiltEnabled() const;
    void onTiltEnabledChanged();
    void followTheDevice(bool follows);
    void onOrientationChanged();
    void takeTurnWhileHeld();

    Window getWindow(int margin) const;
    GridSpaces getGridSpacesIn(const Window& window) const;
    static TileObjects getTileObjectsOf(const GridSpaces& gridSpaces);
    bool doesHoleLetTilesFall(int x, int y, Direction gravity) const;
    engine::GroupsManagerComponent& getGroupsManager() const;

    // `mover` becomes the tile that moved, if the player can see it start.
    bool runDropPass(std::vector<int>& cascadeCounters);
    bool dropTileIntoGridSpace(GridSpaceComponent* gridSpace, int cascadeIndex, TileMovementComponent*& mover);
    Shaft lookUpFrom(const GridSpaceComponent& gridSpace) const;
    bool pullInTileDiagonally(GridSpaceComponent* gridSpace, int cascadeIndex, TileMovementComponent*& mover);
    bool tryPullInTileFromDirection(GridSpaceComponent* gridSpace, Direction direction, int cascadeIndex,
                                    TileMovementComponent*& mover);
    bool attemptMoveTileToGridSpace(engine::SceneObject* tile, GridSpaceComponent* gridSpace, int cascadeIndex,
                                    TileMovementComponent*& mover);
    TileMovementComponent* spawnTile(GridSpaceComponent* gridSpace, int cascadeIndex);
    void startQueuedMoves();

    // As the level's file gives them. docs/levels.md describes the layout.
    int mTotalWidth = 0;
    int mTotalHeight = 0;
    int mVisibleWidth = MAX_VISIBLE_WIDTH;
    int mVisibleHeight = MAX_VISIBLE_HEIGHT;
    int mCameraStartingX = 0;
    int mCameraStartingY = 0;
    std::string mGridDefinition;
    Json::Value mTilesMap;
    Json::Value mGridSpacesMap;
    Json::Value mFallThroughMap;

    std::vector<GridSpaces> mGrid;  ///< By column. The layers own the cells and the borders.
    GridSpaces mAllGridSpaces;
    std::map<Coordinate, GridSpaceBorderComponent*> mBorders;
    stage::Size mGridSpaceSize;
    Coordinate mCameraOrigin;
    Drop mDrop;

    engine::DeviceOrientation mDeviceOrientation = engine::DeviceOrientation::Portrait;
    Direction mGravity = Direction::Down;
    Direction mLastVerticalGravity = Direction::None;
    Direction mLastHorizontalGravity = Direction::None;

    bool mIsDirty = false;
    bool mIsShufflePending = false;
    bool mIsHeldForTheEnd = false;
    bool mHasFailedForLackOfWords = false;
    std::uint16_t mShuffleCount = 0;  ///< In a row, without a playable word between them.
    bool mIsClosedToTouches = false;  ///< Held so by a lesson's step while it keeps every tile off.
    /// The number of the last touch that began before the board last left rest, or was closed to touches at rest.
    std::uint64_t mLastTouchAtRest = 0;
    /// The touches that came down in the last few busy spells, by their numbers: (after, up to].
    std::vector<std::pair<std::uint64_t, std::uint64_t>> mTouchesWhileBusy;

    LevelStatusManagerComponent* mLevelStatusComponent = nullptr;
    GameboardInformationComponent* mGameboardInformationComponent = nullptr;
    LetterBagManagerComponent* mLetterBagManager = nullptr;
    TileBagManagerComponent* mTileBagManager = nullptr;
    engine::LayerManagerComponent* mLayerManagerComponent = nullptr;

    Signal mGameboardInitializedSignal;
    Signal mInitialAnimationEndedSignal;
    Signal mCameraPanEndedSignal;
    Signal mHazardAnimationEndedSignal;
    Signal mExitIdleStateSignal;
    Signal mPreTilesTriggeredSignal;
    Signal mPostTilesTriggeredSignal;
    Signal mPostTileDropSignal;
    Signal mGameboardChangedSignal;
    Signal mEnterIdleStateSignal;
    Signal mPowerupSelectionStateSignal;
    engine::SignalDispatcher<Direction> mGravityChangedSignal;
};

}  // namespace game
