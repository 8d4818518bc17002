#pragma once

#include <vector>

#include "engine/components/fsm/FSMComponent.h"
#include "engine/components/fsm/FSMState.h"

namespace game {

class GridSpaceComponent;
class TileMovementData;

/// Lets a tile fall. A drop queues the tile's moves; this turns them into actions, timed so that tiles cascade.
class TileMovementComponent : public engine::FSMComponent {
public:
    static constexpr char MOVING_GROUP_NAME[] = "TileMovementComponent/Moving";
    static constexpr char TILE_MOVEMENT_DATA_FILE[] = "gameboard/tileMovementData";

    struct QueueMovementInfo {
        GridSpaceComponent* from = nullptr;  ///< Null for a tile that enters the board.
        GridSpaceComponent* to = nullptr;
        int pass = 0;
    };
    using Moves = std::vector<QueueMovementInfo>;

    class IdleState : public engine::FSMState {
    public:
        void onEnter() override;
    };

    /// Keeps the tile in the moving group, which the board waits for.
    class MovingState : public engine::FSMState {
    public:
        void onEnter() override;
        void onExit() override;
    };

    /// The config record; a missing one is fatal.
    static const TileMovementData& getTileMovementData();
    /// The object's component if it has an enabled one, else null. The object may be null.
    static TileMovementComponent* ofMovable(const engine::SceneObject* tile);

    void queueAnimationToGridSpace(GridSpaceComponent* from, GridSpaceComponent* to, int pass, int cascadeIndex);
    /// Starts all queued moves, which play one after another. The tile must be in the scene.
    void processAnimationQueue();
    void processAnimation(const QueueMovementInfo& move);
    void endMovementAction();
    void reset();

    int getNumRunningActions() const { return mNumRunningActions; }
    Moves& getQueuedAnimations() { return mQueuedAnimations; }
    float getQueuedCascadeDelay() const { return mTiming.cascadeDelay; }
    /// For a tile that takes another's place.
    void setQueuedAnimations(Moves moves, float cascadeDelay);

protected:
    void onInitialize() override;
    void onAddedToScene() override;

private:
    /// When the moves of one drop start.
    struct Timing {
        bool isCascadeDelaySet = false;
        float cascadeDelay = 0.0f;  ///< Holds back all of them.
        float accumulated = 0.0f;   ///< From the first to the next.
        int lastPass = 0;
    };

    void abandonSwipe();

    Moves mQueuedAnimations;
    int mNumRunningActions = 0;
    Timing mTiming;
};

}  // namespace game
