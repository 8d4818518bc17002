#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "engine/globals/Globals.h"
#include "engine/globals/blobStorageManager/BlobStorageManager.h"
#include "game/globals/GameGlobals.h"
#include "game/globals/ItemManager.h"
#include "game/globals/LevelProgressionManager.h"
#include "journeys/WindowJourney.h"
#include "stage/graphics/Image.h"
#include "support/Game.h"

using namespace support;

namespace {

constexpr char KYOTO[] = "states/maps/progression/kyoto";
constexpr char INSPIRATION[] = "items/powerUps/InspirationPowerUp";
constexpr int LEVELS_BEFORE_IT = 22;

constexpr WindowPoint DAILY_GIFT_BUTTON{200, 820};  ///< "Claim", and then "Continue" in its place.
constexpr WindowPoint THIRD_NODE_ON_MAP{460, 666};
constexpr WindowPoint INSPIRATION_BUTTON{411, 1062};
constexpr WindowPoint CONFIRM_POWER_UP{530, 1012};
constexpr stage::Color3 CONFIRM_GREEN{65, 208, 81};
/// The outline that the inspiration lays round each tile of its word.
constexpr stage::Color3 GLOW_GOLD{255, 195, 50};
constexpr int GOLD_TOLERANCE = 16;
/// Well below what the outlines of a word of three letters add, at their brightest.
constexpr std::size_t LEAST_GLOW = 1500;
/// Two rounds of the outlines' pulse, or more, so that a slow capture still sees one at its brightest.
constexpr auto PULSE = std::chrono::seconds(8);

/// A phone whose player has won every level before Kyoto's third, and keeps an inspiration bought earlier.
void reachKyotosThirdLevel(const std::filesystem::path& data) {
    keepAPhoneAfter(data, [] {
        auto& progression = game::gameGlobals().getLevelProgressionManager();
        for (int number = 1; number <= LEVELS_BEFORE_IT; ++number) {
            const char* const city = number <= 10 ? "paris" : number <= 20 ? "cairo" : "kyoto";
            const std::string level = std::string("states/levels/") + city + "/" + std::to_string(number);
            progression.setScoreForLevel(level, 1000);
            progression.setNumberOfMasteryEarnedForLevel(level, 3);
        }
        progression.setHighestUnlockedLevelName("states/maps/progression/paris", "states/levels/paris/10");
        progression.setHighestUnlockedLevelName("states/maps/progression/cairo", "states/levels/cairo/20");
        progression.setHighestUnlockedLevelName(KYOTO, "states/levels/kyoto/23");
        progression.setCurrentCityName(KYOTO);
        game::gameGlobals().getItemManager().setQuantity(INSPIRATION, 1, "test");
    });
}

/// The program that ./run starts, in a real window, for that player.
class InspirationWindowTest : public WindowJourney {
protected:
    InspirationWindowTest() : WindowJourney(SCREEN_SIDE, reachKyotosThirdLevel) {}

    /// The most pixels of the outlines' gold that the window shows at once while they pulse. The window at that
    /// moment is kept as screenshots/window-NAME.png, to be looked at.
    std::size_t brightestGlow(const std::string& name) const {
        std::size_t most = 0;
        stage::Image brightest;
        for (const auto end = Clock::now() + PULSE; Clock::now() < end; std::this_thread::sleep_for(POLL)) {
            const VirtualDisplay::Place place = display.placeOf(window);
            const stage::Image whole = display.picture();
            stage::Image shown = stage::Image::filled(place.width, place.height, {});
            std::size_t gold = 0;
            for (int y = 0; y < place.height; ++y) {
                for (int x = 0; x < place.width; ++x) {
                    shown.at(x, y) = whole.at(place.x + x, place.y + y);
                    gold += isGold(shown.at(x, y));
                }
            }
            if (gold < most && brightest.width > 0) continue;
            most = gold;
            brightest = std::move(shown);
        }
        const std::filesystem::path file = buildFolder() / ("screenshots/window-" + name + ".png");
        std::filesystem::create_directories(file.parent_path());
        brightest.savePng(file);
        return most;
    }

    static bool isGold(stage::Color4 seen) {
        return std::abs(seen.r - GLOW_GOLD.r) <= GOLD_TOLERANCE && std::abs(seen.g - GLOW_GOLD.g) <= GOLD_TOLERANCE &&
               std::abs(seen.b - GLOW_GOLD.b) <= GOLD_TOLERANCE;
    }
};

// The word was lost at the first turn, with the item spent: the tiles move as they fall the new way.
TEST_F(InspirationWindowTest, AWordBoughtInKyotosThirdLevelStillGlowsAfterTurningLeftAndRight) {
    waitFor(shipped::PLAY_ON_LANDING_PAGE, shipped::ORANGE_BUTTON);
    screen->click(shipped::PLAY_ON_LANDING_PAGE);
    // A new day brings a gift first.
    if (screen->becomes(DAILY_GIFT_BUTTON, shipped::GREEN_BUTTON, true, PATIENCE / TRIES)) {
        screen->click(DAILY_GIFT_BUTTON);
        waitFor(DAILY_GIFT_BUTTON, shipped::ORANGE_BUTTON);
        screen->click(DAILY_GIFT_BUTTON);
    }
    repeatUntil([&] { screen->click(THIRD_NODE_ON_MAP); }, shipped::PLAY_IN_LEVEL_START, shipped::GREEN_BUTTON);
    look("kyoto-map");
    screen->click(shipped::PLAY_IN_LEVEL_START);

    // The lesson on locks waits for a tap anywhere.
    waitFor(shipped::TAP_TO_CONTINUE, shipped::TAP_TO_CONTINUE_TEXT);
    repeatUntil([&] { screen->click(shipped::TAP_TO_CONTINUE); }, shipped::TUTORIAL_BUBBLE, stage::WHITE, false);
    const std::size_t unlit = brightestGlow("inspiration-none");

    repeatUntil([&] { screen->click(INSPIRATION_BUTTON); }, CONFIRM_POWER_UP, CONFIRM_GREEN);
    screen->click(CONFIRM_POWER_UP);
    waitFor(CONFIRM_POWER_UP, CONFIRM_GREEN, false);
    EXPECT_GT(brightestGlow("inspiration-upright"), unlit + LEAST_GLOW);

    turn("Left", true);
    EXPECT_GT(brightestGlow("inspiration-left"), unlit + LEAST_GLOW) << "turned left";
    turn("Right", false);
    EXPECT_GT(brightestGlow("inspiration-back"), unlit + LEAST_GLOW) << "upright again";

    display.close(window);
    EXPECT_EQ(game.wait(), 0) << game.output();
}

}  // namespace
