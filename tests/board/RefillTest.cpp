#include <fstream>
#include <iterator>
#include <sstream>

#include "board/BoardTest.h"
#include "game/levelState/gameMode/TowerGameModeComponent.h"
#include "game/levelState/golfTiles/GoalTileComponent.h"
#include "game/levelState/hazards/BlockBonusPatternComponent.h"
#include "game/utilities/GameboardUtilities.h"
#include "support/Campaign.h"
#include "support/Folders.h"
#include "support/Json.h"

namespace {

using namespace support;
using engine::SceneObject;
using game::GridSpaceComponent;

Json::Value shippedScene(const std::string& scene) {
    std::ifstream file(buildFolder() / "resources/data/content" / (scene + ".json"));
    return parseJson(std::string(std::istreambuf_iterator<char>(file), {}));
}

/// Whether the board turns with the device, as the level, or the first base that it derives from that says, says.
bool allowsTilting(std::string scene) {
    for (; !scene.empty(); scene = shippedScene(scene)["base"].asString()) {
        const Json::Value& flag = shippedScene(scene)["components"]["LevelStatusManagerComponent"]["TiltEnabled"];
        if (flag.isBool()) return flag.asBool();
    }
    return true;
}

std::vector<std::string> shippedLevels() {
    std::vector<std::string> levels;
    for (const auto& [number, level] : campaignLevels()) levels.push_back(level);
    return levels;
}

/// Each shipped level, with every tile that a turn can take away gone, in one column or all at once, refills every
/// cell under each gravity that it allows.
class RefillTest : public BoardTest, public testing::WithParamInterface<std::string> {
protected:
    /// Shields and goals stay whatever is played. A golf token goes with the rest, so that it cannot reach a goal and
    /// end the level.
    static bool lasts(const SceneObject& tile) {
        return tile.getComponent<game::BlockBonusPatternComponent>() || tile.getComponent<game::GoalTileComponent>();
    }

    void clear(const Board::GridSpaces& cells) {
        for (GridSpaceComponent* const cell : cells) {
            if (cell->getTileObject() && !lasts(*cell->getTileObject())) cell->removeTileObject();
        }
    }

    /// Columns while tiles fall up or down, rows while they fall sideways.
    int lineOf(const GridSpaceComponent& cell) const {
        return game::isVertical(board().getGravity()) ? cell.getGridX() : cell.getGridY();
    }

    Board::GridSpaces line(int index) const {
        Board::GridSpaces cells;
        for (GridSpaceComponent* const cell : board().getAllGridSpaces()) {
            if (lineOf(*cell) == index) cells.push_back(cell);
        }
        return cells;
    }

    std::string emptyCells() const {
        std::ostringstream empty;
        for (const GridSpaceComponent* const cell : board().getAllGridSpaces()) {
            if (!cell->getTileObject()) empty << " " << cell->generateCoordString();
        }
        return empty.str();
    }

    /// Fails once for each gravity, since a cell that stays empty stays so through the clears that follow.
    bool isRefilled(const std::string& cleared) {
        static constexpr const char* GRAVITY_NAMES[] = {"up", "", "right", "", "down", "", "left"};
        drop(true);
        const std::string empty = emptyCells();
        EXPECT_EQ(empty, "") << GetParam() << ", falling " << GRAVITY_NAMES[static_cast<int>(board().getGravity())]
                             << ", after clearing " << cleared;
        return empty.empty();
    }
};

TEST_P(RefillTest, EveryCellTakesATileAfterAnyClear) {
    startLevelFile(GetParam());
    // A tower grows from below and keeps its top empty.
    if (root().getComponent<game::TowerGameModeComponent>()) GTEST_SKIP() << "a tower";

    std::vector<Direction> gravities{Direction::Down};
    if (allowsTilting(GetParam()))
        gravities.insert(gravities.end(), {Direction::Left, Direction::Up, Direction::Right});
    for (const Direction gravity : gravities) {
        board().setGravityDirection(game::GameboardUtilities::getOrientationForGravity(gravity));
        clear(board().getAllGridSpaces());
        if (!isRefilled("every tile")) continue;

        const bool isVertical = game::isVertical(gravity);
        for (int index = 0; index < (isVertical ? board().getGridWidth() : board().getGridHeight()); ++index) {
            clear(line(index));
            if (!isRefilled((isVertical ? "column " : "row ") + std::to_string(index))) break;
        }
    }
}

std::string nameOf(const testing::TestParamInfo<std::string>& info) {
    std::string name = info.param.substr(info.param.find("levels/") + 7);
    name[name.find('/')] = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, RefillTest, testing::ValuesIn(shippedLevels()), nameOf);

}  // namespace
