#include <chrono>
#include <string>

#include "engine/components/rendering/LabelComponent.h"
#include "engine/componentsCore/SceneObject.h"
#include "game/globals/GameGlobals.h"
#include "game/globals/ItemManager.h"
#include "game/levelState/LevelStatusManagerComponent.h"
#include "game/levelState/bonusTiles/BonusTileFormationComponent.h"
#include "game/levelState/powerUps/PowerUpManagerComponent.h"
#include "game/levelState/tutorial/TutorialComponent.h"
#include "support/LevelTest.h"
#include "support/Player.h"

namespace game {
namespace {

using namespace std::chrono_literals;

constexpr char SONGBIRD[] = "items/powerUps/TwitterPowerUp";
constexpr char COMPANIONS[] = "items/powerUps/TravelCompanionsPowerUp";

class PowerUpLessonTest : public support::LevelTest {
protected:
    static ItemManager& items() { return gameGlobals().getItemManager(); }

    void finishLesson(const std::string& level) {
        startLevelFile("states/levels/" + level);
        while (!component<TutorialComponent>().isTutorialOver()) ASSERT_TRUE(player.takeTurn());
    }

    void tapButton(std::string_view name) {
        skip(600ms);
        tap(name);
        step(2);
    }

    support::Player player{*this};
};

TEST_F(PowerUpLessonTest, TheSongbirdLessonLendsOneBirdForThatLevelOnly) {
    finishLesson("kyoto/24");
    ASSERT_EQ(items().getQuantityWithTemporaryItems(SONGBIRD), 1u);
    const auto& meter = component<BonusTileFormationComponent>();
    const unsigned toGo = meter.getTilesToClearUntilNextBonusTile();

    tapButton("SongbirdButton");
    tapButton("ConfirmPowerUp");
    ASSERT_TRUE(stepUntil([&] { return !component<PowerUpManagerComponent>().getLatestActivePowerUp(); }));
    EXPECT_LT(meter.getTilesToClearUntilNextBonusTile(), toGo);
    EXPECT_EQ(items().getQuantityWithTemporaryItems(SONGBIRD), 0u);

    startLevelFile("states/levels/kyoto/24");
    EXPECT_FALSE(player.findTutorialStep());
    EXPECT_EQ(items().getQuantityWithTemporaryItems(SONGBIRD), 0u);
}

TEST_F(PowerUpLessonTest, ABirdLentAndNotSpentIsGoneFromTheButtonOnARestart) {
    finishLesson("kyoto/24");
    ASSERT_EQ(items().getQuantityWithTemporaryItems(SONGBIRD), 1u);

    startLevelFile("states/levels/kyoto/24");
    step(2);
    EXPECT_EQ(items().getQuantityWithTemporaryItems(SONGBIRD), 0u);
    EXPECT_EQ(get<engine::SceneObject>("SongbirdCount").getComponent<engine::LabelComponent>()->getString(), "+");
}

TEST_F(PowerUpLessonTest, TheCompanionsLessonGivesOneToChooseBeforeALaterLevel) {
    finishLesson("kyoto/22");
    EXPECT_EQ(items().getQuantity(COMPANIONS), 1u);

    startLevelFile("states/levels/kyoto/22");
    EXPECT_FALSE(player.findTutorialStep());
    EXPECT_EQ(items().getQuantity(COMPANIONS), 1u);
}

TEST_F(PowerUpLessonTest, TheSwapAndInspirationLessonsUseTheOneTheyLendAndNoneOfTheirOwn) {
    boot();
    for (const std::string powerUp : {"SwapTilesPowerUp", "InspirationPowerUp"}) {
        items().setQuantity("items/powerUps/" + powerUp, 2, "test");
    }
    finishLesson("cairo/13");
    EXPECT_EQ(status().getNumPowerUpUses("SwapTilesPowerUp"), 1u);
    EXPECT_EQ(rows().back().substr(0, 3), "DOG") << "the O and the D trade places";

    finishLesson("cairo/15");
    EXPECT_EQ(status().getNumPowerUpUses("InspirationPowerUp"), 1u);
    for (const std::string powerUp : {"SwapTilesPowerUp", "InspirationPowerUp"}) {
        EXPECT_EQ(items().getQuantityWithTemporaryItems("items/powerUps/" + powerUp), 2u) << powerUp;
    }
}

}  // namespace
}  // namespace game
