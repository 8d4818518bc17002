#pragma once

#include <deque>

#include "game/levelState/gameMode/BaseGameModeComponent.h"

namespace game {

class GoalTileComponent;

/// Guide a token to its goals, one after another, before the moves run out.
class GolfGameModeComponent : public BaseGameModeComponent {
public:
    std::string getHudName() const override { return "objects/levels/HUD/golfLevelHud"; }
    std::string getPreLevelIconName() const override { return "objects/levels/gameModes/golfIcon"; }

    /// The steps from the token through all goals on the board, in their order; 0 once the token has gone.
    int getCostOfPathToReachRemainingGoals() const;
    /// The first step towards the nearest goal, active or not, in the gravity frame. `None` when there is no way.
    Direction getDirectionToNearestGoal() const;

    const engine::SignalDispatcher<>& getAllGoalsReachedSignal() const { return mAllGoalsReachedSignal; }

protected:
    void onAddedToScene() override;

private:
    using Goals = std::deque<engine::WeakPtr<GoalTileComponent>>;

    Goals findGoalsInOrder() const;
    void onGoalReached();

    Goals mGoals;  ///< Those still to reach; the first is the active one.
    engine::SignalDispatcher<> mAllGoalsReachedSignal;
};

}  // namespace game
