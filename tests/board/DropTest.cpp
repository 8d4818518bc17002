/*
 * Plays drops, tilts and pushes on small boards and compares the outcome with a picture. A level
 * is drawn as text with the top row first: '#' is a hole, '.' an empty cell and 'x' the fixed
 * tile, which rows() reports as '*'. Cells are addressed from the bottom left, so the last string
 * is y 0. Which cell holds a tile and where that tile is drawn are separate matters, so rows() is
 * often followed by misplacedTiles().
 */
#include "board/BoardTest.h"
#include "engine/components/utility/GroupsComponent.h"
#include "engine/globals/Globals.h"
#include "engine/globals/SceneFactory.h"
#include "game/levelState/LevelNames.h"
#include "game/levelState/tiles/LetterTileComponent.h"
#include "game/utilities/GameboardUtilities.h"

namespace {

using namespace support;
using namespace testing;
using engine::SceneObject;

class DropTest : public BoardTest {
protected:
    /// The picture after a quarter turn clockwise, which takes down to left.
    static Rows turnedClockwise(const Rows& picture) {
        // Column x of the picture becomes row x, read from the bottom up, so {"A", "."} turns into
        // {".A"}. The picture needs a first row, and no other row may be longer than it.
        Rows turned(picture.front().size());
        for (auto row = picture.rbegin(); row != picture.rend(); ++row) {
            for (std::size_t x = 0; x < row->size(); ++x) turned[x] += (*row)[x];
        }
        return turned;
    }

    // The tile stands in no cell yet; a successful pushTile() gives it one.
    SceneObject* newTile(char letter) {
        SceneObject* const tile = engine::globals().getSceneFactory().createSceneObject(game::levelPaths::LETTER_TILE);
        tile->getComponent<game::LetterTileComponent>()->setLetter(letter, false);
        return tile;
    }
};

TEST_F(DropTest, TilesFallTheSameWayUnderEveryGravity) {
    struct Case {
        const char* name;
        bool spawns;
        Rows before;
        Rows after;
    };
    // In the last case (1,1) lies under a hole and is filled from (2,2). For (0,1) the cells above
    // and diagonally above are holes, so it stays empty, and (0,0) must take from (1,1) instead of
    // waiting for it.
    const Case cases[] = {
        {"a column closes its gaps", false, {"A", ".", "B", "."}, {".", ".", "A", "B"}},
        {"new tiles fill the top", true, {"A.", "..", ".B"}, {"ZZ", "ZZ", "AB"}},
        {"a hole blocks", true, {"A", "#", "."}, {"A", "#", "."}},
        {"a hole at the top lets nothing in", true, {"#", "."}, {"#", "."}},
        {"a tile slides under a fixed one", false, {"Ax", "B."}, {".*", "BA"}},
        {"also from the other side", true, {"xA", ".B"}, {"*Z", "AB"}},
        {"and round a hole", false, {"A#", "B."}, {".#", "BA"}},
        {"straight down beats sliding", false, {"Ax", ".."}, {".*", "A."}},
        {"a cell waits for the tile above it", false, {"C.", ".A", ".B"}, {"..", ".A", "CB"}},
        {"a sealed cell stays empty", true, {"xxx", "A.B"}, {"***", "A.B"}},
        {"a cell under a sealed one takes from the side", true, {"##.", "...", "..."}, {"##Z", ".ZZ", "ZZZ"}},
    };
    refillWith("Z");
    for (const Case& test : cases) {
        Rows before = test.before;
        Rows after = test.after;
        // The order matters: the pictures make one clockwise quarter turn per round, and gravity
        // has to turn with them from Down to Left, Up and Right.
        for (const Direction gravity : {Direction::Down, Direction::Left, Direction::Up, Direction::Right}) {
            // The inner parentheses make a std::string first; two plain character pointers cannot
            // be added.
            SCOPED_TRACE(test.name + (", gravity " + std::to_string(static_cast<int>(gravity))));
            startLevel(before, WITHOUT_WORD_SEARCH);
            board().setGravityDirection(game::GameboardUtilities::getOrientationForGravity(gravity));
            drop(test.spawns);
            EXPECT_EQ(rows(), after);
            EXPECT_THAT(misplacedTiles(), IsEmpty());
            before = turnedClockwise(before);
            after = turnedClockwise(after);
        }
    }
}

TEST_F(DropTest, AFlaggedHoleLetsTilesThroughUnderItsGravityOnly) {
    refillWith("Z");
    const char* const flags = R"({"GameboardInformationComponent": {"IsEnabled": false},
        "GameboardComponent": {"FallThroughMap": {"0,1": 1, "0,3": 1}}})";
    // The flagged holes are y 1 and y 3. A falls from y 2 through the first to y 0, and the new Z
    // comes in through the one at the top.
    startLevel({"#", "A", "#", "."}, flags);
    drop(true);
    EXPECT_THAT(rows(), ElementsAre("#", "Z", "#", "A"));
    EXPECT_THAT(misplacedTiles(), IsEmpty());

    // With gravity Up the same hole at y 1 blocks, so A stays at y 0 although y 2 is free.
    startLevel({"#", ".", "#", "A"}, flags);
    tilt(Direction::Up);
    EXPECT_THAT(rows(), ElementsAre("#", ".", "#", "A"));
}

TEST_F(DropTest, ACellUnderAFixedTileTakesFromEitherSideInTurn) {
    startLevel({"AxB", "A.B"}, WITHOUT_WORD_SEARCH);
    std::string taken;
    for (int turn = 0; turn < 2; ++turn) {
        drop(true);
        taken += letterAt(1, 0);
        // Emptying the cell again makes the next drop fill it from the other side.
        board().getGridSpace(1, 0)->removeTileObject();
    }
    // Which side goes first is left open; only the change of sides is required.
    EXPECT_THAT(taken, AnyOf("AB", "BA"));
}

TEST_F(DropTest, TilesSetOffOneAfterAnotherAndFallWithoutPausing) {
    startLevel({"C", "B", "A", ".", "."}, WITHOUT_WORD_SEARCH);
    // Fetched before the drop, because tileAt() looks tiles up by cell and they are about to
    // change cells.
    std::vector tiles{tileAt(0, 2), tileAt(0, 3), tileAt(0, 4)};
    Recorder drops(board().getPostTileDropSignal());
    board().queueState<Board::DropTilesState>(false);

    // Two cells at 0.1 s each, and the last tile starts two cascade steps of 0.05 s late.
    stepSeconds(0.15f);
    // After 0.15 s the lowest tile has half a cell left, which is 40 when cells are 80 apart. The
    // others follow at 120: one cell plus the 40 that a tile covers in a cascade step of 0.05 s.
    EXPECT_NEAR(tiles[0]->getPositionY(), 40, 14);
    EXPECT_NEAR(tiles[1]->getPositionY() - tiles[0]->getPositionY(), 120, 1);
    EXPECT_NEAR(tiles[2]->getPositionY() - tiles[1]->getPositionY(), 120, 1);
    // The whole drop lasts 0.2 + 2 * 0.05 = 0.3 s, so it is still running at 0.27 s and over at
    // 0.34 s.
    stepSeconds(0.12f);
    EXPECT_EQ(drops.count(), 0);
    stepSeconds(0.07f);
    EXPECT_EQ(drops.count(), 1);
}

TEST_F(DropTest, ATiltDuringADropFollowsItAndLeavesEveryTileInItsCell) {
    startLevel({"AB.", "C..", "..."}, WITHOUT_WORD_SEARCH);
    board().queueState<Board::DropTilesState>(false);
    step(3);
    tilt(Direction::Right);
    // The first drop ends before the tilt counts: C lands on (0,0), A on (0,1) and B on (1,0), and
    // then the rows move right. Had the tilt started from the opening layout, A and B would share
    // the top row.
    EXPECT_THAT(rows(), ElementsAre(MatchesRegex("[A-Z]{3}"), MatchesRegex("[A-Z]{2}A"), MatchesRegex("[A-Z]CB")));
    EXPECT_THAT(misplacedTiles(), IsEmpty());
}

TEST_F(DropTest, ADropWaitsForTilesThatAreChanging) {
    startLevel({"CAT"});
    tileComponent<engine::GroupsComponent>(0, 0).joinGroup(game::levelGroups::TILE_UPDATING);
    board().queueState<Board::DropTilesState>(true);
    EXPECT_FALSE(stepUntil([&] { return board().isIdle(); }, 1.0f));
    tileComponent<engine::GroupsComponent>(0, 0).leaveGroup(game::levelGroups::TILE_UPDATING);
    // No step lies in between, so leaving the group must itself let the drop go on.
    EXPECT_TRUE(board().isIdle());
}

TEST_F(DropTest, APushShiftsTheRunUpToTheFirstGapOrChangesNothing) {
    startLevel({"DCx.", ".BA#", "AABA", "BAAA"}, WITHOUT_WORD_SEARCH);
    // Column 1 is full to the top, column 2 ends at the fixed tile, and the gap in column 3 lies
    // beyond a hole, so none of them can give way.
    for (int x = 1; x < 4; ++x) EXPECT_FALSE(board().pushTile(newTile('N'), board().getGridSpace(x, 0), Direction::Up));

    SceneObject* const tile = newTile('N');
    ASSERT_TRUE(board().pushTile(tile, board().getGridSpace(0, 0), Direction::Up));
    // pushTile() makes room and assigns the cell, but putting the tile into it is left to the
    // caller.
    game::TileComponent::gridSpaceOf(tile)->addTileObject(tile);
    // Starting away from its place shows that the tile is also brought to the middle of its cell.
    tile->setPositionY(tile->getPositionY() - 100);
    stepSeconds(0.2f);

    EXPECT_THAT(rows(), ElementsAre("DC*.", "ABA#", "BABA", "NAAA"));
    EXPECT_THAT(misplacedTiles(), IsEmpty());
}

TEST_F(DropTest, MovingASelectedTileAbandonsTheWholeSwipe) {
    startLevel({"CAT", ".##"});
    press(0, 1);
    sweep({{1, 1}, {2, 1}});
    // Only C has an empty cell below it. A and T stand over holes and stay put, yet they must lose
    // their selection too.
    const std::vector swiped{&tile(0, 1), &tile(1, 1), &tile(2, 1)};

    drop(false);
    release();
    EXPECT_THAT(swiped, Each(Property(&game::TileComponent::isSelected, false)));
    EXPECT_THAT(playedWords(), IsEmpty());
    EXPECT_THAT(misplacedTiles(), IsEmpty());
}

}  // namespace
