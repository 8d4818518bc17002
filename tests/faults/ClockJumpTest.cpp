#include "engine/components/rendering/LabelComponent.h"
#include "engine/globals/Globals.h"
#include "engine/globals/SessionStatsManager.h"
#include "game/globals/GameGlobals.h"
#include "game/globals/ItemManager.h"
#include "stage/core/Clock.h"
#include "support/GameTest.h"

namespace game {
namespace {

using namespace std::chrono_literals;

constexpr auto YEAR = std::chrono::hours(24 * 365);
constexpr unsigned FULL_LIVES = 5;
constexpr int LONGEST_WAIT_SECONDS = 5 * 30 * 60;

/// The device's clock is set a year away while lives are coming back, on the map.
class ClockJumpTest : public support::GameTest, public testing::WithParamInterface<std::chrono::hours> {
protected:
    static ItemManager& items() { return gameGlobals().getItemManager(); }

    void expectSaneCounts(const std::string& when) {
        const unsigned lives = items().getQuantity(ItemManager::ENERGY_KEY);
        const int wait = items().getRegenerationTimeRemaining(ItemManager::ENERGY_KEY);
        EXPECT_LE(lives, FULL_LIVES) << when;
        EXPECT_GE(wait, 0) << when;
        EXPECT_LE(wait, LONGEST_WAIT_SECONDS) << when;
        EXPECT_GE(engine::globals().getSessionStatsManager().getSessionDurationSeconds(), 0) << when;
        if (isShown("LivesTimer")) {
            const std::string shown =
                get<engine::SceneObject>("LivesTimer").requireComponent<engine::LabelComponent>("").getString();
            EXPECT_THAT(shown, testing::MatchesRegex("[0-9]?[0-9]:[0-5][0-9]|[A-Za-z ]*")) << when;
        }
    }
};

INSTANTIATE_TEST_SUITE_P(BackAndForward, ClockJumpTest, testing::Values(-YEAR, YEAR));

TEST_P(ClockJumpTest, NoCountGoesNegativeAndNoTimerWraps) {
    boot();
    tap("PlayButton");
    waitForState("paris");
    items().addToQuantity(ItemManager::ENERGY_KEY, -3, "test");
    stepSeconds(1.0f);

    stage::clock::freeze(stage::clock::wallTime() + GetParam());
    stepSeconds(2.0f);
    expectSaneCounts("at once");

    restart();
    tap("PlayButton");
    waitForState("paris");
    stepSeconds(2.0f);
    expectSaneCounts("after a restart");
    items().addToQuantity(ItemManager::ENERGY_KEY, -1, "test");
    skip(31min);
    stepSeconds(1.0f);
    expectSaneCounts("half an hour later");
}

}  // namespace
}  // namespace game
