/*
 * Leads a token through a series of goals, of which only the front one in mGoals is active. Each
 * ABSORB message closes that goal and activates the next, and the last one raises a signal. Two
 * path queries search the board anew for the goals then in their group: one adds up the whole
 * remaining way, the other finds the first step to the closest goal.
 */
#include "game/levelState/gameMode/GolfGameModeComponent.h"

#include <algorithm>

#include "game/levelState/LevelNames.h"
#include "game/levelState/endConditions/TileReachedTargetEndCondition.h"
#include "game/levelState/gameboard/GameboardComponent.h"
#include "game/levelState/gameboard/GameboardSearchNode.h"
#include "game/levelState/gameboard/GridSpaceComponent.h"
#include "game/levelState/golfTiles/GoalTileComponent.h"
#include "game/levelState/golfTiles/TokenTileComponent.h"
#include "game/levelState/tiles/TileComponent.h"
#include "game/utilities/GameboardUtilities.h"

namespace game {

namespace {

/// The cells from `from` up to the one before `to`, one for each step. Empty when there is no way.
std::vector<GameboardSearchNode> findRoute(const GameboardComponent& gameboard, const GridSpaceComponent& from,
                                           const GridSpaceComponent& to) {
    engine::AStarSearch<GameboardSearchNode> search({from.getGridX(), from.getGridY(), &gameboard},
                                                    {to.getGridX(), to.getGridY(), &gameboard});
    return search.findShortestPath();
}

const GridSpaceComponent& gridSpaceOf(const GoalTileComponent* goal) {
    return *TileComponent::gridSpaceOf(goal->getOwner());
}

}  // namespace

REGISTER_SERIALIZED_TYPE(GolfGameModeComponent);

// The goals are counted through their group, which they have joined by the time that the root enters the scene.
void GolfGameModeComponent::onAddedToScene() {
    BaseGameModeComponent::onAddedToScene();
    registerMessage<&GolfGameModeComponent::onGoalReached>(levelMessages::ABSORB);

    // The goals are listed before the objective is set, because their number is its target. The
    // base class has run by now, so the session is already started.
    mGoals = findGoalsInOrder();
    setObjective(
        std::make_shared<TileReachedTargetEndCondition>(LevelEndType::Win, static_cast<int>(mGoals.size()), this));
    mGoals.front()->setActive(true);
}

GolfGameModeComponent::Goals GolfGameModeComponent::findGoalsInOrder() const {
    const auto* const group = getGroupsManager().getGroup(levelGroups::of<GoalTileComponent>());
    ENGINE_ASSERT(group, "There must be a goal in the scene!");

    Goals goals;
    for (const engine::SceneObject* const goal : *group) goals.emplace_back(goal->getComponent<GoalTileComponent>());
    // The position on the HUD decides the order of play. Goals with equal positions keep the order
    // of their group.
    std::ranges::stable_sort(goals, {}, [](const GoalTileComponent* goal) { return goal->getHudPositionPercent(); });
    return goals;
}

void GolfGameModeComponent::onGoalReached() {
    getOwner()->sendMessage(levelMessages::TOKEN_REACHED_TARGET);
    GoalTileComponent* const reached = mGoals.front();
    mGoals.pop_front();
    if (mGoals.empty()) {
        // The last goal is told not to be removed, and no other is activated.
        reached->setShouldBeRemoved(false);
        mAllGoalsReachedSignal();
    } else {
        mGoals.front()->setActive(true);
    }
}

int GolfGameModeComponent::getCostOfPathToReachRemainingGoals() const {
    const auto* const tokens = getGroupsManager().getGroup(levelGroups::of<TokenTileComponent>());
    const GridSpaceComponent* from = tokens ? TileComponent::gridSpaceOf(tokens->front()) : nullptr;
    // Without a token on a cell there is nowhere to start from, and the cost is 0.
    if (!from) return 0;

    std::size_t steps = 0;
    for (const GoalTileComponent* const goal : findGoalsInOrder()) {
        // Each leg starts at the goal before it. Three steps to the first goal and four from there
        // to the second give 7. A goal that cannot be reached adds 0, and the next leg still
        // starts from its cell.
        steps += findRoute(getGameboard(), *from, gridSpaceOf(goal)).size();
        from = &gridSpaceOf(goal);
    }
    return static_cast<int>(steps);
}

Direction GolfGameModeComponent::getDirectionToNearestGoal() const {
    const auto* const tokens = getGroupsManager().getGroup(levelGroups::of<TokenTileComponent>());
    ENGINE_ASSERT(tokens, "There must be a TokenTileComponent group in the scene!");
    const GridSpaceComponent* const token = TileComponent::gridSpaceOf(tokens->front());
    ENGINE_ASSERT(token, "There must be a token tile in the scene!");

    const GameboardComponent& gameboard = getGameboard();
    const GridSpaceComponent* firstStep = nullptr;
    std::size_t fewestSteps = std::numeric_limits<std::size_t>::max();
    for (const GoalTileComponent* const goal : findGoalsInOrder()) {
        const auto route = findRoute(gameboard, *token, gridSpaceOf(goal));
        // An empty route means there is no way, and must not count as the shortest. On a tie the
        // goal that comes earlier in the order is kept.
        if (route.empty() || route.size() >= fewestSteps) continue;
        fewestSteps = route.size();
        // The route begins with the token's own cell and leaves out the goal. From (2, 2) to (4,
        // 2) in a straight line it holds (2, 2) and (3, 2), so the first step is entry 1. With one
        // entry the goal is the neighbour, and there is no entry 1 to read.
        firstStep = route.size() == 1 ? &gridSpaceOf(goal) : gameboard.getGridSpace(route[1].getX(), route[1].getY());
    }
    if (!firstStep) return Direction::None;
    // The present gravity is passed in, so the direction depends on how the board is tilted, not
    // on the grid alone.
    return GameboardUtilities::directionBetweenGridSpacesWithGravity(token, firstStep, gameboard.getGravity());
}

}  // namespace game
