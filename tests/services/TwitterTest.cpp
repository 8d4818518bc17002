/*
 * Checks the Twitter manager in the running game: logging in, tweeting, taking templates in turn
 * and wording the cooldowns of its reward. A test prepares the login dialog's answer or a
 * configuration first, then calls the manager and looks at recorded results, expanded symbols or
 * the tweets in the outbox. Each configuration is set before boot.
 */
#include "engine/globals/Globals.h"
#include "engine/globals/UserStatsManager.h"
#include "engine/globals/bridge/android/BridgeTwitterManager.h"
#include "support/GameTest.h"
#include "support/Outbox.h"
#include "support/Recorder.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using namespace support;
using namespace testing;

class TwitterTest : public GameTest {
protected:
    using Result = BaseTwitterManager::result;

    static BridgeTwitterManager& twitter() { return globals().getTwitterManager(); }

    int tweet(const std::string& text) {
        Recorder<Result> answer;
        twitter().loginAndTweet(text, answer.delegate());
        step();
        // If no answer came within the one step, at throws and the test fails instead of reading a
        // code that is not there.
        return answer.calls().at(0).code;
    }
};

TEST_F(TwitterTest, ATweetNeedsALoginWhichThenLasts) {
    boot();
    answerDialog("twitterLogin", "cancel");
    EXPECT_EQ(tweet("one"), Result::LOGIN_CANCELLED);
    answerDialog("twitterLogin", "fail");
    EXPECT_EQ(tweet("two"), Result::LOGIN_FAILED);
    EXPECT_EQ(expand("[TwitterManager::getAuthStatus]"), "twitter_unauthed");

    answerDialog("twitterLogin", "accept");
    EXPECT_EQ(tweet("three"), Result::TWEETED);
    // Nobody logs in again after this, so the status below must come from what was kept.
    restart();
    EXPECT_EQ(expand("[TwitterManager::getAuthStatus]"), "twitter_authed");

    setOnline(false);
    // The exact code is left open. It must only be neither a success nor a login problem, since
    // the login itself still stands.
    EXPECT_THAT(tweet("four"), Not(AnyOf(Result::TWEETED, Result::LOGIN_FAILED, Result::LOGIN_CANCELLED)));
    // The cancelled, failed and offline attempts must have sent nothing.
    EXPECT_THAT(outbox(*this, "tweets", "text"), ElementsAre("three"));
}

TEST_F(TwitterTest, OverlappingRequestsEachReachTheirOwnCallerIfItIsStillThere) {
    boot();
    Recorder<Result> withoutSession, login;
    twitter().update("too early", withoutSession.delegate());
    // This recorder is a temporary and is gone at the end of the statement. Its answer has no one
    // to reach, and must not disturb that of the next login.
    twitter().login(Recorder<Result>().delegate());
    twitter().login(login.delegate());
    // Comes before the step that delivers the answers: the login still reports success, yet no
    // session is left.
    twitter().clearSession();
    step();

    EXPECT_THAT(withoutSession.calls(), ElementsAre(Field(&Result::message, "tweet failed")));
    EXPECT_THAT(login.calls(), ElementsAre(Field(&Result::message, "success")));
    EXPECT_FALSE(twitter().hasSession());
}

TEST_F(TwitterTest, TemplatesAreUsedInTurn) {
    setConfig(
        "twitter/test",
        R"({"TwitterTemplateData": {"TemplateID": "t", "Templates": ["1", "2", "3 [TwitterManager::getLastTemplateUsedID]"]}})");
    boot();
    // Four calls go through three templates and wrap round to the first. The third contains a
    // symbol, which is replaced by the template's ID, "t".
    for (const char* expected : {"1", "2", "3 t", "1"}) {
        EXPECT_EQ(twitter().getTemplateWithReplacedSymbols("twitter/test", nullptr), expected);
    }
    settle();
    restart();
    // The fifth call overall gives the second template, so the turn outlasts a restart.
    EXPECT_EQ(twitter().getTemplateWithReplacedSymbols("twitter/test", nullptr), "2");
}

TEST_F(TwitterTest, ContentCanQuoteTheRewardsTerms) {
    setConfig("twitter/twitterPowerUpConfigData",
              R"({"TwitterPowerUpConfigData": {"CooldownSeconds": 7200, "BonusGrant": 1}})");
    boot();
    EXPECT_EQ(
        expand("[TwitterManager::getPowerUpMeterIncrementText] every [TwitterManager::getPowerUpCooldownTotalText]"),
        "1 unit every 2 hours");
    EXPECT_THAT(expand("[TwitterManager::generateRandomUrlArgs]"), MatchesRegex("\\?[a-z]{3}"));

    globals().getUserStatsManager().eventOccurred(BaseTwitterManager::TWITTER_POWER_UP_EVENT_KEY, true);
    settle();
    // 7200 seconds are 120 minutes, and 120 - 115 leaves 5.
    skip(115min);
    EXPECT_EQ(expand("[TwitterManager::getPowerUpCooldownCurrentText]"), "5 minutes");
    // Nothing in this test starts this cooldown, and the text then names no time.
    EXPECT_EQ(expand("[TwitterManager::getOutOfLivesCooldownCurrentText]"), "a bit");
}

TEST(TwitterTextTest, CooldownsRoundUpToTheUnitShown) {
    // Minutes are shown below 3600 seconds and hours from there on, both rounded up. For hours,
    // seconds beyond a whole minute do not count: 3659 is 60 full minutes and gives 1 hour, while
    // 3660 is 61 minutes and gives 2.
    const std::pair<int, const char*> cases[] = {{59, "1 minute"},     {60, "1 minute"}, {61, "2 minutes"},
                                                 {3599, "60 minutes"}, {3600, "1 hour"}, {3659, "1 hour"},
                                                 {3660, "2 hours"},    {7200, "2 hours"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(BaseTwitterManager::getRemainingCooldownText(seconds), text);
}

}  // namespace
}  // namespace engine
