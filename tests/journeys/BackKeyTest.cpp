#include <functional>
#include <string>

#include "engine/components/touch/KeyboardComponent.h"
#include "game/globals/GameGlobals.h"
#include "game/globals/ItemManager.h"
#include "game/globals/LevelProgressionManager.h"
#include "journeys/Journey.h"

namespace game {
namespace {

constexpr char CAIRO[] = "states/maps/progression/cairo";

class BackKeyTest;

/// Where a popup opens: over Cairo's map, in level 13 while its lesson shows its first card, or in that level's play.
enum class Place { Map, Lesson, Play };

/// One kind of popup, card or screen, and its way in.
struct Popup {
    const char* name;
    Place place;
    std::function<void(BackKeyTest&)> open;
    std::function<bool(BackKeyTest&)> isOpen;
    /// Switches the screen's own back key off and on again while the popup is open, as the screen may do.
    const char* screensKeyToSwitch = nullptr;
};

/// A player in Cairo who opens one kind of popup, card or screen that the map, the store or a level shows, and leaves
/// it by the back key.
class BackKeyTest : public support::Journey, public testing::WithParamInterface<Popup> {
public:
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

    /// Level 13 from the map, showing the first card of its lesson.
    void startLevelThirteen() {
        press("Level3");
        press("StartButton");
        joinLevel();
        ASSERT_TRUE(stepUntil([&] { return showsLesson("Each word ticks a bomb down"); }));
    }

    /// Level 13 with its lesson over and a hammer to pick.
    void playLevelThirteen() {
        ASSERT_NO_FATAL_FAILURE(startLevelThirteen());
        while (player.findTutorialStep()) ASSERT_TRUE(player.takeTurn());
        gameGlobals().getItemManager().setQuantity("items/powerUps/HammerPowerUp", 1, "test");
    }

    bool showsLesson(const std::string& beginning) const {
        return player.findTutorialStep() && find("Bubble") && textOf("Bubble").starts_with(beginning);
    }

    using Journey::currentState;
    using Journey::isShown;
    using Journey::press;
};

// One back key closes the popup, and whatever was open under it stays.
TEST_P(BackKeyTest, ClosesThePopupOrCardOnTopAndNothingUnderIt) {
    const Popup& popup = GetParam();
    ASSERT_NO_FATAL_FAILURE(goToCairo());
    if (popup.place == Place::Lesson) ASSERT_NO_FATAL_FAILURE(startLevelThirteen());
    if (popup.place == Place::Play) ASSERT_NO_FATAL_FAILURE(playLevelThirteen());
    const std::string under = states();
    popup.open(*this);
    waitForRest();
    screenshot(std::string("back-key-") + popup.name);
    ASSERT_TRUE(popup.isOpen(*this)) << states();
    if (popup.screensKeyToSwitch) {
        auto& key = get<engine::SceneObject>(popup.screensKeyToSwitch)
                        .requireComponent<engine::KeyboardComponent>("No back key");
        key.setEnabled(false);
        key.setEnabled(true);
    }

    pressBack();
    waitForRest();
    screenshot(std::string("back-key-") + popup.name + "-closed");
    EXPECT_FALSE(popup.isOpen(*this));
    EXPECT_EQ(states(), under);
    if (popup.place == Place::Lesson) EXPECT_TRUE(showsLesson("Here's a free Swap!")) << "The lesson goes on";
}

const Popup POPUPS[] = {
    {"Landmark", Place::Map, [](BackKeyTest& t) { t.press("Obelisk"); },
     [](BackKeyTest& t) { return t.isShown("LandmarkName"); }},
    {"LandmarkOverTheMapsOwnKeySwitchedOnAgain", Place::Map, [](BackKeyTest& t) { t.press("Obelisk"); },
     [](BackKeyTest& t) { return t.isShown("LandmarkName"); }, "HomeButton"},
    {"Store", Place::Map, [](BackKeyTest& t) { t.press("StoreButton"); },
     [](BackKeyTest& t) { return t.currentState() == "tokenStoreTableView"; }},
    {"LevelStart", Place::Map, [](BackKeyTest& t) { t.press("Level3"); },
     [](BackKeyTest& t) { return t.currentState() == "levelStartDialog_13"; }},
    {"LessonCard", Place::Lesson, [](BackKeyTest&) {},
     [](BackKeyTest& t) { return t.showsLesson("Each word ticks a bomb down"); }},
    {"PowerUpBar", Place::Play, [](BackKeyTest& t) { t.press("HammerButton"); },
     [](BackKeyTest& t) { return t.isShown("CancelPowerUp"); }},
    {"PowerUpBarOverTheLevelsOwnKeySwitchedOnAgain", Place::Play, [](BackKeyTest& t) { t.press("HammerButton"); },
     [](BackKeyTest& t) { return t.isShown("CancelPowerUp"); }, "LevelSettingsButton"},
    {"Pause", Place::Play, [](BackKeyTest& t) { t.press("LevelSettingsButton"); },
     [](BackKeyTest& t) { return t.currentState() == "levelSettingsDialog"; }},
};

INSTANTIATE_TEST_SUITE_P(Popups, BackKeyTest, testing::ValuesIn(POPUPS),
                         [](const testing::TestParamInfo<Popup>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
