#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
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
#include "stage/files/Files.h"
#include "stage/scene/Sprite.h"
#include "stage/skeleton/SkeletonNode.h"
#include "support/Folders.h"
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

/// A cell's grid coordinates, or a step between cells.
using GridPoint = std::pair<int, int>;

// What a turn's bonus beams were drawn over, against what the turn cleared.
class BonusBeamTest : public BonusTileTest {
protected:
    /// A board whose middle tile, at 3,3, is a bonus tile of the case's pattern, with a hole, a shield and the frame
    /// on its lines.
    void startTheLineBoard(const LineCase& test) {
        defineBonus('t', test.pattern, 'T');
        startLevel({"CATXDOG", "X#XXX#X", "XXXXXXX", "X#XtXX=", "XXXXXXX", "XXX=XXX", "XXXXXXX"});
        forgetTheTurn();
        mOrigins = {{3, 3}};
    }

    /// Once the turn is over, its tiles cleared the cells of `cleared`, its beams ran over those and no other, and
    /// each beam ended on the edge of its last cell.
    void expectTheTurnToClear(const std::string& cleared) {
        watchTheTurn();
        EXPECT_EQ(picture(mCleared), cleared);
        EXPECT_EQ(picture(mBeamed), cleared);
        EXPECT_THAT(mFaults, IsEmpty());
    }

    /// Steps through a turn's explosions, noting each cell whose tile clears, each cell that a beam's middle covers,
    /// and each way that a beam takes from its tile. A beam must end on the edge of the last cell that it clears that
    /// way: its far corners stay in that cell in every frame, reaching no other cell, hole or frame, and at its
    /// fullest they touch the cell's edge.
    void watchTheTurn() {
        for (int frame = 0; frame < 40; ++frame) {
            step();
            noteClearing();
            for (const auto& cell : cellsUnderABeam()) mBeamed.insert(cell);
            for (const BeamPicture& beam : beamsShown()) noteEnd(beam);
            if (frame == 16 && !mScreenshot.empty()) screenshot(mScreenshot);
        }
        waitForIdle();
        judgeTheEnds();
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

    void forgetTheTurn() { mOrigins.clear(), mCleared.clear(), mBeamed.clear(), mEnds.clear(), mFaults.clear(); }

    std::set<GridPoint> mOrigins, mCleared, mBeamed;
    std::set<std::string> mFaults;
    std::string mScreenshot;

private:
    /// A pixel either way.
    static constexpr float TOLERANCE = 1.0f;

    /// Where a beam's far corners stood in one frame, on its way from a tile.
    struct End {
        GridPoint origin;
        GridPoint step;
        stage::Vec2 corners[2];
    };

    void noteClearing() {
        for (int x = 0; x < board().getGridWidth(); ++x) {
            for (int y = 0; y < board().getGridHeight(); ++y) {
                const SceneObject* const tile = tileAt(x, y);
                if (tile && tile->getComponent<TileComponent>()->isClearing()) mCleared.insert({x, y});
            }
        }
    }

    /// A cell's side, in the world.
    float cellSize() const {
        const auto& cells = board().getAllGridSpaces();
        for (const GridSpaceComponent* const a : cells) {
            for (const GridSpaceComponent* const b : cells) {
                if (a->getGridY() != b->getGridY() || a->getGridX() == b->getGridX()) continue;
                const float apart = b->getOwner()->getWorldPosition().x - a->getOwner()->getWorldPosition().x;
                return std::abs(apart / static_cast<float>(b->getGridX() - a->getGridX()));
            }
        }
        throw std::runtime_error("No row of the board has two cells");
    }

    /// In the world, whether the cell is a hole or not, or lies beyond the board.
    stage::Vec2 middleOf(GridPoint cell) const {
        const GridSpaceComponent* const any = board().getAllGridSpaces().front();
        const stage::Vec2 offset{static_cast<float>(cell.first - any->getGridX()),
                                 static_cast<float>(cell.second - any->getGridY())};
        return any->getOwner()->getWorldPosition() + offset * cellSize();
    }

    GridPoint cellAt(stage::Vec2 point) const {
        const stage::Vec2 fromFirst = (point - middleOf({0, 0})) / cellSize();
        return {static_cast<int>(std::lround(fromFirst.x)), static_cast<int>(std::lround(fromFirst.y))};
    }

    /// The cell, hole or frame at a point.
    std::string placeAt(stage::Vec2 point) const {
        const auto [x, y] = cellAt(point);
        if (!board().isWithinGrid(x, y)) return "the frame";
        return (board().getGridSpace(x, y) ? "" : "the hole ") + nameOf({x, y});
    }

    static std::string nameOf(GridPoint cell) { return std::to_string(cell.first) + "," + std::to_string(cell.second); }

    static std::string nameOfWay(GridPoint step) {
        static const std::map<GridPoint, const char*> names = {
            {{0, 1}, "up"},    {{1, 1}, "up and right"},    {{1, 0}, "right"}, {{1, -1}, "down and right"},
            {{0, -1}, "down"}, {{-1, -1}, "down and left"}, {{-1, 0}, "left"}, {{-1, 1}, "up and left"}};
        const auto found = names.find(step);
        return found != names.end() ? found->second : "nowhere";
    }

    void noteEnd(const BeamPicture& beam) {
        const stage::Rect& rect = beam.rect;
        const stage::Vec2 start = beam.toWorld.apply({rect.minX(), rect.center().y});
        const stage::Vec2 way = (beam.toWorld.apply({rect.maxX(), rect.center().y}) - start).normalized();
        const GridPoint origin = cellAt(start);
        mOrigins.insert(origin);
        mEnds.push_back(
            {origin,
             {static_cast<int>(std::lround(way.x * 1.4f)), static_cast<int>(std::lround(way.y * 1.4f))},
             {beam.toWorld.apply({rect.maxX(), rect.minY()}), beam.toWorld.apply({rect.maxX(), rect.maxY()})}});
    }

    /// The last cell that the turn cleared on a way from a tile, or the tile's own when it cleared none.
    GridPoint lastClearedFrom(GridPoint origin, GridPoint step) const {
        GridPoint cell = origin;
        while (mCleared.contains({cell.first + step.first, cell.second + step.second})) {
            cell = {cell.first + step.first, cell.second + step.second};
        }
        return cell;
    }

    void judgeTheEnds() {
        const float halfCell = cellSize() / 2;
        std::map<std::pair<GridPoint, GridPoint>, float> fullest;
        for (const End& end : mEnds) {
            const std::string beam = "the beam from " + nameOf(end.origin) + " " + nameOfWay(end.step);
            const GridPoint last = lastClearedFrom(end.origin, end.step);
            if (last == end.origin) {
                mFaults.insert(beam + " clears nothing");
                continue;
            }
            // How far each corner lies from the last cell's middle, along the axes that the beam crosses. A corner
            // that has passed the middle must lie in the cell.
            float& reach = fullest.try_emplace({end.origin, end.step}, -halfCell).first->second;
            const stage::Vec2 way =
                stage::Vec2{static_cast<float>(end.step.first), static_cast<float>(end.step.second)};
            for (const stage::Vec2 corner : end.corners) {
                const stage::Vec2 out = corner - middleOf(last);
                const bool isPastTheMiddle = out.dot(way) > 0.0f;
                if (isPastTheMiddle && std::max(std::abs(out.x), std::abs(out.y)) > halfCell + TOLERANCE) {
                    mFaults.insert(beam + " reaches past " + nameOf(last) + " into " + placeAt(corner));
                }
                if (end.step.first != 0) reach = std::max(reach, out.x * way.x);
                if (end.step.second != 0) reach = std::max(reach, out.y * way.y);
            }
        }
        for (const auto& [beam, reach] : fullest) {
            if (reach >= halfCell - TOLERANCE) continue;
            const GridPoint last = lastClearedFrom(beam.first, beam.second);
            mFaults.insert("the beam from " + nameOf(beam.first) + " " + nameOfWay(beam.second) + " stops " +
                           std::to_string(std::lround(halfCell - reach)) + " short of the edge of " + nameOf(last));
        }
    }

    std::vector<End> mEnds;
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
        startTheLineBoard(test);
        mScreenshot = std::string("bonus-beam-ends-") + test.pattern;

        tileComponent<TileComponent>(3, 3).trigger();
        expectTheTurnToClear(test.cleared);
    }
}

// A bonus tile hit while it still falls into its cell, as the finale's fireworks and a chain can hit one, clears its
// cell's line, and its beam runs along that line rather than through where the tile is in its fall.
TEST_F(BonusBeamTest, ABeamOfATileThatIsStillFallingRunsAlongItsCellsLine) {
    constexpr float ON_ITS_WAY = 0.4f;  ///< Of a cell above its own, less than half, so that it is still its cell's.
    const LineCase cases[] = {
        {"HorizontalLine", "....... ....... ....... ..xoxx. ....... ....... ......."},
        {"RightDiagonalLine", "....... ....... ....x.. ...o... ..x.... .x..... x......"},
    };
    for (const LineCase& test : cases) {
        SCOPED_TRACE(test.pattern);
        startTheLineBoard(test);

        auto& tile = tileComponent<TileComponent>(3, 3);
        const stage::Vec2 above = board().getGridSpace(3, 4)->getOwner()->getPosition() -
                                  board().getGridSpace(3, 3)->getOwner()->getPosition();
        tile.getOwner()->setPosition(tile.getOwner()->getPosition() + above * ON_ITS_WAY);
        tile.trigger();
        expectTheTurnToClear(test.cleared);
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
    EXPECT_THAT(mFaults, IsEmpty());
}

/// The board of a shipped level, rows from the top: a hole where it has one and a letter tile on each of its cells,
/// which spell CAT along each row, so that the board has words and is not shuffled.
struct BoardShape {
    std::string level;
    support::Level::Rows rows;
    int cameraX = 0;
    int cameraY = 0;
};

std::vector<BoardShape> shippedBoardShapes() {
    const std::filesystem::path levels = support::buildFolder() / "resources/data/content/states/levels";
    std::vector<BoardShape> shapes;
    for (const auto& file : std::filesystem::recursive_directory_iterator(levels)) {
        if (file.path().extension() != ".json") continue;
        const Json::Value level = support::parseJson(stage::files::readText(file.path().string()).value());
        const Json::Value& board = level["components"]["GameboardComponent"];
        const int width = board["TotalWidth"].asInt();
        const int height = board["TotalHeight"].asInt();
        const std::string grid = board["GridDefinition"].asString();
        BoardShape shape{std::filesystem::path(file.path()).lexically_relative(levels).replace_extension(),
                         support::Level::Rows(height), board["CameraStartingX"].asInt(),
                         board["CameraStartingY"].asInt()};
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                shape.rows[static_cast<std::size_t>(height - 1 - y)] += "CAT"[x % 3];
                const auto index = static_cast<std::size_t>(x + y * width);
                const bool isHole = index < grid.size() && grid[index] == '2' &&
                                    !board["GridSpacesMap"].isMember(std::to_string(x) + "," + std::to_string(y));
                if (isHole) shape.rows[static_cast<std::size_t>(height - 1 - y)][static_cast<std::size_t>(x)] = '#';
            }
        }
        shapes.push_back(std::move(shape));
    }
    std::ranges::sort(shapes, {}, &BoardShape::level);
    return shapes;
}

/// Where a bonus tile of a line stands in the middle of each stretch of two cells or more along that line, with a
/// letter tile on every other cell, and the picture of what they clear together, as `BonusBeamTest::picture` draws it.
struct Stretches {
    support::Level::Rows rows;
    std::vector<GridPoint> origins;
    std::string cleared;
};

/// Only the cells in the camera's window can be played, so a line stops at its edge too.
Stretches stretchesOf(const BoardShape& shape, GridPoint step) {
    constexpr int VISIBLE_WIDTH = 7;
    constexpr int VISIBLE_HEIGHT = 8;
    const int height = static_cast<int>(shape.rows.size());
    const int width = static_cast<int>(shape.rows.front().size());
    const auto mark = [&](Stretches& stretches, int x, int y) -> char& {
        return stretches.rows[static_cast<std::size_t>(height - 1 - y)][static_cast<std::size_t>(x)];
    };
    const auto isPlayable = [&](int x, int y) {
        return x >= shape.cameraX && x < shape.cameraX + VISIBLE_WIDTH && x < width && y >= shape.cameraY &&
               y < shape.cameraY + VISIBLE_HEIGHT && y < height &&
               shape.rows[static_cast<std::size_t>(height - 1 - y)][static_cast<std::size_t>(x)] != '#';
    };

    Stretches stretches{shape.rows, {}, {}};
    Stretches picture{support::Level::Rows(height, std::string(width, '.')), {}, {}};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (!isPlayable(x, y) || isPlayable(x - step.first, y - step.second)) continue;
            std::vector<GridPoint> cells;
            for (int along = 0; isPlayable(x + along * step.first, y + along * step.second); ++along) {
                cells.emplace_back(x + along * step.first, y + along * step.second);
            }
            if (cells.size() < 2) continue;
            const auto origin = cells[cells.size() / 2];
            stretches.origins.push_back(origin);
            mark(stretches, origin.first, origin.second) = 't';
            for (const auto& [cellX, cellY] : cells) mark(picture, cellX, cellY) = 'x';
            mark(picture, origin.first, origin.second) = 'o';
        }
    }
    for (const std::string& row : picture.rows) stretches.cleared += (stretches.cleared.empty() ? "" : " ") + row;
    return stretches;
}

class ShippedBoardBeamTest : public BonusBeamTest, public WithParamInterface<BoardShape> {};

// On every shipped board, the bonus tiles of one line explode together, one in the middle of each stretch of cells
// along that line: every beam, each of the eight ways, must end on the edge of the last cell of its stretch.
TEST_P(ShippedBoardBeamTest, EveryBeamEndsOnTheEdgeOfTheLastCellThatItClears) {
    const BoardShape& shape = GetParam();
    struct Line {
        const char* pattern;
        GridPoint step;
    };
    for (const Line& line : {Line{"HorizontalLine", {1, 0}}, Line{"VerticalLine", {0, 1}},
                             Line{"RightDiagonalLine", {1, 1}}, Line{"LeftDiagonalLine", {-1, 1}}}) {
        SCOPED_TRACE(line.pattern);
        const Stretches stretches = stretchesOf(shape, line.step);
        defineBonus('t', line.pattern, 'T');
        startLevel(stretches.rows, R"({"GameboardComponent": {"CameraStartingX": )" + std::to_string(shape.cameraX) +
                                       R"(, "CameraStartingY": )" + std::to_string(shape.cameraY) + "}}");
        forgetTheTurn();
        mOrigins = {stretches.origins.begin(), stretches.origins.end()};
        mScreenshot = "bonus-beams-" + shape.level.substr(0, shape.level.find('/')) + "-" +
                      shape.level.substr(shape.level.find('/') + 1) + "-" + line.pattern;

        for (const auto& [x, y] : stretches.origins) tileComponent<TileComponent>(x, y).trigger();
        watchTheTurn();
        EXPECT_EQ(picture(mCleared), stretches.cleared);
        EXPECT_EQ(picture(mBeamed), stretches.cleared);
        EXPECT_THAT(mFaults, IsEmpty());
    }
}

void PrintTo(const BoardShape& shape, std::ostream* out) { *out << shape.level; }

std::string nameOfShape(const TestParamInfo<BoardShape>& info) {
    std::string name = info.param.level;
    name[name.find('/')] = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, ShippedBoardBeamTest, ValuesIn(shippedBoardShapes()), nameOfShape);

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
