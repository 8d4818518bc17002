/*
 * Turns the device, or queues the board's tilt state, and checks that gravity, tiles and the marks
 * of where tiles enter follow. A turn may come in the middle of a swipe, between building and
 * showing a level, or on a level that forbids it.
 */
#include "board/BoardTest.h"
#include "engine/components/layout/LayerManagerComponent.h"
#include "game/levelState/LevelNames.h"
#include "support/Stage.h"

namespace {

using namespace support;
using namespace testing;

/// The device turned, and the board's gravity with it.
using TiltTest = BoardTest;

TEST_F(TiltTest, ATiltAbandonsTheSwipeAndRefillsFromTheNewTop) {
    refillWith("Z");
    startLevel({"CAT", ".ON"});
    Recorder gravities(board().getGravityChangedSignal());
    press(0, 1);
    sweep({{1, 1}, {2, 1}});

    turn(3);
    ASSERT_TRUE(stepUntil([&] { return !board().isIdle(); }));
    // The O and N slide left and a Z fills the right end. The cells already hold the final layout
    // while the tiles are still moving, so the next line finds the Z 100 to the right of its
    // place.
    EXPECT_THAT(rows(), ElementsAre("CAT", "ONZ"));
    EXPECT_THAT(tileAt(2, 0)->getWorldPosition(), IsNear(pointOf({2, 0}) + stage::Vec2{100, 0}));
    release();
    waitForIdle();

    EXPECT_THAT(gravities.calls(), ElementsAre(Direction::Left));
    EXPECT_THAT(playedWords(), IsEmpty());
    EXPECT_EQ(selectedLetters(), "");
    EXPECT_THAT(misplacedTiles(), IsEmpty());
    EXPECT_GT(tileAt(0, 1)->getZOrder(), tileAt(2, 1)->getZOrder());

    playWord("CAT");
    EXPECT_THAT(playedWords(), ElementsAre("CAT"));
}

TEST_F(TiltTest, ALevelWithoutTiltIgnoresTheDevice) {
    startLevel({"CAT", ".ON"}, R"({"LevelStatusManagerComponent": {"TiltEnabled": false}})");
    tilt(Direction::Left);
    // Queued directly too, so that the state itself has to refuse, not only the handling of the
    // device.
    board().queueState<Board::TiltState>(engine::DeviceOrientation::LandscapeLeft);
    EXPECT_EQ(board().getGravity(), Direction::Down);
    EXPECT_THAT(rows(), ElementsAre("CAT", ".ON"));
}

TEST_F(TiltTest, TiltSurvivesARetryAndATurnWhileTheNextBoardIsLoading) {
    startLevel({"CAT"});
    tilt(Direction::Right);

    buildLevel(describeLevel({"CAT", ".ON"}));
    EXPECT_EQ(board().getGravity(), Direction::Right);
    // The new board is built but not yet shown, so this turn has to be taken up once it is.
    turnDevice(Direction::Up);
    showLevel();
    waitForIdle();
    EXPECT_EQ(board().getGravity(), Direction::Up);

    tilt(Direction::Left);
    EXPECT_EQ(board().getGravity(), Direction::Left);
}

TEST_F(TiltTest, ArrowsOnTheRimShowWhereTilesComeIn) {
    startLevel({"CAT"});
    const auto arrows = [&] {
        std::vector<stage::Vec2> places;
        for (const auto& object :
             component<engine::LayerManagerComponent>().getLayer(Board::GRIDSPACE_LAYER)->getChildren()) {
            for (const auto& child : object->getChildren()) {
                if (child->getName() == game::levelPaths::FALL_THROUGH_ICON)
                    places.push_back(object->getPosition() / 80);
            }
        }
        return places;
    };
    // Tiles fall into the single row from y 1, just above it. With gravity to the left they enter
    // from x 3, just past its right end.
    EXPECT_THAT(arrows(), ElementsAre(IsNear({0, 1}), IsNear({1, 1}), IsNear({2, 1})));
    tilt(Direction::Left);
    EXPECT_THAT(arrows(), ElementsAre(IsNear({3, 0})));
}

}  // namespace
