/*
 * Runs whole levels through their opening, their turns and their end, and checks the board's
 * geometry along the way. Most tests build a level, let it reach idle, act by touch or tilt, and
 * then compare cells, screen points or the order of signals. A Chronicle gathers those signals as
 * names in one list, so it has to be connected after the level is built and before the events of
 * interest. Tests of the opening therefore call buildLevel() and showLevel() apart, while the
 * others use startLevel(). The last test leaves out the round timings of BoardTest and takes
 * screenshots as it plays.
 */
#include "board/BoardTest.h"
#include "engine/components/utility/GroupsComponent.h"
#include "engine/globals/Globals.h"
#include "engine/globals/StateManager.h"
#include "game/levelState/LevelNames.h"
#include "game/levelState/LevelStatusManagerComponent.h"
#include "game/levelState/gameboard/GameboardRotateComponent.h"
#include "game/levelState/gameboard/WordFormationComponent.h"
#include "game/utilities/GameboardUtilities.h"
#include "support/Json.h"
#include "support/Stage.h"

namespace {

using namespace support;
using namespace testing;
using engine::SceneObject;
using game::Direction;
using game::GameboardUtilities;

/// Notes the order in which signals fire.
class Chronicle {
public:
    // The signal keeps a pointer to the new witness, which writes the given name into the list
    // whenever the signal fires.
    template <typename... Args>
    void follow(const engine::SignalDispatcher<Args...>& signal, std::string name) {
        signal.template connect<&Witness::note>(&mWitnesses.emplace_back(events, std::move(name)));
    }

    // Here the message itself serves as the name of the event.
    void follow(engine::MessageReceiver& receiver, const std::string& message) {
        receiver.registerMessage<&Witness::note>(message, &mWitnesses.emplace_back(events, message));
    }

    // Declared before the witnesses that refer to it, so it outlives them. Tests may clear it to
    // look at a later stretch alone.
    std::vector<std::string> events;

private:
    // Holds a reference to the list of its Chronicle, so a Chronicle must stay where it was made:
    // a copy's witnesses would still write into the first list.
    struct Witness : virtual engine::Liveness {
        Witness(std::vector<std::string>& events, std::string name) : events(events), name(std::move(name)) {}
        void note() { events.push_back(name); }

        std::vector<std::string>& events;
        std::string name;
    };

    // A deque, since growing at the end leaves its elements in place. A vector would move them and
    // break the pointers that the signals hold.
    std::deque<Witness> mWitnesses;
};

class GameboardTest : public BoardTest {
protected:
    // Connects to the board of the current level, so a test that starts another level has to call
    // it again.
    void followBoard() {
        chronicle.follow(board().getGameboardInitializedSignal(), "initialized");
        chronicle.follow(board().getInitialAnimationEndedSignal(), "fallen in");
        chronicle.follow(board().getCameraPanEndedSignal(), "panned");
        chronicle.follow(board().getHazardAnimationEndedSignal(), "hazards shown");
        chronicle.follow(board().getExitIdleStateSignal(), "busy");
        chronicle.follow(board().getPreTilesTriggeredSignal(), "triggering");
        chronicle.follow(board().getPostTilesTriggeredSignal(), "triggered");
        chronicle.follow(board().getPostTileDropSignal(), "dropped");
        chronicle.follow(board().getGameboardChangedSignal(), "changed");
        chronicle.follow(board().getEnterIdleStateSignal(), "idle");
    }

    /// A letter tile that belongs to a group.
    void defineMember(char mark, const std::string& group) {
        defineTile(mark,
                   R"({"base": "objects/levels/tiles/letterTile", "components": {"GroupsComponent": {"Groups": [")" +
                       group + R"("]}}})");
    }

    // The cell at the lower left of the window that takes touches. The call also reports the far
    // corner, which is dropped here.
    Cell cameraOrigin() const {
        Cell origin;
        Cell farCorner;
        board().getInteractibleGridDimensions(origin.x, origin.y, farCorner.x, farCorner.y);
        return origin;
    }

    // A null grid space becomes NOWHERE, so a missing neighbour can be compared like any other
    // answer.
    Cell cellOf(const game::GridSpaceComponent* gridSpace) const {
        return gridSpace ? Cell{gridSpace->getGridX(), gridSpace->getGridY()} : NOWHERE;
    }

    static constexpr Cell NOWHERE{-1, -1};
    Chronicle chronicle;
};

TEST(GameboardUtilitiesTest, DirectionsAreJudgedInTheGravityFrame) {
    // Up is the direction against gravity, as a step on the grid whose y grows upwards. With
    // gravity Left, up is therefore (1,0) and right is (0,-1). The two rotations undo each other:
    // 90 + 270 is a full turn.
    const struct {
        Direction gravity;
        Cell up, right;
        float rotation, inverseRotation;
    } frames[] = {
        {Direction::Down, {0, 1}, {1, 0}, 0, 0},
        {Direction::Up, {0, -1}, {-1, 0}, 180, 180},
        {Direction::Left, {1, 0}, {0, -1}, 90, 270},
        {Direction::Right, {-1, 0}, {0, 1}, 270, 90},
    };
    for (const auto& frame : frames) {
        SCOPED_TRACE(static_cast<int>(frame.gravity));
        const auto stepOf = [&](Direction direction) {
            Cell step;
            GameboardUtilities::getCoordinateDeltaInDirectionWithGravity(step.x, step.y, direction, frame.gravity);
            return step;
        };
        EXPECT_EQ(stepOf(Direction::Up), frame.up);
        EXPECT_EQ(stepOf(Direction::Right), frame.right);
        EXPECT_EQ(stepOf(Direction::None), Cell{});
        for (int eighths = 0; eighths < game::NUMBER_OF_DIRECTIONS; ++eighths) {
            const Direction direction = turned(Direction::Up, eighths);
            const Cell step = stepOf(direction);
            // Stretching x by three shows that the signs decide and not the angle: with gravity
            // Down the diagonal (1,1) becomes (3,1), which is nearer to Right and must still be
            // read as the diagonal.
            EXPECT_EQ(
                GameboardUtilities::directionBetweenGridCoordinatesWithGravity(0, 0, 3 * step.x, step.y, frame.gravity),
                direction);
        }
        EXPECT_EQ(GameboardUtilities::getRotationDegreesByGravity(frame.gravity), frame.rotation);
        EXPECT_EQ(GameboardUtilities::getInverseRotationDegreesByGravity(frame.gravity), frame.inverseRotation);
    }
}

TEST_F(GameboardTest, ALevelOpensInOrderAndTakesNoTouchUntilItIsIdle) {
    buildLevel(describeLevel(Rows(8, "???????")));
    // A board that is built but not shown already counts as idle, so the loop below makes sense
    // only after showLevel().
    EXPECT_TRUE(board().isIdle());
    followBoard();
    showLevel();

    // Seven by eight cells of 80 with a margin of 10 all round give 580 by 660. The middle of the
    // first cell is 10 + 40 in from the corner (30,168), which is (80,218).
    EXPECT_EQ(board().getGameboardClippingRect(), (stage::Rect{{30, 168}, {580, 660}}));
    EXPECT_THAT(pointOf({0, 0}), IsNear({80, 218}));
    while (!board().isIdle()) {
        press(3, 0);
        // Touches let time pass, so the board may become idle during the press itself, and a
        // selection is then allowed.
        if (!board().isIdle()) ASSERT_EQ(selectedLetters(), "");
        release();
    }
    EXPECT_THAT(chronicle.events,
                ElementsAre("initialized", "busy", "fallen in", "panned", "hazards shown", "changed", "idle"));
    EXPECT_THAT(rows(), Each(MatchesRegex("[A-Z]{7}")));

    press(3, 0);
    EXPECT_THAT(selectedLetters(), SizeIs(1));
}

TEST_F(GameboardTest, TheLayoutReadsFromTheBottomRowAndTheMapsOverruleIt) {
    // The rows are four wide, so the first four digits describe the bottom row and the last two
    // begin the top one. Cells past the end of the definition get letters. The entries for (1,0)
    // and (2,0) replace what their digits say with a fixed tile and an empty cell, so two holes
    // remain and six of the eight places are cells.
    startLevel({"????", "????"}, R"({"GameboardInformationComponent": {"IsEnabled": false}, "GameboardComponent": {
        "GridDefinition": "222102",
        "TilesMap": {"1,0": {"base": "objects/levels/tiles/baseTile"}},
        "GridSpacesMap": {"2,0": {"base": "objects/levels/defaultGridSpace"}}}})");
    EXPECT_THAT(rows(), ElementsAre(MatchesRegex("[A-Z]#[A-Z][A-Z]"), "#*.."));
    EXPECT_THAT(board().getAllGridSpaces(), SizeIs(6));
    // The list is read as pairs of x and y; the 7 without a partner does not disturb the pair
    // before it.
    EXPECT_EQ(cellOf(board().getGridSpaces({3, 1, 7}).at(0)), (Cell{3, 1}));
}

TEST_F(GameboardTest, BadContentNamesWhatIsMissing) {
    startLevel({"A#T"}, WITHOUT_WORD_SEARCH);
    // A death test runs the statement in a child process, so the test goes on after it. The place
    // asked for is the hole between A and T.
    EXPECT_DEATH(board().getGridSpaces({1, 0}), "No grid space at coordinates x:1 y:0");
    EXPECT_DEATH(pushScene(R"({"components": {"GameboardComponent": {}}})"), "Must have LevelStatusComponent in scene");
}

TEST_F(GameboardTest, AGapIsCrossedOnlyInTheDirectionThatItsLastHoleAllows) {
    startLevel({"AB", "#C", "#D", "EF"}, R"({"GameboardInformationComponent": {"IsEnabled": false},
        "GameboardComponent": {"FallThroughMap": {"0,1": 1}}})");
    // On the way down from y 3 the last hole is y 1, which is flagged, and it does not matter that
    // y 2 is not. On the way up from y 0 the last hole is y 2, so there is no neighbour.
    EXPECT_EQ(cellOf(board().getAdjacentGridSpaceWithGaps(0, 3, Direction::Down)), (Cell{0, 0}));
    EXPECT_EQ(cellOf(board().getAdjacentGridSpaceWithGaps(0, 0, Direction::Up)), NOWHERE);
    EXPECT_EQ(cellOf(board().getAdjacentGridSpaceWithGaps(0, 0, Direction::Right)), (Cell{1, 0}));
    EXPECT_EQ(board().getNumGridSpacesToOffGridSpace(0, 3, Direction::Up), 3);
}

TEST_F(GameboardTest, TheCameraShowsAtMostSevenByEightAndStaysOnTheGrid) {
    // The window for touches stays at seven by eight although nine columns are visible.
    startLevel(Rows(12, "??????????"), R"({"GameboardComponent": {"VisibleWidth": 9, "CameraStartingX": 2}})");
    EXPECT_THAT(board().getInteractableGridSpaces(), SizeIs(7 * 8));
    EXPECT_THAT(board().getVisibleGridSpaces(), SizeIs(9 * 9));
    // Column 2 stands where column 0 does in an unmoved view, so column 1 lies left of the window
    // and the press below selects nothing.
    EXPECT_THAT(pointOf({2, 0}), IsNear({80, 218}));
    press(1, 0);
    EXPECT_EQ(selectedLetters(), "");
    release();

    // On 10 by 12 cells the origin can be at most (10 - 7, 12 - 8) = (3,4), which is where the far
    // corner ends up. Around (5,6) it is (5 - 3, 6 - 4) = (2,2), with four rows below the centre
    // and three above.
    const std::pair<Cell, Cell> originsByCenter[] = {{{0, 0}, {0, 0}}, {{9, 11}, {3, 4}}, {{5, 6}, {2, 2}}};
    for (const auto& [center, origin] : originsByCenter) {
        board().centerCameraOn(center.x, center.y, 0.0f);
        EXPECT_EQ(cameraOrigin(), origin);
        EXPECT_THAT(pointOf(origin), IsNear({80, 218}));
    }
    tilt(Direction::Up);
    board().centerCameraOn(5, 6, 0.0f);
    // With gravity Up the four rows lie above the centre instead, so the origin is 6 - 3 = 3.
    EXPECT_EQ(cameraOrigin(), (Cell{2, 3})) << "an even window leaves more room on the side where tiles fall to";
}

TEST_F(GameboardTest, AWordClearsInOrderScoresAndIsRefilledFromTheDropBag) {
    setConfig("gameboard/tileScoreData",
              R"({"TileScoreData": {"LetterScoreGrouping": ["A"], "TileScoreValues": [1]}})");
    refillWith("Z");
    startLevel({"DOGS", "PINE", "CATX"});
    followBoard();
    chronicle.follow(component<game::WordFormationComponent>().getPreValidWordPlayedSignal(), "valid");
    chronicle.follow(root(), game::levelMessages::TRIGGER_COMPLETE);
    Recorder<SceneObject*> clears(root(), game::levelMessages::TILE_STARTED_CLEARING);
    // Taken before the swipe, since these tiles will be gone from their cells when the order is
    // compared.
    const std::vector word{tileAt(0, 0), tileAt(1, 0), tileAt(2, 0)};

    swipeCells({{0, 0}, {1, 0}, {2, 0}});
    EXPECT_EQ(clears.count(), 0);
    // Clears are 0.1 s apart, and the first comes right after the swipe. Looking at 0.05, 0.15 and
    // 0.25 s falls midway between them, where a small shift in time cannot change the count.
    for (int cleared = 1; cleared <= 3; ++cleared) {
        stepSeconds(0.05f);
        EXPECT_EQ(clears.count(), cleared);
        stepSeconds(0.05f);
    }
    waitForIdle();

    EXPECT_EQ(clears.calls(), word);
    EXPECT_THAT(playedWords(), ElementsAre("CAT"));
    // The list starts with the word and has no "initialized", because the board was connected only
    // after the opening.
    EXPECT_THAT(chronicle.events, ElementsAre("valid", "busy", "triggering", "TriggerComplete", "triggered", "dropped",
                                              "changed", "idle"));
    EXPECT_EQ(status().getScore(), 93u);
    EXPECT_EQ(status().getNumberOfMovesElapsed(), 1u);
    // Three columns sink by one row and get a Z on top, while the fourth keeps S, E and X.
    EXPECT_THAT(rows(), ElementsAre("ZZZS", "DOGE", "PINX"));
    EXPECT_THAT(misplacedTiles(), IsEmpty());
}

TEST_F(GameboardTest, TheOpeningPanTravelsToTheMarkedTileAndCanBeSkipped) {
    defineMember('s', Board::PanCameraState::PANNING_START_POSITION_GROUP);
    defineMember('e', Board::PanCameraState::PANNING_END_POSITION_GROUP);
    Rows shaft(20, "???????");
    // The first string is the top row, so the pan goes up from y 0 to y 19. The camera stops at
    // origin 20 - 8 = 12, as it may not leave the grid.
    shaft.front() = "???e???";
    shaft.back() = "???s???";
    const std::string skipButton = "objects/effects/skipPanningButton";

    for (const bool skips : {false, true}) {
        buildLevel(describeLevel(shaft));
        showLevel();
        // An origin of 2 means that the pan is under way but far from its end, so being idle 0.3 s
        // later can only come from the skip.
        ASSERT_TRUE(stepUntil([&] { return cameraOrigin().y == 2; }));
        if (skips) tap(skipButton);
        stepSeconds(0.3f);
        EXPECT_EQ(board().isIdle(), skips);

        waitForIdle();
        stepSeconds(0.3f);
        EXPECT_EQ(find(skipButton), nullptr);
        // A skipped pan must end at the same place as a full one, not where it was broken off.
        EXPECT_THAT(pointOf({0, 12}), IsNear({80, 218}, 0.1f));
        press(0, 12);
        EXPECT_THAT(selectedLetters(), SizeIs(1));
        release();
    }
}

TEST_F(GameboardTest, TheOpeningWaitsForHazardsThatIntroduceThemselves) {
    defineMember('h', Board::HazardAnimationState::HAZARD_ANIMATION_GROUP);
    buildLevel(describeLevel({"CATh"}));
    showLevel();
    // Four seconds are well past the start of the tile fall at 2.3 s, so it is the group that
    // holds the board back.
    EXPECT_FALSE(stepUntil([&] { return board().isIdle(); }, 4.0f));
    tileComponent<engine::GroupsComponent>(3, 0).leaveAllGroups();
    // Checked without a step: the last hazard to leave the group must itself let the opening
    // finish.
    EXPECT_TRUE(board().isIdle());
}

TEST_F(GameboardTest, WordsAreSearchedAgainWhenOnlyTheCameraHasMoved) {
    defineMember('t', Board::MoveCameraState::MOVE_CAMERA_GROUP);
    Rows shaft(12, "???????");
    shaft.front() = "???t???";
    startLevel(shaft);
    followBoard();

    tilt(Direction::Left);
    // The marked tile is in the top row, y 11. Centring on it would give 11 - 4 = 7, but twelve
    // rows allow no more than 12 - 8 = 4.
    EXPECT_EQ(cameraOrigin(), (Cell{0, 4}));
    // The grid is full, so no tile can have fallen; the move of the camera alone has to cause the
    // signal.
    EXPECT_THAT(chronicle.events, Contains("changed"));

    // The camera has already arrived, so the second tilt moves neither tiles nor window, and the
    // drop ends without a change.
    chronicle.events.clear();
    tilt(Direction::Right);
    EXPECT_THAT(chronicle.events, AllOf(Contains("dropped"), Not(Contains("changed"))));
}

TEST_F(GameboardTest, LeavingInTheMiddleOfATurnEndsIt) {
    // Two moments of the same turn: between two clears, and after the last tile of the word has
    // begun to clear.
    for (const float seconds : {0.1f, 0.5f}) {
        startLevel({"DOG", "PIN", "CAT"}, R"({"TileGameModeComponent": {"NumberOfTilesToClear": 1}})");
        swipeCells({{0, 0}, {1, 0}, {2, 0}});
        stepSeconds(seconds);
        ASSERT_FALSE(board().isIdle());
        // Connected only now, so an empty list means that leaving the level sets off none of the
        // remaining stages.
        followBoard();

        engine::globals().getStateManager().popAllStates();
        step();
        EXPECT_THAT(chronicle.events, IsEmpty());
    }
}

TEST_F(GameboardTest, ObjectsFollowACellAndTheGravity) {
    Json::Value level = describeLevel(Rows(10, "???????"), R"({"GameboardRotateComponent": {}})");
    // The raw string needs a delimiter of its own because the triggers contain a bracket followed
    // by a quote, which would end a plain one.
    level["children"] = parseJson(R"json({
        "Pinned": {"components": {"AnchorToGameboardGridComponent": {"GridX": 1, "GridY": 3, "OffsetX": 5.0}}},
        "Placed": {"components": {"AnchorToGameboardGridComponent": {"GridY": 3, "AnchorContinuously": false}}},
        "Late": {"components": {"GravityRotationComponent": {"DisableAutomaticRotation": true, "RotateTime": 0.0,
            "GravityChangedTriggers": ["WaitRandom(1.0, 1.0)", "RotateToGravity()"]}}}})json");
    buildLevel(level);
    showLevel();
    waitForIdle();

    // "Placed" names no column and stands in column 0. Its point is noted before the camera moves,
    // since pointOf() answers for the current view.
    const stage::Vec2 firstPlace = pointOf({0, 3});
    board().moveCameraOriginTo(0, 2, 0.0f);
    // The anchors need a step to take up the new view.
    step();
    EXPECT_THAT(get("Pinned").getWorldPosition(), IsNear(pointOf({1, 3}) + stage::Vec2{5, 0}));
    EXPECT_THAT(get("Placed").getWorldPosition(), IsNear(firstPlace));

    component<game::GameboardRotateComponent>().onRotateRightTapped(nullptr);
    EXPECT_EQ(board().getGravity(), Direction::Right);
    // Both bounds of the wait are 1.0, so it lasts exactly a second: nothing has turned at 0.9 s,
    // and at 1.1 s the turn is complete because its own duration is zero. The 270 degrees are
    // those of gravity Right.
    stepSeconds(0.9f);
    EXPECT_EQ(get("Late").getRotation(), 0.0f);
    stepSeconds(0.2f);
    EXPECT_EQ(get("Late").getRotation(), 270.0f);
}

// Built on LevelTest directly, so the tile timings of the game apply and not the round ones of
// BoardTest.
TEST_F(LevelTest, TheShippedBoardIsPlayedThroughAWordADropATiltAndAShuffle) {
    refillWith("QZX");
    Json::Value level =
        describeLevel({"#?????#", "???????", "???????", "???N???", "?PLAE??", "?????T?", "???????", "#?????#"});
    buildLevel(level);
    showLevel();
    stepSeconds(2.4f);
    screenshot("board-1-opening");
    waitForIdle();
    stepSeconds(0.5f);

    // A spot on the tile away from its middle, remembered while the tile is unselected.
    const stage::Vec2 face = pointOf({2, 3}) + stage::Vec2{-26, 20};
    const stage::Color4 plain = colorAt(face);
    press(1, 3);
    // From P at (1,3) the path runs through L, A and N, then diagonally to E and again to T.
    sweep({{2, 3}, {3, 3}, {3, 4}, {4, 3}, {5, 2}});
    step(6);
    screenshot("board-2-swipe");
    EXPECT_THAT(colorAt(face), Not(LooksLike(plain.rgb(), 20))) << "a selected tile must stand out";

    release();
    stepSeconds(0.27f);
    screenshot("board-3-clear");
    ASSERT_TRUE(stepUntil([&] { return board().isInState<game::GameboardComponent::DropTilesState>(); }));
    stepSeconds(0.1f);
    screenshot("board-4-drop");
    waitForIdle();
    stepSeconds(1.0f);
    EXPECT_THAT(playedWords(), ElementsAre("PLANET"));
    // Column 3 lost both A and N, so the tile in its top row is a new one.
    EXPECT_THAT(colorAt(pointOf({3, 7}) + stage::Vec2{-26, 20}), LooksLike(plain.rgb())) << "a new tile must look new";

    tilt(Direction::Left);
    stepSeconds(0.4f);
    screenshot("board-5-tilt");

    const Rows before = rows();
    board().queueState<game::GameboardComponent::ShuffleBoardState>();
    stepSeconds(0.8f);
    screenshot("board-6-announcement");
    // Waits for the letters to change instead of for a fixed time, so the picture shows the
    // shuffle itself.
    ASSERT_TRUE(stepUntil([&] { return rows() != before; }));
    screenshot("board-7-shuffle");
}

}  // namespace
