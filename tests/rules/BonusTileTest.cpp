#include <algorithm>
#include <cmath>
#include <functional>
#include <set>

#include "engine/components/rendering/LabelComponent.h"
#include "engine/components/rendering/SpriteComponent.h"
#include "engine/components/touch/KeyboardComponent.h"
#include "engine/components/utility/GroupsComponent.h"
#include "engine/globals/SceneFactory.h"
#include "engine/globals/StateManager.h"
#include "game/levelState/LevelNames.h"
#include "game/levelState/bonusTiles/BonusTileComponent.h"
#include "game/levelState/bonusTiles/BonusTileFormationComponent.h"
#include "game/levelState/finale/FinaleStates.h"
#include "game/levelState/gameboard/GridSpaceComponent.h"
#include "game/levelState/tiles/TileComponent.h"
#include "rules/RulesTest.h"
#include "stage/scene/Sprite.h"
#include "stage/skeleton/SkeletonNode.h"
#include "support/Json.h"

namespace game {
namespace {

using namespace testing;
using engine::globals;
using engine::SceneObject;
using support::Recorder;

class BonusTileTest : public support::RulesTest {
protected:
    static constexpr stage::Color3 COMBO_COLOR{255, 0, 255};

    BonusTileTest() {
        setConfig("gameboard/bonusTileData", R"({"BonusTileData": {"BonusLineInitialDelay": 0.2,
            "BonusLineDistanceDelay": 0.1, "BonusLettersDistanceDelay": 0.05, "BonusComboColor": [1, 0, 1]}})");
        refillWith("Z");
        defineTile('=', R"({"base": "objects/levels/tiles/blockerTile"})");
    }

    void defineBonus(char mark, const std::string& pattern, char letter) {
        defineTile(mark, R"({"base": "objects/levels/tiles/bonusTile)" + pattern +
                             R"(", "components": {"LetterTileComponent": {"LetterOverride": ")" + letter + R"("}}})");
    }

    /// The board with an 'x' on each tile that an explosion has marked.
    std::string marks() const {
        std::string picture;
        for (int y = board().getGridHeight() - 1; y >= 0; --y) {
            for (int x = 0; x < board().getGridWidth(); ++x) {
                const SceneObject* const tile = tileAt(x, y);
                picture += tile && engine::GroupsComponent::isMember(*tile, levelGroups::TILE_EXPLODING) ? 'x' : '.';
            }
            if (y > 0) picture += ' ';
        }
        return picture;
    }

    stage::Color3 tintAt(int x, int y) const {
        return tileComponent<TileComponent>(x, y)
            .getView()
            ->getComponent<engine::SpriteComponent>()
            ->getSprite()
            ->getColor();
    }

    /// The picture of each bonus beam that is shown in this frame, as a rectangle in the space that it maps to the
    /// world.
    struct BeamPicture {
        stage::Transform toWorld;
        stage::Rect rect;
    };

    std::vector<BeamPicture> beamsShown() const {
        std::vector<BeamPicture> beams;
        const std::function<void(stage::Node&)> collect = [&](stage::Node& node) {
            auto* const skeleton = dynamic_cast<stage::SkeletonNode*>(&node);
            if (skeleton && node.isVisible()) {
                for (const stage::Slot& slot : skeleton->getSkeleton().getSlots()) {
                    if (slot.data->name != "beam" || !slot.attachment || slot.color.a <= 0) continue;
                    beams.push_back({skeleton->getTransformToWorld() * slot.bone->toWorld * slot.attachment->toBone,
                                     slot.attachment->rect});
                }
            }
            for (const auto& child : node.getChildren()) collect(*child);
        };
        collect(*board().getOwner()->getSceneRoot());
        return beams;
    }

    /// The cells whose middles a bonus beam covers in this frame.
    std::vector<std::pair<int, int>> cellsUnderABeam() const {
        const std::vector<BeamPicture> beams = beamsShown();
        std::vector<std::pair<int, int>> cells;
        for (int x = 0; x < board().getGridWidth(); ++x) {
            for (int y = 0; y < board().getGridHeight(); ++y) {
                const GridSpaceComponent* const cell = board().getGridSpace(x, y);
                if (!cell) continue;
                const stage::Vec2 middle = cell->getOwner()->getWorldPosition();
                const bool isUnder = std::ranges::any_of(beams, [&](const BeamPicture& beam) {
                    return beam.rect.contains(beam.toWorld.inverse().apply(middle));
                });
                if (isUnder) cells.emplace_back(x, y);
            }
        }
        return cells;
    }

    void hold(const Path& path) {
        press(path.front().x, path.front().y);
        sweep({path.begin() + 1, path.end()});
        stepSeconds(0.3f);
    }
};

TEST_F(BonusTileTest, EachPatternMarksItsShapeAndALargerOneWhenCombined) {
    struct Case {
        const char* pattern;
        const char* alone;
        const char* combined;
    };
    // The word's own tiles are never marked, and the second bonus tile's column holds nothing else.
    const Case cases[] = {
        {"HorizontalLine", "..... ..... ...xx ..... .....", "..x.. ..x.. ...xx ..x.. ..x.."},
        {"VerticalLine", "..x.. ..x.. ..... ..x.. ..x..", "..x.. ..x.. ...xx ..x.. ..x.."},
        {"LeftDiagonalLine", "x.... .x... ..... ...x. ....x", "x...x .x.x. ..... .x.x. x...x"},
        {"RightDiagonalLine", "....x ...x. ..... .x... x....", "x...x .x.x. ..... .x.x. x...x"},
        {"Square", "..... .xxx. ...x. .xxx. .....", "..x.. .xxx. ...xx .xxx. ..x.."},
        {"LettersInWord", "...x. ..... ..... ....x .....", "xxxxx xxxxx ...xx xxxxx xxxxx"},
    };
    defineTile('c', R"({"base": "objects/levels/tiles/bonusTileVerticalLine", "components": {
        "BlockBonusPatternComponent": {}, "LetterTileComponent": {"LetterOverride": "C"}}})");
    for (const Case& test : cases) {
        SCOPED_TRACE(test.pattern);
        defineBonus('t', test.pattern, 'T');
        for (const bool isCombined : {false, true}) {
            startLevel({"XXXAX", "XXXXX", isCombined ? "cAtXX" : "CAtXX", "XXXXT", "XXXXX"});
            hold({{0, 2}, {1, 2}, {2, 2}});
            EXPECT_EQ(marks(), isCombined ? test.combined : test.alone);

            sweep({{1, 2}});
            step();
            EXPECT_EQ(marks(), "..... ..... ..... ..... .....") << "CA is no word";
            release();
        }
    }
}

TEST_F(BonusTileTest, ALineTurnsWithGravityEndsAtAHoleAndRipplesOutward) {
    defineBonus('h', "HorizontalLine", 'X');
    defineBonus('d', "RightDiagonalLine", 'X');
    startLevel({"CATXXXX", "XXXXXXX", "X#XhXXX", "XXXXdXX"});
    const auto patternOf = [this](int x, int y) {
        Path cells;
        for (const auto* cell : tileComponent<BonusTileComponent>(x, y).getExplodingTiles()) {
            cells.push_back({cell->getGridX(), cell->getGridY()});
        }
        return cells;
    };

    EXPECT_EQ(patternOf(3, 1), (Path{{2, 1}, {4, 1}, {5, 1}, {6, 1}}));
    EXPECT_FLOAT_EQ(tileComponent<TileComponent>(6, 1).getTileClearDelay(), 0.5f);
    EXPECT_EQ(patternOf(4, 0), (Path{{5, 1}, {6, 2}}));
    EXPECT_FLOAT_EQ(tileComponent<TileComponent>(6, 2).getTileClearDelay(), 0.2f + 0.1f * std::sqrt(8.0f));

    tilt(Direction::Right);
    EXPECT_THAT(patternOf(3, 1), UnorderedElementsAreArray(Path{{3, 0}, {3, 2}, {3, 3}}));
}

TEST_F(BonusTileTest, TheMetersTileClearsItsRowUpToABlockerAndSetsOffAnother) {
    defineBonus('v', "VerticalLine", 'X');
    startLevel({"PLANETX", "CAXXXXX", "JKXXXXX", "MONXXXX", "GNIvQ=W"},
               R"({"BonusTileFormationComponent": {"IsEnabled": true}})");
    playWord("PLANET");
    playAs("BLANKET", {{0, 1}, {1, 1}, {2, 1}, {2, 2}, {1, 2}, {1, 3}, {2, 3}});

    EXPECT_EQ(component<BonusTileFormationComponent>().getTilesToClearUntilNextBonusTile(), 7u);
    ASSERT_EQ(tileAt(2, 1)->getFileName(), levelPaths::BONUS_TILE_HORIZONTAL_LINE);
    EXPECT_EQ(letterAt(2, 1), 'T');

    // Clearing the tile below it brings it down beside the other bonus tile.
    write("CA", {{0, 0}, {1, 1}});
    playAs("HI", {{1, 0}, {2, 0}});
    ASSERT_THAT(rows().back(), "CATXQ*W");

    Recorder<> blockerHits(*tileAt(5, 0), levelMessages::TRIGGER);
    Recorder<> hitsBehindIt(*tileAt(6, 0), levelMessages::TRIGGER);
    const unsigned clearedBefore = status().getNumberOfTilesCleared();
    hold({{0, 0}, {1, 0}, {2, 0}});
    EXPECT_EQ(marks(), "...x... ...x... ...x... ...x... ...xxx.");
    EXPECT_EQ(tintAt(4, 0), COMBO_COLOR);
    EXPECT_EQ(tintAt(3, 4), COMBO_COLOR);
    screenshot("bonus-chain-warning");
    release();
    stepSeconds(0.2f);
    screenshot("bonus-chain-explosion");
    waitForIdle();

    EXPECT_EQ(status().getNumBonusTilesUsed(), 2u);
    EXPECT_EQ(status().getNumberOfTilesCleared() - clearedBefore, 9u);
    EXPECT_EQ(blockerHits.count(), 1);
    EXPECT_EQ(hitsBehindIt.count(), 0);
}

TEST_F(BonusTileTest, ATileThatNeedsTwoHitsExplodesOnlyAtTheSecond) {
    defineTile('t', R"({"base": "objects/levels/tiles/bonusTileHorizontalLine", "components": {
        "BonusTileComponent": {}, "ClearOnTriggerComponent": {"NumberOfUsesToClear": 2},
        "LetterTileComponent": {"LetterOverride": "T"}}})");
    startLevel({"DOGXX", "HIXXX", "CAtQQ"});
    hold({{0, 0}, {1, 0}, {2, 0}});
    EXPECT_THAT(marks(), Not(HasSubstr("x")));
    release();
    waitForIdle();
    EXPECT_EQ(rows().back(), "HITQQ");

    playWord("HIT");
    EXPECT_EQ(status().getNumBonusTilesUsed(), 1u);
    EXPECT_EQ(status().getNumberOfTilesCleared(), 7u);
}

TEST_F(BonusTileTest, ATileThatExplodedUnwarnedForgetsItsCellsInThePool) {
    const auto explodeNewTileAt = [this](int x, int y) {
        SceneObject* const tile = globals().getSceneFactory().createSceneObject(levelPaths::BONUS_TILE_HORIZONTAL_LINE);
        board().getGridSpace(x, y)->removeTileObject();
        board().getGridSpace(x, y)->addTileObject(tile);
        tile->getComponent<TileComponent>()->trigger();
        stepSeconds(1.5f);
        return tile;
    };
    startLevel({"CAT", "XXX", "QQQ"});
    const stage::Ref<SceneObject> first = explodeNewTileAt(0, 0);

    startLevel({"CAT", "XXX", "QQQ"});
    ASSERT_EQ(explodeNewTileAt(0, 1), first.get());
    EXPECT_THAT(rows(), ElementsAre("CAT", "...", "QQQ"));
}

/// A bonus tile's line pattern, and the board's cells, rows from the top, that its explosion is to clear.
struct LineCase {
    const char* pattern;
    const char* cleared;
};

// The beam is drawn as far as the line clears, on each side, and a gap stops both.
TEST_F(BonusTileTest, EachLinesBeamReachesAsFarAsItClearsAndAGapStopsIt) {
    const LineCase cases[] = {
        {"HorizontalLine", "....... ....... ....... ..x.xxx ....... ....... ......."},
        {"VerticalLine", "....... ....... ...x... ....... ...x... ...x... ...x..."},
        {"RightDiagonalLine", "....... ....... ....x.. ....... ..x.... .x..... x......"},
        {"LeftDiagonalLine", "....... ....... ..x.... ....... ....x.. .....x. ......x"},
    };
    for (const LineCase& test : cases) {
        SCOPED_TRACE(test.pattern);
        defineBonus('t', test.pattern, 'T');
        startLevel({"CATXDOG", "X#X#X#X", "XXXXXXX", "X#XtXXX", "XXXXXXX", "XXXXXXX", "XXXXXXX"});
        std::vector<std::unique_ptr<Recorder<>>> hits;
        for (int y = 6; y >= 0; --y) {
            for (int x = 0; x < 7; ++x) {
                hits.push_back(tileAt(x, y) ? std::make_unique<Recorder<>>(*tileAt(x, y), levelMessages::TRIGGER)
                                            : nullptr);
            }
        }

        tileComponent<TileComponent>(3, 3).trigger();
        std::set<std::pair<int, int>> underTheBeam;
        for (int frame = 0; frame < 40; ++frame) {
            step();
            for (const auto& cell : cellsUnderABeam()) underTheBeam.insert(cell);
            if (frame == 16) screenshot(std::string("bonus-beam-across-a-gap-") + test.pattern);
        }

        std::string cleared, beamed;
        for (int y = 6; y >= 0; --y) {
            for (int x = 0; x < 7; ++x) {
                const auto& hit = hits[static_cast<std::size_t>((6 - y) * 7 + x)];
                const bool isOrigin = x == 3 && y == 3;
                cleared += hit && hit->count() > 0 && !isOrigin ? 'x' : '.';
                beamed += underTheBeam.contains({x, y}) && !isOrigin ? 'x' : '.';
            }
            if (y > 0) cleared += ' ', beamed += ' ';
        }
        EXPECT_EQ(cleared, test.cleared);
        EXPECT_EQ(beamed, cleared);
        waitForIdle();
    }
}

// Combined with a second bonus tile in the word, a row tile clears a cross, and its beam runs each way as far as that
// way clears: to the blocking tile at the word's start, to both edges, and not at all into the gap below it.
TEST_F(BonusTileTest, ACrossBeamRunsEachWayAsFarAsItsLineClears) {
    defineBonus('t', "HorizontalLine", 'T');
    defineTile('c', R"({"base": "objects/levels/tiles/bonusTileVerticalLine", "components": {
        "BlockBonusPatternComponent": {}, "LetterTileComponent": {"LetterOverride": "C"}}})");
    startLevel({"XXXXXXX", "X#XXX#X", "XXXXXXX", "cAtXXXX", "XX#XXXX", "XXXXXXX", "XXXXXXX"});
    hold({{0, 3}, {1, 3}, {2, 3}});
    release();

    std::set<std::pair<int, int>> underTheBeam;
    for (int frame = 0; frame < 40; ++frame) {
        step();
        for (const auto& cell : cellsUnderABeam()) underTheBeam.insert(cell);
        if (frame == 16) screenshot("bonus-beam-cross-beside-a-gap");
    }
    std::string beamed;
    for (int y = 6; y >= 0; --y) {
        for (int x = 0; x < 7; ++x) beamed += underTheBeam.contains({x, y}) && !(x == 2 && y == 3) ? 'x' : '.';
        if (y > 0) beamed += ' ';
    }
    EXPECT_EQ(beamed, "..x.... ..x.... ..x.... xx.xxxx ....... ....... .......");
    waitForIdle();
}

// What a turn's bonus beams were drawn over, against what the turn cleared.
class BonusBeamTest : public BonusTileTest {
protected:
    static constexpr float CELL = 80.0f;

    /// Steps through a turn's explosions, noting each cell whose tile clears and each cell that a beam's middle covers,
    /// and where a beam's far end reaches beyond the middle of the last cleared cell on its way: it must stay in that
    /// cell, and reach no other cell, hole or frame.
    void watchTheTurn() {
        for (int frame = 0; frame < 40; ++frame) {
            step();
            noteClearing();
            for (const auto& cell : cellsUnderABeam()) mBeamed.insert(cell);
            for (const BeamPicture& beam : beamsShown()) noteOverreach(beam);
            if (frame == 16 && !mScreenshot.empty()) screenshot(mScreenshot);
        }
        waitForIdle();
    }

    /// The board from the top, 'x' on each cell of the set and 'o' on the exploding bonus tiles.
    std::string picture(const std::set<std::pair<int, int>>& cells) const {
        std::string drawn;
        for (int y = board().getGridHeight() - 1; y >= 0; --y) {
            for (int x = 0; x < board().getGridWidth(); ++x) {
                drawn += mOrigins.contains({x, y}) ? 'o' : cells.contains({x, y}) ? 'x' : '.';
            }
            if (y > 0) drawn += ' ';
        }
        return drawn;
    }

    std::set<std::pair<int, int>> mOrigins, mCleared, mBeamed;
    std::set<std::string> mOverreaches;
    std::string mScreenshot;

private:
    void noteClearing() {
        for (int x = 0; x < board().getGridWidth(); ++x) {
            for (int y = 0; y < board().getGridHeight(); ++y) {
                const SceneObject* const tile = tileAt(x, y);
                if (tile && tile->getComponent<TileComponent>()->isClearing()) mCleared.insert({x, y});
            }
        }
    }

    /// The cell, hole or frame at a point.
    std::string placeAt(stage::Vec2 point) const {
        const stage::Vec2 corner =
            board().getGridSpace(0, 0)->getOwner()->getWorldPosition() - stage::Vec2{CELL, CELL} / 2;
        const int x = static_cast<int>(std::floor((point.x - corner.x) / CELL));
        const int y = static_cast<int>(std::floor((point.y - corner.y) / CELL));
        if (x < 0 || y < 0 || x >= board().getGridWidth() || y >= board().getGridHeight()) return "frame";
        return std::to_string(x) + "," + std::to_string(y);
    }

    std::pair<int, int> cellAt(stage::Vec2 point) const {
        const std::string place = placeAt(point);
        const auto comma = place.find(',');
        return {std::stoi(place.substr(0, comma)), std::stoi(place.substr(comma + 1))};
    }

    void noteOverreach(const BeamPicture& beam) {
        const stage::Vec2 start = beam.toWorld.apply({beam.rect.minX(), beam.rect.center().y});
        const stage::Vec2 end = beam.toWorld.apply({beam.rect.maxX(), beam.rect.center().y});
        const stage::Vec2 way = (end - start).normalized();
        const stage::Vec2 across{-way.y, way.x};
        const auto origin = cellAt(start);
        mOrigins.insert(origin);

        const int stepX = static_cast<int>(std::lround(way.x * 1.4f));
        const int stepY = static_cast<int>(std::lround(way.y * 1.4f));
        int steps = 0;
        while (mCleared.contains({origin.first + (steps + 1) * stepX, origin.second + (steps + 1) * stepY})) ++steps;
        const float lastMiddle = static_cast<float>(steps) * CELL * std::hypot(stepX, stepY);
        const std::string lastCell =
            std::to_string(origin.first + steps * stepX) + "," + std::to_string(origin.second + steps * stepY);

        // A point a pixel in from each far corner, so that a beam that ends on a cell's edge stays in the cell.
        const stage::Vec2 farEdge = end - way;
        const float halfWidth = beam.toWorld.applyToOffset({0.0f, beam.rect.size.height}).length() / 2 - 1.0f;
        for (const stage::Vec2 point : {farEdge + across * halfWidth, farEdge - across * halfWidth}) {
            if ((point - start).dot(way) <= lastMiddle) continue;
            if (const std::string place = placeAt(point); place != lastCell) {
                mOverreaches.insert("from " + std::to_string(origin.first) + "," + std::to_string(origin.second) +
                                    " into " + place);
            }
        }
    }
};

// Each line's beam ends on the edge of the last cell that it clears: before a hole, before a shield that it only hits,
// and at the board's frame, straight or slanted.
TEST_F(BonusBeamTest, EachLinesBeamEndsOnTheEdgeOfTheLastCellThatItClears) {
    const LineCase cases[] = {
        {"HorizontalLine", "....... ....... ....... ..xoxx. ....... ....... ......."},
        {"VerticalLine", "...x... ...x... ...x... ...o... ...x... ....... ......."},
        {"RightDiagonalLine", "....... ....... ....x.. ...o... ..x.... .x..... x......"},
        {"LeftDiagonalLine", "....... ....... ..x.... ...o... ....x.. .....x. ......x"},
    };
    for (const LineCase& test : cases) {
        SCOPED_TRACE(test.pattern);
        defineBonus('t', test.pattern, 'T');
        startLevel({"CATXDOG", "X#XXX#X", "XXXXXXX", "X#XtXX=", "XXXXXXX", "XXX=XXX", "XXXXXXX"});
        mOrigins = {{3, 3}};
        mCleared.clear(), mBeamed.clear(), mOverreaches.clear();
        mScreenshot = std::string("bonus-beam-ends-") + test.pattern;

        tileComponent<TileComponent>(3, 3).trigger();
        watchTheTurn();
        EXPECT_EQ(picture(mCleared), test.cleared);
        EXPECT_EQ(picture(mBeamed), test.cleared);
        EXPECT_THAT(mOverreaches, IsEmpty());
    }
}

// LENS through a column tile that stands on a shield and a slanted tile: both are combined, so the column tile clears
// its column and its row, and the slanted one both slants. Each beam runs where its tile clears, and none over the
// shield, which stays.
TEST_F(BonusBeamTest, AWordThroughTwoKindsOfBonusTileDrawsTheBeamsOfWhatItClears) {
    defineBonus('e', "VerticalLine", 'E');
    defineBonus('n', "LeftDiagonalLine", 'N');
    startLevel({"XXXXXXX", "XXXXXXX", "XLenSXX", "XX=XXXX", "XXXXXXX", "XXXXXXX", "XXXXXXX"});
    mOrigins = {{2, 4}, {3, 4}};
    mScreenshot = "bonus-beam-lens";
    hold({{1, 4}, {2, 4}, {3, 4}, {4, 4}});
    release();
    watchTheTurn();

    const char* const cleared = ".xx..x. ..x.x.. xxooxxx ....x.. .....x. ......x .......";
    EXPECT_EQ(picture(mCleared), cleared);
    EXPECT_EQ(picture(mBeamed), cleared);
    EXPECT_THAT(mOverreaches, IsEmpty());
}

class FinaleTest : public BonusTileTest {
protected:
    static constexpr char WON_DIALOG[] = "levelWonDialog";
    static constexpr unsigned POINTS_FOR_CAT = 93;
    static constexpr unsigned POINTS_FOR_A_FIREWORK = 250;

    void winWithCat(const Rows& rows, int spareMoves, const std::string& levelName = LEVEL) {
        buildLevel(describeLevel(rows, R"({"TileGameModeComponent": {"NumberOfTilesToClear": 3},
            "LevelStatusManagerComponent": {"NumberOfMoves": )" +
                                           std::to_string(spareMoves + 1) + "}}"),
                   levelName);
        showLevel();
        waitForBoard();
        playWord("CAT");
        ASSERT_TRUE(isWon());
    }

    std::string movesShown() const {
        const SceneObject* const label =
            component<engine::GroupsManagerComponent>().getGroup("RemainingMoves")->front();
        return label->getComponent<engine::LabelComponent>()->getString();
    }

    void expectOneWonDialog() {
        waitForState(WON_DIALOG);
        stepSeconds(2.0f);
        EXPECT_EQ(globals().getStateManager().getNumberOfStates(), 2u);
        EXPECT_TRUE(engine::KeyboardComponent::getAllInputKeysEnable());
    }
};

TEST_F(FinaleTest, ALoneFireworkEndsTheLevelOnceInEveryCity) {
    for (const std::string city : {"paris", "cairo", "kyoto"}) {
        winWithCat({"XXXXXXX", "DOGXXXX", "CATXXXX"}, 1, "states/levels/" + city + "/1");
        pushScene("{}");
        stepSeconds(0.7f);
        EXPECT_FALSE(engine::KeyboardComponent::getAllInputKeysEnable());
        EXPECT_EQ(globals().getStateManager().getNumberOfStates(), 1u) << "what covered the level is closed";
        screenshot("finale-" + city);

        expectOneWonDialog();
        EXPECT_EQ(status().getScore(), POINTS_FOR_CAT + POINTS_FOR_A_FIREWORK);
        EXPECT_EQ(movesShown(), "0");
        EXPECT_EQ(status().getNumberOfMovesRemaining(), 1u);
    }
}

TEST_F(FinaleTest, BonusTilesThatAreLeftExplodeForAHundredATile) {
    defineBonus('h', "HorizontalLine", 'X');
    defineBonus('v', "VerticalLine", 'X');
    winWithCat({"CATX", "DOGX", "hXXv"}, 0);
    expectOneWonDialog();

    EXPECT_EQ(status().getNumBonusTilesUsed(), 2u);
    EXPECT_EQ(status().getScore(), POINTS_FOR_CAT + 6 * 101);
    EXPECT_THAT(rows(), Each(Not(HasSubstr("."))));
}

TEST_F(FinaleTest, ALettersTileWithNoWordTakesTheTilesOfItsOwnLetter) {
    defineBonus('l', "LettersInWord", 'Q');
    winWithCat({"CATQ", "DOGQ", "XXQl"}, 0);
    expectOneWonDialog();

    EXPECT_EQ(status().getNumBonusTilesUsed(), 1u);
    EXPECT_EQ(status().getScore(), POINTS_FOR_CAT + 4 * 101);
    EXPECT_EQ(rows().back().substr(0, 2), "XX");
}

TEST_F(FinaleTest, ABonusTileOutOfSightOrWithHitsToSpareIsLeftStanding) {
    defineBonus('h', "HorizontalLine", 'X');
    defineTile('t', R"({"base": "objects/levels/tiles/bonusTileVerticalLine", "components": {
        "BonusTileComponent": {}, "ClearOnTriggerComponent": {"NumberOfUsesToClear": 2},
        "LetterTileComponent": {"LetterOverride": "X"}}})");
    // The window is eight rows high, and the row just above it still counts as in sight.
    winWithCat(
        {"XXXXhXX", "XXXXXXX", "XXXXXXX", "XXXXXXX", "XXXXXXX", "XXXXXXX", "XXXXtXX", "XXXXXXX", "XXXXXXX", "CATXXXX"},
        0);
    expectOneWonDialog();

    EXPECT_EQ(status().getNumBonusTilesUsed(), 0u);
    EXPECT_EQ(status().getScore(), POINTS_FOR_CAT);
}

TEST_F(FinaleTest, EveryFireworkLandsThoughLaterOnesOvertakeItButThereIsOneAtMostForEachTile) {
    setContent("objects/levels/finale/fireworks", R"({"components": {"FireworksComponent": {"Speed": 200}}})");
    winWithCat({"CAT", "DOG", "XXX", "XXX"}, 14);
    expectOneWonDialog();

    EXPECT_EQ(status().getScore(), POINTS_FOR_CAT + 12 * POINTS_FOR_A_FIREWORK);
    EXPECT_EQ(movesShown(), "2");
}

TEST_F(FinaleTest, WithNoLetterTileLeftThereIsNothingToWaitFor) {
    winWithCat({"DOG", "CAT"}, 3);
    for (GridSpaceComponent* const gridSpace : board().getAllGridSpaces()) gridSpace->removeTileObject();
    expectOneWonDialog();
    EXPECT_EQ(status().getScore(), POINTS_FOR_CAT);
}

TEST_F(FinaleTest, LeavingInTheMiddleGivesTheInputBack) {
    winWithCat(Rows(6, "CATXDOG"), 12);
    stepSeconds(2.7f);
    screenshot("finale-launch");
    stepSeconds(1.9f);
    screenshot("finale-fireworks");

    globals().getStateManager().popAllStates();
    pushScene("{}");
    stepSeconds(2.0f);
    EXPECT_TRUE(engine::KeyboardComponent::getAllInputKeysEnable());
    EXPECT_EQ(globals().getStateManager().getNumberOfStates(), 1u);
}

}  // namespace
}  // namespace game
