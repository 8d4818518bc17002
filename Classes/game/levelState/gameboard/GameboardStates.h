#pragma once

#include "engine/components/fsm/FSMState.h"
#include "game/levelState/gameboard/GameboardComponent.h"

// The opening:  PanCamera > HazardAnimation > Idle
// A word:       TriggerSelectedTiles > CreateBonusTiles > DropTiles > MoveCamera > Idle
// A tilt:       DeselectTiles > Tilt > DropTiles > MoveCamera > Idle
// No words:     ShuffleBoard > Idle

namespace engine {
class SpineAnimationComponent;
class TouchComponent;
}  // namespace engine

namespace stage {
struct SkeletonEvent;
}

namespace game {

/// Lets a state reach its board.
template <typename Base = engine::FSMState>
class GameboardState : public Base {
protected:
    using GroupEvent = engine::GroupsManagerComponent::GroupChangedEvent;

    /// For what a state shows over the board: the skip button, the announcement of a shuffle, the finale.
    static constexpr int ABOVE_THE_BOARD_Z_ORDER = 10000;

    GameboardComponent& board() const { return this->template getFSM<GameboardComponent>(); }
    /// Groups also empty when the player quits and the level leaves the scene; the turn must not go on then.
    bool isLevelRunning() const { return board().getOwner()->isRunning(); }
};

/// The player's turn. Also notices when no word is left.
class GameboardComponent::IdleState : public GameboardState<> {
public:
    static constexpr int MAX_SHUFFLES_IN_A_ROW = 3;

    void onEnter() override;
    void onExit() override;

private:
    void setTilesTouchable(bool touchable);
    void onAllWordsComputed();
    void failLevel();
};

/// Waits for the tiles to fall in, then shows the way across a board that is larger than the screen.
class GameboardComponent::PanCameraState : public GameboardState<> {
public:
    static constexpr char GAMEBOARD_PANNING_DATA_FILE[] = "gameboard/gameboardPanningData";
    static constexpr char PANNING_START_POSITION_GROUP[] = "gameboard/panningStartPositionGroup";
    static constexpr char PANNING_END_POSITION_GROUP[] = "gameboard/panningEndPositionGroup";

    void onEnter() override;
    void onExit() override;

private:
    void onStartingGroupChanged(const GroupEvent& event);
    void onTilesHaveFallenIn();
    void pan();
    void showSkipButton();
    engine::TouchComponent& skipTouch() const;
    void onSkipTapped();
    void leave();

    stage::Ref<engine::SceneObject> mSkipButton;
    const GridSpaceComponent* mDestination = nullptr;
};

/// Waits for the hazards that introduce themselves.
class GameboardComponent::HazardAnimationState : public GameboardState<> {
public:
    static constexpr char HAZARD_ANIMATION_GROUP[] = "gameboard/hazardAnimationGroup";

    void onEnter() override;
    void onExit() override;

private:
    void leaveIfDone();
};

/// Deals new letters to the tiles in the window. The first shuffle of a run is announced.
class GameboardComponent::ShuffleBoardState : public GameboardState<> {
public:
    ShuffleBoardState();

    void onEnter() override;
    void onExit() override;

private:
    void announce();
    void onAnimationEnd(engine::SpineAnimationComponent* skeleton, int track, const stage::SkeletonEvent* event,
                        int loopCount);
    void shuffle();

    stage::Ref<engine::SceneObject> mTileSwapAnnouncement;
};

/// Turns gravity to suit an orientation, and lets the tiles fall.
class GameboardComponent::TiltState : public GameboardState<engine::FSMStateParameterized<engine::DeviceOrientation>> {
public:
    void onEnter() override;
};

/// Abandons the swipe in progress.
class GameboardComponent::DeselectTilesState : public GameboardState<> {
public:
    void onEnter() override;
};

/// Sets off the tiles of a played word, and waits until everything that they clear has gone.
class GameboardComponent::TriggerSelectedTilesState : public GameboardState<> {
public:
    void onEnter() override;
    void onExit() override;

private:
    void onClearGroupChanged(const GroupEvent& event);
};

class GameboardComponent::CreateBonusTilesState : public GameboardState<> {
public:
    void onEnter() override;
};

/// Lets the tiles fall, and waits until they rest. The parameter says whether new tiles fill the gaps.
class GameboardComponent::DropTilesState : public GameboardState<engine::FSMStateParameterized<bool>> {
public:
    void onEnter() override;
    void onExit() override;

private:
    void leaveIfAtRest();
};

/// Follows the token.
class GameboardComponent::MoveCameraState : public GameboardState<> {
public:
    static constexpr char MOVE_CAMERA_GROUP[] = "gameboard/moveCameraGroup";

    void onEnter() override;

private:
    const GridSpaceComponent* mLastGridSpace = nullptr;
};

/// Queued and dequeued by a tile that has changed its letter, to have the words searched again.
class GameboardComponent::TileMutatedState : public GameboardState<> {
public:
    void onEnter() override {}
    void onExit() override { board().markGameboardDirty(); }
};

/// Holds the board still until whoever queued it dequeues it.
class GameboardComponent::BlockedState : public GameboardState<> {
public:
    void onEnter() override { board().takeTurnWhileHeld(); }
};

/// From here to `FinishPowerupSelectionState`, touches pick tiles for a power-up and form no words.
class GameboardComponent::BeginPowerupSelectionState : public GameboardState<> {
public:
    void onEnter() override;
};

class GameboardComponent::FinishPowerupSelectionState : public GameboardState<> {
public:
    void onEnter() override;
};

/// Hands a won level over to its city's finale.
class GameboardComponent::BeginFinaleState : public GameboardState<> {
public:
    void onEnter() override;
};

}  // namespace game
