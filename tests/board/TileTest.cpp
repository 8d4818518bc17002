/*
 * Follows single tiles through selection, hits and clearing on small boards, by touch and by
 * calling trigger() on them directly. The swipe tests watch which tiles stay selected when one is
 * taken back or leaves the board. The clearing tests watch the cell, which empties first, apart
 * from the tile object, which plays on and reports TILE_FINISHED_CLEARING later. Tests that look
 * at a tile after it has left its cell therefore fetch it beforehand.
 */
#include "board/BoardTest.h"
#include "engine/globals/ExperimentNames.h"
#include "engine/globals/Globals.h"
#include "engine/globals/SceneFactory.h"
#include "game/levelState/LevelNames.h"
#include "game/levelState/LevelStatusManagerComponent.h"
#include "game/levelState/gameboard/TileSelectionComponent.h"
#include "support/Json.h"
#include "support/Stage.h"

namespace {

using namespace support;
using namespace testing;
using engine::MessageTrigger;
using engine::MessageTriggers;
using engine::SceneObject;
using game::TileComponent;

class TileTest : public BoardTest {
protected:
    // A lifted tile hangs under another parent node, so the parent's name tells whether it is
    // lifted.
    std::string layerOf(int x, int y) const { return tileAt(x, y)->getParent()->getName(); }
};

TEST_F(TileTest, ASwipeLinksItsTilesAndLiftsOnlyTheOneUnderTheFinger) {
    startLevel({"XAX", "CXT"}, WITHOUT_WORD_SEARCH);
    press(0, 0);
    EXPECT_EQ(find(TileComponent::TILE_CONNECTOR_PATH), nullptr);

    sweep({{1, 1}});
    const stage::Node& connector = get(TileComponent::TILE_CONNECTOR_PATH);
    // The connector lies halfway between the two centres and is turned for a step of one cell
    // right and one up.
    EXPECT_THAT(connector.getWorldPosition(), IsNear((pointOf({0, 0}) + pointOf({1, 1})) / 2));
    EXPECT_FLOAT_EQ(connector.getRotation(), 135.0f);
    EXPECT_EQ(layerOf(0, 0), Board::TILESPACE_LAYER);
    EXPECT_EQ(layerOf(1, 1), Board::TILESPACE_SELECTED_LAYER);

    // Going back to the first tile takes the second out of the swipe, so the link goes and the
    // lift returns to the first.
    sweep({{0, 0}});
    EXPECT_EQ(find(TileComponent::TILE_CONNECTOR_PATH), nullptr);
    EXPECT_EQ(layerOf(0, 0), Board::TILESPACE_SELECTED_LAYER);
    EXPECT_EQ(layerOf(1, 1), Board::TILESPACE_LAYER);
}

// A blast, or a power-up that puts another tile in its place, may take a tile from under the finger.
TEST_F(TileTest, ATileThatLeavesTheBoardInTheMiddleOfASwipeEndsIt) {
    const std::vector<std::pair<const char*, std::function<void()>>> ways{
        {"hit", [this] { tile(1, 0).trigger(); }},
        {"replaced", [this] {
             // The cell is filled again at once, so the swipe has to notice that its own tile is
             // gone, not that a cell is empty.
             game::GridSpaceComponent& cell = *board().getGridSpace(1, 0);
             cell.removeTileObject();
             cell.addTileObject(engine::globals().getSceneFactory().createSceneObject(game::levelPaths::LETTER_TILE));
         }}};
    for (const auto& [way, takeAway] : ways) {
        startLevel({"CATS"});
        press(0, 0);
        sweep({{1, 0}, {2, 0}});
        // Fetched before it is taken away, since tileAt(1, 0) may give another tile or none
        // afterwards.
        const stage::Ref<SceneObject> taken = tileAt(1, 0);
        takeAway();
        ASSERT_TRUE(stepUntil([&] { return !taken->isRunning(); })) << way;
        EXPECT_EQ(selectedLetters(), "") << way;

        // The finger is still down here. The rest of its way and its release must neither select
        // nor play anything.
        sweep({{3, 0}});
        release();
        waitForIdle();
        EXPECT_THAT(playedWords(), IsEmpty()) << way;
    }
}

// A tile plays its way off the board after it has left its cell, and a finger may still land on it meanwhile.
TEST_F(TileTest, ATileOnItsWayOffTheBoardCannotJoinASwipe) {
    startLevel({"CATS"});
    const stage::Ref<SceneObject> leaving = tileAt(1, 0);
    tile(1, 0).trigger();
    // Waits for the moment between leaving the cell and leaving the scene. The assertion after it
    // makes sure that the tile is still playing, without which the sweep would prove nothing.
    ASSERT_TRUE(stepUntil([&] { return tileAt(1, 0) != leaving; }));
    ASSERT_TRUE(leaving->isRunning());

    press(0, 0);
    sweep({{1, 0}, {2, 0}});
    // The leaving A is not picked, and the T beyond it does not join the C across the gap.
    EXPECT_EQ(selectedLetters(), "C");
    ASSERT_TRUE(stepUntil([&] { return !leaving->isRunning(); }));
    release();
    waitForIdle();
    EXPECT_THAT(playedWords(), IsEmpty());
}

TEST_F(TileTest, TapsPickTilesOnlyWhileAPowerUpAsksForThem) {
    startLevel({"CAT"});
    tapCell(0, 0);
    EXPECT_EQ(selectedLetters(), "");

    // Both this flag and the queued state are set before tapping, so that taps pick tiles and no
    // word is formed from them. The picks need not touch: C and T lie two cells apart.
    component<game::TileSelectionComponent>().setShouldIgnoreWordFormation(true);
    board().queueState<Board::BeginPowerupSelectionState>();
    stepSeconds(1.0f);
    tapCell(0, 0);
    tapCell(2, 0);
    EXPECT_EQ(selectedLetters(), "CT");
    stepSeconds(1.0f);
    tapCell(2, 0);
    EXPECT_EQ(selectedLetters(), "C");
}

// Picks go back from the end, as a word's letters do, whichever of them the finger takes back.
TEST_F(TileTest, AnEarlierPickTakenBackTakesTheLaterPicksWithIt) {
    startLevel({"CATS"});
    component<game::TileSelectionComponent>().setShouldIgnoreWordFormation(true);
    board().queueState<Board::BeginPowerupSelectionState>();
    stepSeconds(1.0f);
    tapCell(0, 0);
    tapCell(2, 0);
    stepSeconds(1.0f);
    tapCell(0, 0);
    EXPECT_EQ(selectedLetters(), "");
    // The tile keeps its own selected flag beside the list that selectedLetters() reads, and both
    // have to be cleared.
    EXPECT_FALSE(tile(2, 0).isSelected());

    // Nor does the first stay listed once it has left the board.
    const stage::Ref<SceneObject> leaving = tileAt(0, 0);
    tile(0, 0).trigger();
    ASSERT_TRUE(stepUntil([&] { return !leaving->isRunning(); }));
    EXPECT_EQ(selectedLetters(), "");
}

TEST_F(TileTest, ATileIsHitOnceInATurn) {
    startLevel({"CATx"});
    Recorder<> tileHits(*tileAt(3, 0), game::levelMessages::TRIGGER);
    // The cell hears of the hit as well as the tile, so both are counted.
    Recorder<> cellHits(*board().getGridSpace(3, 0)->getOwner(), game::levelMessages::TRIGGER);
    tile(3, 0).trigger();
    tile(3, 0).trigger();
    EXPECT_EQ(tileHits.count(), 1);

    // Once the board has dropped, the same tile can be hit again. It has to outlive its first hit
    // for that, or its recorder would stay at 1.
    drop(false);
    tile(3, 0).trigger();
    EXPECT_EQ(tileHits.count(), 2);
    EXPECT_EQ(cellHits.count(), 2);
}

TEST_F(TileTest, AnExplosionBringsItsOwnDelayAngleAndLookButTheTileStillScores) {
    startLevel({"CAT"});
    const stage::Ref<SceneObject> object = tileAt(0, 0);
    Recorder<> blasts(*object, "Blast");
    Recorder<SceneObject*> finished(root(), game::levelMessages::TILE_FINISHED_CLEARING);

    // The delay of 0.5 s and the wait of 1.0 s put the end at 1.5 s. At 0.4 s the C still stands,
    // at 1.0 s it has left its cell but not finished, and at 1.6 s it has finished and left the
    // scene.
    const MessageTriggers blast{MessageTrigger("Blast()"), MessageTrigger("Wait(1.0)")};
    tile(0, 0).setDelay(0.5f);
    tile(0, 0).setAngleToRotate(90.0f);
    tile(0, 0).trigger(&blast);
    stepSeconds(0.4f);
    EXPECT_EQ(letterAt(0, 0), 'C');

    stepSeconds(0.6f);
    EXPECT_EQ(letterAt(0, 0), '.');
    EXPECT_EQ(blasts.count(), 1);
    EXPECT_EQ(object->getRotation(), 90.0f);
    EXPECT_GT(status().getScore(), 0u);
    EXPECT_EQ(finished.count(), 0);

    stepSeconds(0.6f);
    EXPECT_EQ(finished.count(), 1);
    EXPECT_FALSE(object->isRunning());
}

TEST_F(TileTest, ATileWithoutClearTriggersDoesNotHoldUpTheTurn) {
    // The empty ClearTriggers leave this tile nothing to play when it clears. The turn must still
    // end, with the top row cleared and refilled with O.
    defineTile('c', R"({"base": "objects/levels/tiles/letterTile", "components": {
        "LetterTileComponent": {"LetterOverride": "C"}, "TileComponent": {"ClearTriggers": []}}})");
    refillWith("O");
    startLevel({"cAT", "NOT"});
    playPath({{0, 1}, {1, 1}, {2, 1}});
    EXPECT_THAT(rows(), ElementsAre("OOO", "NOT"));
}

TEST_F(TileTest, AReusedTileDoesNotFinishClearingAgain) {
    startLevel({"?AT"});
    // The factory is expected to hand out this very object again. The ASSERT_EQ below makes sure
    // that it did, since a fresh tile would pass the test without testing reuse.
    SceneObject* const first = tileAt(0, 0);
    tile(0, 0).trigger();
    ASSERT_TRUE(stepUntil([&] { return !first->isRunning(); }));
    // Connected after the first clear has ended, so that only the tile's second life is counted.
    Recorder<SceneObject*> finished(root(), game::levelMessages::TILE_FINISHED_CLEARING);

    SceneObject* const reused = engine::globals().getSceneFactory().createSceneObject(game::levelPaths::LETTER_TILE);
    ASSERT_EQ(reused, first);
    board().getGridSpace(0, 0)->addTileObject(reused);
    // Trigger lists that run on a tile not cleared in this life must not report a clear left over
    // from its last one.
    for (const int listId : {1, 2}) tile(0, 0).playAnimationTriggers({}, listId);
    step();
    EXPECT_EQ(finished.count(), 0);
    EXPECT_THAT(misplacedTiles(), IsEmpty());
}

TEST_F(TileTest, ATileThatFliesToTheObjectiveFinishesWhenItArrives) {
    server.setVariant(engine::experiments::OBJECTIVE_FLYUPS_2, 2);
    // At this speed the flight outlasts the one second stepped below, which leaves time to see the
    // cells empty and no tile finished.
    setConfig("flyups/tileFlyupData", R"({"FlyupMovementData": {"Speed": 250, "FlyupLayer": "ForegroundLayer"}})");
    Json::Value level = describeLevel({"CAT", "NOT"});
    level["children"]["Objective"] =
        parseJson(R"({"position": [320, 1100], "components": {"GroupsComponent": {"Groups": ["ObjectiveHudGroup"]}}})");
    buildLevel(level);
    showLevel();
    waitForIdle();
    Recorder<SceneObject*> finished(root(), game::levelMessages::TILE_FINISHED_CLEARING);

    swipeCells({{0, 1}, {1, 1}, {2, 1}});
    stepSeconds(1.0f);
    EXPECT_THAT(rows(), ElementsAre("...", "NOT"));
    EXPECT_EQ(finished.count(), 0);

    waitForIdle();
    // One message for each letter of CAT, sent on arrival and not when the cell empties.
    EXPECT_EQ(finished.count(), 3);
    EXPECT_EQ(status().getNumberOfTilesCleared(), 3u);
}

}  // namespace
