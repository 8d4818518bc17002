/*
 * Moves the wall clock a year back or forward in a running game and checks that counts, timers,
 * reminders and cool-downs stay within their bounds. Each test first brings about a state that
 * depends on time, then freezes the clock at the shifted moment and looks again. The first test
 * repeats expectSaneCounts() at once, after a restart and after a further wait, with a label that
 * tells which of them failed.
 */
#include "engine/components/rendering/LabelComponent.h"
#include "engine/globals/Globals.h"
#include "engine/globals/SessionStatsManager.h"
#include "engine/globals/newAuthManager/AuthManager.h"
#include "engine/globals/requestManager/RequestManager.h"
#include "game/globals/GameGlobals.h"
#include "game/globals/GiftingManager.h"
#include "game/globals/ItemManager.h"
#include "game/globals/LoginStreakManager.h"
#include "stage/core/Clock.h"
#include "support/GameTest.h"
#include "support/Java.h"

namespace game {
namespace {

using namespace std::chrono_literals;

constexpr auto YEAR = std::chrono::hours(24 * 365);
constexpr unsigned FULL_LIVES = 5;
// Five waits of 30 minutes, 9000 seconds in all.
constexpr int LONGEST_WAIT_SECONDS = 5 * 30 * 60;
constexpr int DAY_SECONDS = 24 * 60 * 60;
constexpr auto DAY = std::chrono::hours(24);
constexpr long long FURTHEST_REMINDER_SECONDS = 15LL * DAY_SECONDS;

/// The device's clock is set a year away while lives are coming back, on the map.
class ClockJumpTest : public support::GameTest, public testing::WithParamInterface<std::chrono::hours> {
protected:
    static ItemManager& items() { return gameGlobals().getItemManager(); }

    void expectSaneCounts(const std::string& when) {
        // The count is unsigned, so one that fell to -1 would read as 4294967295 and fail the
        // upper bound.
        const unsigned lives = items().getQuantity(ItemManager::ENERGY_KEY);
        const int wait = items().getRegenerationTimeRemaining(ItemManager::ENERGY_KEY);
        EXPECT_LE(lives, FULL_LIVES) << when;
        EXPECT_GE(wait, 0) << when;
        EXPECT_LE(wait, LONGEST_WAIT_SECONDS) << when;
        EXPECT_GE(engine::globals().getSessionStatsManager().getSessionDurationSeconds(), 0) << when;
        LoginStreakManager& streak = gameGlobals().getLoginStreakManager();
        EXPECT_GE(streak.getStreakLength(), 0) << when;
        EXPECT_THAT(streak.getSecondsUntilClaim(1), testing::AllOf(testing::Gt(0), testing::Le(DAY_SECONDS))) << when;
        if (isShown("LivesTimer")) {
            const std::string shown =
                get<engine::SceneObject>("LivesTimer").requireComponent<engine::LabelComponent>("").getString();
            // The whole text must match: "29:59" or plain words pass, while "-1:30", "1:75" and
            // "525600:00" do not.
            EXPECT_THAT(shown, testing::MatchesRegex("[0-9]?[0-9]:[0-5][0-9]|[A-Za-z ]*")) << when;
        }
    }

    /// What a session's end scheduled lies between now and the furthest reminder, two weeks on.
    static void expectRemindersAhead() {
        // The clock has already jumped here, so the reminders are measured from the shifted time.
        // An empty list fails too, as the loop would then check nothing.
        const auto now = std::chrono::duration_cast<std::chrono::seconds>(stage::clock::wallTime()).count();
        const Json::Value scheduled = support::java("com.mervo.sdk.notifications.NotificationCenter.scheduled");
        EXPECT_FALSE(scheduled.empty());
        for (const Json::Value& message : scheduled) {
            EXPECT_THAT(std::stoll(message["timeInSecs"].asString()) - now,
                        testing::AllOf(testing::Ge(0), testing::Le(FURTHEST_REMINDER_SECONDS)))
                << message["contentText"].asString();
        }
    }
};

// Every TEST_P below runs twice, once 8760 hours back and once 8760 hours forward.
INSTANTIATE_TEST_SUITE_P(BackAndForward, ClockJumpTest, testing::Values(-YEAR, YEAR));

TEST_P(ClockJumpTest, NoCountGoesNegativeAndNoTimerWraps) {
    boot();
    tap("PlayButton");
    waitForState("paris");
    // Lives have to be missing before the jump; with a full count no regeneration would be under
    // way for it to disturb.
    items().addToQuantity(ItemManager::ENERGY_KEY, -3, "test");
    stepSeconds(1.0f);

    stage::clock::freeze(stage::clock::wallTime() + GetParam());
    stepSeconds(2.0f);
    expectSaneCounts("at once");
    minimize();
    // The reminders are read between minimize() and restore(), while those that the session's end
    // scheduled still stand.
    expectRemindersAhead();
    restore();

    restart();
    tap("PlayButton");
    waitForState("paris");
    stepSeconds(2.0f);
    expectSaneCounts("after a restart");
    items().addToQuantity(ItemManager::ENERGY_KEY, -1, "test");
    // One minute more than a 30-minute wait, so regeneration is checked past the end of a wait as
    // well.
    skip(31min);
    stepSeconds(1.0f);
    expectSaneCounts("half an hour later");
}

// A friend asked, and the gifting dialog shown, just before the jump: neither waits longer than a day after it.
TEST_P(ClockJumpTest, NoCoolDownOutlastsItsLength) {
    using Type = engine::RequestManager::Type;
    engine::RequestManager& asks = engine::globals().getRequestManager();
    GiftingManager& gifting = gameGlobals().getGiftingManager();
    boot();
    server.facebookUser("Alex");
    setSetting("facebookUser", "Alex");
    engine::globals().getAuthManager().loginToFacebook();
    settle();
    asks.saveThrottleFBIDs(Type::LivesRequest, {"42"});
    gifting.markDialogSurfaced();
    // Both cool-downs must hold before the jump, or the checks at the end would pass without
    // anything having run out.
    ASSERT_THAT(asks.getThrottleFBIDs(Type::LivesRequest), testing::ElementsAre("42"));
    ASSERT_FALSE(gifting.shouldSurfaceDialog());

    // After a jump back, the moments just recorded lie a year in the future. A cool-down that only
    // waited for the clock to pass them would last a year and a day, so a single day has to end
    // it.
    stage::clock::freeze(stage::clock::wallTime() + GetParam());
    skip(DAY);
    stepSeconds(1.0f);
    EXPECT_THAT(asks.getThrottleFBIDs(Type::LivesRequest), testing::IsEmpty());
    EXPECT_TRUE(gifting.shouldSurfaceDialog());
}

}  // namespace
}  // namespace game
