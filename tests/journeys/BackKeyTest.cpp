#include <functional>
#include <string>

#include "game/globals/GameGlobals.h"
#include "game/globals/ItemManager.h"
#include "game/globals/LevelProgressionManager.h"
#include "journeys/Journey.h"

namespace game {
namespace {

constexpr char CAIRO[] = "states/maps/progression/cairo";

/// A player in Cairo who opens each kind of popup, card and screen that the map, the store and a level show, and
/// leaves it by the back key.
class BackKeyTest : public support::Journey {
protected:
    struct Popup {
        const char* name;
        std::function<void()> open;
        std::function<bool()> isOpen;
    };

    /// From the landing page to Cairo's map, as a player who has won every level before the thirteenth.
    void goToCairo() {
        boot();
        LevelProgressionManager& progression = gameGlobals().getLevelProgressionManager();
        for (int number = 1; number <= 12; ++number) {
            const std::string level =
                (number <= 10 ? "states/levels/paris/" : "states/levels/cairo/") + std::to_string(number);
            progression.setScoreForLevel(level, 1000);
            progression.setNumberOfMasteryEarnedForLevel(level, 3);
        }
        progression.setHighestUnlockedLevelName("states/maps/progression/paris", "states/levels/paris/10");
        progression.setHighestUnlockedLevelName(CAIRO, "states/levels/cairo/13");
        progression.setCurrentCityName(CAIRO);
        restart();  // so that the landing page opens Cairo
        press("PlayButton");
        press("ClaimButton");  // the day's gift, which a returning player finds first
        press("DoneButton");
        ASSERT_TRUE(stepUntil([&] { return states() == "cairo"; })) << states();
        settle();
        waitForRest();
    }

    /// One back key closes the popup, and whatever was open under it stays.
    void expectTheBackKeyToCloseOnlyTheTop(const Popup& popup) {
        SCOPED_TRACE(popup.name);
        const std::string under = states();
        popup.open();
        waitForRest();
        screenshot(std::string("back-key-") + popup.name);
        ASSERT_TRUE(popup.isOpen()) << states();

        pressBack();
        waitForRest();
        screenshot(std::string("back-key-") + popup.name + "-closed");
        EXPECT_FALSE(popup.isOpen());
        EXPECT_EQ(states(), under);
    }

    bool showsLesson(const std::string& beginning) const {
        return player.findTutorialStep() && find("Bubble") && textOf("Bubble").starts_with(beginning);
    }
};

TEST_F(BackKeyTest, ClosesThePopupOrCardOnTopAndNothingUnderIt) {
    goToCairo();
    const Popup onTheMap[] = {
        {"tooltip", [&] { press("Obelisk"); }, [&] { return isShown("LandmarkName"); }},
        {"store", [&] { press("StoreButton"); }, [&] { return currentState() == "tokenStoreTableView"; }},
        {"level-start", [&] { press("Level3"); }, [&] { return currentState() == "levelStartDialog_13"; }},
    };
    for (const Popup& popup : onTheMap) expectTheBackKeyToCloseOnlyTheTop(popup);

    press("Level3");
    press("StartButton");
    joinLevel();
    const Popup card{"lesson-card",
                     [&] { ASSERT_TRUE(stepUntil([&] { return showsLesson("Each word ticks a bomb down"); })); },
                     [&] { return showsLesson("Each word ticks a bomb down"); }};
    expectTheBackKeyToCloseOnlyTheTop(card);
    EXPECT_TRUE(showsLesson("Here's a free Swap!")) << "The lesson goes on after its card";

    while (player.findTutorialStep()) ASSERT_TRUE(player.takeTurn());
    gameGlobals().getItemManager().setQuantity("items/powerUps/HammerPowerUp", 1, "test");
    const Popup overThePlay[] = {
        {"power-up-bar", [&] { press("HammerButton"); }, [&] { return isShown("CancelPowerUp"); }},
        {"pause", [&] { press("LevelSettingsButton"); }, [&] { return currentState() == "levelSettingsDialog"; }},
    };
    for (const Popup& popup : overThePlay) expectTheBackKeyToCloseOnlyTheTop(popup);
}

}  // namespace
}  // namespace game
