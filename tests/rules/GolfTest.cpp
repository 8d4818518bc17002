/*
 * Plays golf levels from start to win: the fixture defines a token and two goals, and the tests
 * tilt the board, then read back cells, goal states, path costs and the direction offered. Rows
 * are written top first, so the last string is y = 0.
 */
#include "game/levelState/gameMode/GolfGameModeComponent.h"
#include "game/levelState/golfTiles/GoalTileComponent.h"
#include "rules/RulesTest.h"

namespace game {
namespace {

/// A level won by tilting a token into its goals.
class GolfTest : public support::RulesTest {
protected:
    void startGolf(const Rows& rows) {
        defineTile('t', R"({"base": "objects/levels/tiles/golfToken"})");
        defineTile('1', R"({"base": "objects/levels/tiles/golfGoal",
                            "components": {"GoalTileComponent": {"HudPositionPercent": 0.2}}})");
        defineTile('2', R"({"base": "objects/levels/tiles/golfGoal",
                            "components": {"GoalTileComponent": {"HudPositionPercent": 0.8}}})");
        refillWith("X");
        startLevel(rows, R"({"GolfGameModeComponent": {}})");
    }

    GolfGameModeComponent& golf() const { return component<GolfGameModeComponent>(); }
};

TEST_F(GolfTest, TheTokenIsTiltedIntoItsGoalsInTheirOrder) {
    startGolf({"DOG####", "#######", "2..t..1"});
    // The weak pointer turns null once the token is destroyed, which the end of the test relies
    // on.
    const engine::WeakPtr<engine::SceneObject> token = tileAt(3, 0);
    const engine::SceneObject* const lastGoal = tileAt(0, 0);
    // The token at x = 3 is 3 cells from the goal at x = 6, and from there it is 6 more back to x
    // = 0.
    EXPECT_EQ(golf().getCostOfPathToReachRemainingGoals(), 3 + 6);

    tilt(Direction::Left);
    EXPECT_EQ(tileAt(1, 0), token.get()) << "the second goal is not active yet";

    tilt(Direction::Right);
    stepSeconds(1.0f);
    EXPECT_EQ(tileAt(6, 0), token.get());
    EXPECT_TRUE(tileComponent<GoalTileComponent>(0, 0).isActive());
    EXPECT_FALSE(isWon());

    tilt(Direction::Left);
    EXPECT_TRUE(isWon());
    stepSeconds(1.0f);
    EXPECT_EQ(token.get(), nullptr);
    EXPECT_EQ(tileAt(0, 0), lastGoal);
}

TEST_F(GolfTest, TheWayToTheNearestGoalIgnoresGoalsOutOfReach) {
    // The goal marked 1 is walled in by # on each board, so only the goal marked 2, or none, can
    // set the direction.
    const std::pair<Rows, Direction> boards[] = {{{"1#DOG", "##tX2"}, Direction::Right},
                                                 {{"1#DOG", "##2tX"}, Direction::Left},
                                                 {{"1#DOG", "##tXX"}, Direction::None}};
    for (const auto& [rows, direction] : boards) {
        startGolf(rows);
        EXPECT_EQ(golf().getDirectionToNearestGoal(), direction) << rows.back();
    }
}

}  // namespace
}  // namespace game
