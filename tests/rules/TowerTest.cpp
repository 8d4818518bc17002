/*
 * Checks how a tower level is lost and which power-ups the campaign's towers keep locked. The
 * first test plays three words on a small board whose columns rise by a row after a word, and
 * follows the warning, the loss and the event that reports it. The second finds towers by
 * following scene files from base to base, then starts each one to read its level record.
 */
#include <fstream>
#include <iterator>

#include "engine/globals/StateManager.h"
#include "game/configData/ConfigDataUtilities.h"
#include "game/configData/LevelMetaData.h"
#include "game/levelState/gameMode/TowerGameModeComponent.h"
#include "game/levelState/tiles/TowerOverflowWarningComponent.h"
#include "rules/RulesTest.h"
#include "support/Campaign.h"
#include "support/Folders.h"
#include "support/Json.h"

namespace game {
namespace {

using engine::globals;
using testing::Contains;
using testing::ElementsAre;

constexpr char LOST_DIALOG[] = "levelLostDialog";

/// A level whose columns fill up as the player clears words, and which is lost when one overflows.
using TowerTest = support::RulesTest;

TEST_F(TowerTest, AFullColumnIsWarnedAndThenOverflowsWithoutAnOffer) {
    refillWith("X");
    startLevel({".#.....", ".#.....", "X#CATXX", "X#PIGXX"}, R"({"TowerGameModeComponent": {
        "NumberOfTilesToClear": 99, "TilesMap": {
            "2,0": {"base": "objects/levels/tiles/letterTile", "components": {"LetterTileComponent": {"LetterOverride": "O"}}},
            "2,1": {"base": "objects/levels/tiles/letterTile", "components": {"LetterTileComponent": {"LetterOverride": "A"}}}}}})");
    const auto isWarned = [this](int y) { return tileComponent<TowerOverflowWarningComponent>(0, y).isWarning(); };

    playWord("CAT");
    // CAT's row has moved up with its gap, and a new row has come in at the bottom: the O is from
    // the map's "2,0", the X's from the refill. Column 0 now holds three tiles of four, so there
    // is no warning yet.
    EXPECT_THAT(rows(), ElementsAre(".#.....", "X#...XX", "X#PIGXX", "X#OXXXX"));
    EXPECT_FALSE(isWarned(0));
    stepSeconds(1.0f);
    EXPECT_EQ(tileAt(2, 0)->getWorldPosition(), pointOf({2, 0}));

    playWord("PIG");
    // The second new row fills column 0 from row 0 to row 3.
    EXPECT_TRUE(isWarned(0) && isWarned(3));
    EXPECT_FALSE(isLost());

    playWord("OX");
    EXPECT_EQ(currentState(), LOST_DIALOG);
    EXPECT_EQ(globals().getStateManager().getNumberOfStates(), 2u);
    EXPECT_EQ(progression().getNumberOfFailedAttemptsForLevel(LEVEL), 1u);
    // The words cleared 3 + 3 + 2 = 8 tiles of 99, a share of 0.08, with 91 left.
    EXPECT_THAT(levelStats(), Contains("fail/overflow/0.08=91"));
}

// A refill would fill the tower to its top, and the next word would lose the level.
TEST_F(TowerTest, TheCampaignsTowersLockThePowerUpsThatRefillTheBoard) {
    const auto baseOf = [](const std::string& scene) {
        std::ifstream file(support::buildFolder() / "resources/data/content" / (scene + ".json"));
        return support::parseJson(std::string(std::istreambuf_iterator<char>(file), {}))["base"].asString();
    };
    // The walk ends at the tower scene, or at an empty name when a scene has no base.
    const auto isTower = [&](std::string scene) {
        while (!scene.empty() && scene != "objects/levels/gameModes/towerLevel") scene = baseOf(scene);
        return !scene.empty();
    };
    int towers = 0;
    for (const auto& [number, level] : support::campaignLevels()) {
        if (!isTower(level)) continue;
        SCOPED_TRACE(level);
        ++towers;
        startLevelFile(level);
        ASSERT_TRUE(root().getComponent<TowerGameModeComponent>());
        const LevelMetaData& record = ConfigDataUtilities::getLevelMetaData(status().getCurrentLevelName());
        for (const char* const powerUp : {"HammerPowerUp", "TravelCompanionsPowerUp", "TwitterPowerUp"}) {
            EXPECT_TRUE(record.isPowerUpDisabled(powerUp)) << powerUp;
        }
    }
    // Without this the test would pass with no tower found.
    EXPECT_GT(towers, 0);
}

}  // namespace
}  // namespace game
