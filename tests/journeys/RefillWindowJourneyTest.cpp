#include <gmock/gmock.h>

#include <fstream>
#include <iterator>

#include "journeys/WindowJourney.h"
#include "stage/files/Files.h"
#include "support/Folders.h"
#include "support/Json.h"

using namespace support;
using testing::HasSubstr;
using testing::Not;

namespace {

constexpr int SIDE = 7;  ///< Of Kyoto's board with four cut corners.
/// The cells of the two side columns between the cut corners, which no tile reaches straight from above.
constexpr int CORNER_COLUMNS[] = {0, SIDE - 1};
constexpr int CORNER_ROWS[] = {2, 3, 4};

/// Where the upright window shows a cell of a board of 7 × 7: the middle, or the corner of the tile where its letter
/// does not reach.
constexpr WindowPoint middleOf(int x, int y) { return {80 + 80 * x, 878 - 80 * y}; }
constexpr WindowPoint faceOf(int x, int y) { return {middleOf(x, y).x - 25, middleOf(x, y).y - 25}; }

constexpr WindowPoint LETTERS_OF_CAT[] = {middleOf(2, 0), middleOf(3, 0), middleOf(4, 0)};
constexpr Sight BOARD{LETTERS_OF_CAT[2], {0, 0, 0}};  ///< The stem of the T.
constexpr stage::Color3 TILE_FACE{255, 247, 231};

/// Kyoto's level with its corners cut, as shipped, laid over the first level of Paris without its lesson: CAT in the
/// bottom row, and the side columns between the corners empty until the first drop.
void layCutCorners(const std::filesystem::path& data) {
    std::ifstream shippedFile(buildFolder() / "resources/data/content/states/levels/kyoto/24.json");
    const Json::Value shipped = parseJson(std::string(std::istreambuf_iterator<char>(shippedFile), {}));
    Json::Value board = shipped["components"]["GameboardComponent"];
    std::string grid = board["GridDefinition"].asString();
    for (const int x : CORNER_COLUMNS) {
        for (const int y : CORNER_ROWS) grid[x + SIDE * y] = '1';
    }
    board["GridDefinition"] = grid;
    board["TilesMap"] = parseJson(R"({
        "2,0": {"base": "objects/levels/tiles/letterTile", "components": {"LetterTileComponent": {"LetterOverride": "C"}}},
        "3,0": {"base": "objects/levels/tiles/letterTile", "components": {"LetterTileComponent": {"LetterOverride": "A"}}},
        "4,0": {"base": "objects/levels/tiles/letterTile", "components": {"LetterTileComponent": {"LetterOverride": "T"}}}})");

    Json::Value level = parseJson(R"({"base": "objects/levels/baseLevel", "components": {
        "BonusTileFormationComponent": {"IsEnabled": false},
        "LevelStatusManagerComponent": {"NumberOfMoves": 9, "MasteryLevels": [100, 2000, 3000], "TiltEnabled": false},
        "TileGameModeComponent": {"NumberOfTilesToClear": 99}}})");
    level["components"]["GameboardComponent"] = board;
    writeFile(data / "files/data/content/states/levels/paris/1.json", jsonText(level));
}

class RefillWindowJourneyTest : public WindowJourney {
protected:
    RefillWindowJourneyTest() : WindowJourney(SCREEN_SIDE, layCutCorners) {}

    void expectCornerColumns(bool filled) {
        for (const int x : CORNER_COLUMNS) {
            for (const int y : CORNER_ROWS) {
                SCOPED_TRACE("cell " + std::to_string(x) + "," + std::to_string(y));
                waitFor(faceOf(x, y), TILE_FACE, filled);
                if (HasFailure()) return;
            }
        }
    }
};

TEST_F(RefillWindowJourneyTest, AWordFillsTheColumnsBesideTheCutCorners) {
    waitFor(shipped::PLAY_ON_LANDING_PAGE, shipped::ORANGE_BUTTON);
    screen->click(shipped::PLAY_ON_LANDING_PAGE);
    waitFor(shipped::FIRST_LEVEL_ON_MAP, shipped::CORAL_NODE);
    screen->click(shipped::FIRST_LEVEL_ON_MAP);
    startLevel(BOARD);
    expectCornerColumns(false);
    look("cut-corners-before");

    screen->glide(LETTERS_OF_CAT);
    screen->release();
    expectCornerColumns(true);
    look("cut-corners-refilled");

    display.close(window);
    EXPECT_EQ(game.wait(), 0) << game.output();
    EXPECT_THAT(stage::files::readText(path("phone/lexiroam.log")).value(), Not(HasSubstr("\nE/")));
}

}  // namespace
