/*
 * Checks what the game gives or offers a player over time: daily login gifts, a reward for
 * connecting an account, notification prompts and a starter offer. The fixtures build on
 * ProgressionTest, whose initial grant is zero, so a token balance can be compared directly with
 * the rewards paid. Tests move the clock, the unlocked level or the server's state, then ask a
 * manager whether something is due and what it paid. Restarts, device switches and merged saves
 * check that the answers outlive one session.
 */
#include "engine/globals/ExperimentManager.h"
#include "engine/globals/ServerTimeManager.h"
#include "engine/globals/StateManager.h"
#include "engine/globals/blobStorageManager/BlobStorageManager.h"
#include "engine/globals/dialogManager/DialogManager.h"
#include "engine/scenesCore/SceneState.h"
#include "game/configData/SoftPromptData.h"
#include "game/configData/StarterPackSpawnData.h"
#include "game/globals/FacebookIncentiveManager.h"
#include "game/globals/LoginStreakManager.h"
#include "game/globals/SoftPromptManager.h"
#include "game/purchases/StarterPackStateParameters.h"
#include "progression/ProgressionTest.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using namespace testing;
using engine::globals;
using support::Recorder;

class LoginStreakTest : public support::ProgressionTest {
protected:
    static LoginStreakManager& streak() { return gameGlobals().getLoginStreakManager(); }

    /// Each of the seven entries pays its number plus one.
    void bootWithCountingTable() {
        // Entry 0 pays 1 token and entry 6 pays 7, so an amount identifies its entry. The table
        // must be set before boot(), which starts the game with it.
        Json::Value table;
        for (int entry = 0; entry < 7; ++entry)
            table["GrantTable"][entry]["ItemGrantData"]["TokenQuantity"] = entry + 1;
        // After entry 6 the walk returns to entry 5, not to 0, as long as no day is missed.
        table["RepeatDay"] = 5;
        setConfig("loginStreak/grantTable", R"({"ItemGrantTable": )" + support::jsonText(table) + "}");
        boot();
    }

    // Moving the clock alone does not stand for a return to the game: the streak goes by the
    // server's time, so that is fetched again before anything is asked.
    void comeBackAfter(std::chrono::seconds time) {
        advanceClock(time);
        globals().getServerTimeManager().refreshServerTime();
        settle();
    }

    // Returns the index of the table entry that was paid, and so needs bootWithCountingTable(). If
    // the balance goes from 3 to 6, the gift was 3 tokens and the result is 2. A gift must be due
    // on entry, and none may be due for the same day afterwards.
    std::int64_t claimEntry() {
        const std::int64_t before = tokens();
        EXPECT_TRUE(streak().isEligibleForAnyGift() && streak().isEligibleForDailyBonus());
        streak().grantGift();
        EXPECT_FALSE(streak().isEligibleForDailyBonus());
        return tokens() - before - 1;
    }

    // Builds the streak's part of a saved game, with both times counted back from START_TIME.
    // Negative days put them in the future.
    static Json::Value streakSave(int startedDaysAgo, int claimedDaysAgo) {
        Json::Value blob;
        blob["LoginStreakManager"]["StreakStartedTimestamp"] = (START_TIME - startedDaysAgo * 24h).count();
        blob["LoginStreakManager"]["LastGiftClaimedTimestamp"] = (START_TIME - claimedDaysAgo * 24h).count();
        return blob;
    }
};

TEST_F(LoginStreakTest, DaysInARowWalkTheTableAndAMissedDayStartsItAgain) {
    bootWithCountingTable();
    std::vector<std::int64_t> entries;
    for (int day = 0; day < 10; ++day) {
        entries.push_back(claimEntry());
        // Restarting between a claim and the next day shows that the streak is kept across
        // sessions: day 4 must still pay entry 4.
        if (day == 3) restart();
        comeBackAfter(24h);
    }
    EXPECT_THAT(entries, ElementsAre(0, 1, 2, 3, 4, 5, 6, 5, 6, 5));
    // The loop has already moved one day past the last claim, so this second day is the one that
    // is missed.
    comeBackAfter(24h);
    EXPECT_EQ(claimEntry(), 0);
    // Ten claims in the loop and one after the missed day.
    EXPECT_THAT(eventsWith("claim_button"), SizeIs(11));
}

TEST_F(LoginStreakTest, TheDayTurnsAtTheServersMidnightAndNotWithoutTheServer) {
    // Eleven hours of offset leave about one hour until the server's midnight, so the next gift is
    // due long before 24 hours have passed.
    server.setClockOffset(11 * 3600);
    bootWithCountingTable();
    claimEntry();
    const std::chrono::seconds untilMidnight{streak().getSecondsUntilClaim(1)};
    EXPECT_NEAR(untilMidnight.count(), 3600, 10);

    advanceClock(untilMidnight - 1s);
    EXPECT_FALSE(streak().isEligibleForDailyBonus());
    comeBackAfter(1s);
    EXPECT_EQ(claimEntry(), 1);

    // A whole day passes, but the new time cannot be fetched, so no gift is offered.
    goOnline(false);
    comeBackAfter(24h);
    EXPECT_FALSE(streak().isEligibleForAnyGift());
}

TEST_F(LoginStreakTest, ATweetPaysOnceADayAndEveryShippedGiftIsARealOne) {
    boot();
    for (int day = 0; day < 7; ++day) {
        // The shipped table is used here, and a gift counts as real if it pays tokens or names an
        // item that the item manager finds.
        const ItemGrantData& gift = streak().getGiftRelative(day);
        EXPECT_TRUE(gift.getTokenQuantity() > 0 || items().getItem(gift.getResourceName())) << day;
    }
    const int reward = streak().getTweetGrant().getTokenQuantity();
    streak().recordTweet();
    streak().recordTweet();
    EXPECT_EQ(tokens(), reward);
    // Moves the streak on without moving the clock, which is enough for another tweet to pay.
    streak().advanceStreak();
    streak().recordTweet();
    EXPECT_EQ(tokens(), 2 * reward);
}

TEST_F(LoginStreakTest, TheLaterClaimBringsItsStreakEvenFromTheFuture) {
    bootWithCountingTable();
    // The claim, not the start, decides a merge. This save was claimed a day ago and is taken; the
    // next has a longer streak of nine days but an older claim, so the length stays 3.
    streak().mergeIn(streakSave(3, 1));
    EXPECT_EQ(streak().getStreakLength(), 3);
    streak().mergeIn(streakSave(9, 2));
    EXPECT_EQ(streak().getStreakLength(), 3);
    // A claim five days ahead is the latest and wins, but the length becomes 0 rather than
    // negative, so today's gift is entry 0 with its 1 token.
    streak().mergeIn(streakSave(-5, -5));
    EXPECT_EQ(streak().getStreakLength(), 0);
    EXPECT_EQ(streak().getGiftToday().getTokenQuantity(), 1);
}

class FacebookIncentiveTest : public support::ProgressionTest {
protected:
    static FacebookIncentiveManager& incentive() { return gameGlobals().getFacebookIncentiveManager(); }

    // Whether each request succeeded, with its message, in order. It belongs to the fixture, so it
    // keeps outcomes from before and after a device switch.
    Recorder<bool, std::string> outcomes;
};

TEST_F(FacebookIncentiveTest, ItIsOfferedFromItsLevelAndPaidOnceToAnAccount) {
    boot();
    progression().setHighestUnlockedLevelName(PARIS, paris(2));
    EXPECT_FALSE(incentive().isEligibleForIncentive());
    progression().setHighestUnlockedLevelName(PARIS, paris(3));
    EXPECT_TRUE(incentive().isEligibleForIncentive());

    logIn();
    EXPECT_FALSE(incentive().isEligibleForIncentive());
    incentive().tryGrantIncentiveReward(outcomes.delegate());
    EXPECT_EQ(tokens(), 50);

    // The tablet logs in to the same account, so the second request fails and the balance remains
    // the 50 tokens already paid.
    switchDevice("tablet");
    boot();
    logIn();
    incentive().tryGrantIncentiveReward(outcomes.delegate());
    EXPECT_EQ(tokens(), 50);
    EXPECT_THAT(outcomes.calls(), ElementsAre(FieldsAre(true, "Token Grant Completed Successfully"),
                                              FieldsAre(false, "Token Grant Failed")));
}

TEST_F(FacebookIncentiveTest, WithoutAnEconomyItFailsAndStaysToBeEarned) {
    // Held before boot, so payments have not started for any account when the reward is requested.
    server.fail("/economy", support::Fault::Held);
    boot();
    ASSERT_FALSE(payments().hasStarted());
    incentive().tryGrantIncentiveReward(outcomes.delegate());
    incentive().tryGrantIncentiveReward(outcomes.delegate());
    logIn();
    // Two requests and a login yield a single failure between them, and the reward is not marked
    // as given.
    EXPECT_THAT(outcomes.calls(), ElementsAre(FieldsAre(false, HasSubstr("Economy Startup Failure"))));
    EXPECT_FALSE(incentive().hasIncentiveBeenRewarded());
}

TEST_F(FacebookIncentiveTest, AskedBetweenTwoAccountsItIsPaidOnceTheNewOneIsOpen) {
    boot();
    // Held only after boot, so payments have run once and are now waiting for the new account. The
    // request then waits too, instead of failing.
    server.fail("/economy", support::Fault::Held);
    logIn();
    ASSERT_FALSE(payments().hasStarted());
    incentive().tryGrantIncentiveReward(outcomes.delegate());
    EXPECT_EQ(outcomes.count(), 0);

    server.heal();
    ASSERT_TRUE(stepUntil([this] { return outcomes.count() > 0; }));
    EXPECT_EQ(tokens(), incentive().getIncentiveRewardAmount());
    EXPECT_THAT(outcomes.calls(), ElementsAre(FieldsAre(true, "Token Grant Completed Successfully")));
}

class SoftPromptTest : public support::ProgressionTest {
protected:
    using Location = SoftPromptManager::SurfacingLocationType;

    void SetUp() override { boot(); }

    static SoftPromptManager& prompts() { return gameGlobals().getSoftPromptManager(); }

    // Sets the variant and the last played level before asking, and both stay set after the call.
    // Later steps rely on that, such as the level reported when a prompt is answered.
    static bool isDue(int variant, Location location, int level) {
        globals().getExperiment().overrideExperimentVariant(engine::experiments::NOTIF_SOFTPROMPT_SURFACING, variant);
        progression().setLastPlayedLevelName(paris(level));
        return prompts().isEligibleForPrompt(location);
    }

    // Forces the dialog open whether or not a prompt is due, and returns once it has closed, so
    // that the next question is not asked with it still on top.
    void answerPrompt(const char* button) {
        prompts().forceShowSoftPrompt("Stay in touch?", "Please");
        waitForState("softPromptDialog");
        stepSeconds(0.7f);
        tap(button);
        EXPECT_TRUE(stepUntil([this] { return currentState() != "softPromptDialog"; }));
        settle();
    }
};

TEST_F(SoftPromptTest, TheVariantPlacesTheFirstPromptAndLaterOnesWaitLongerEachTime) {
    EXPECT_FALSE(isDue(0, Location::LANDING_PAGE, 1));
    EXPECT_TRUE(isDue(1, Location::LANDING_PAGE, 1));
    EXPECT_FALSE(isDue(3, Location::SENT_VIRALS, 4));
    EXPECT_FALSE(isDue(3, Location::LEVEL_WON_DIALOG, 2));
    EXPECT_TRUE(isDue(3, Location::LEVEL_WON_DIALOG, 4));
    // Returns false although the prompt was just found due, which is why answerPrompt() forces the
    // dialog.
    EXPECT_FALSE(prompts().showSoftPrompt(Location::LEVEL_WON_DIALOG));

    answerPrompt("NotNowButton");
    // The forced prompt is given no location or level; the event takes them from the calls above,
    // which ended with the level-won dialog at level 4.
    EXPECT_THAT(eventsWith("click_notnow"), ElementsAre(AllOf(HasSubstr("level_won_dialog"), HasSubstr(R"("4")"))));
    EXPECT_FALSE(isDue(3, Location::SENT_VIRALS, 4));
    advanceClock(24h);
    EXPECT_TRUE(isDue(3, Location::SENT_VIRALS, 4));
    EXPECT_FALSE(isDue(6, Location::SENT_VIRALS, 4));
    // The last prompt was at level 4. Levels 8 and 11 are still too soon for another, and 12 is
    // far enough.
    for (const int level : {8, 11, 12}) EXPECT_EQ(isDue(3, Location::LEVEL_WON_DIALOG, level), level == 12) << level;

    answerPrompt("NotNowButton");
    // A day was enough after the first refusal but is not after the second.
    advanceClock(24h);
    EXPECT_TRUE(prompts().isThrottled());
}

TEST_F(SoftPromptTest, AcceptingPaysOnceAndEndsTheAsking) {
    const SoftPromptData& texts = prompts().getSoftPromptData();
    EXPECT_EQ(texts.getTitle("INCENTIVE", "50"), "Get 50 tokens!");
    EXPECT_EQ(texts.getTitle("INCENTIVE", ""), "Get {some} tokens!");
    EXPECT_EQ(texts.getTitle("LANDING_PAGE", "50"), "Stay in touch?");

    answerPrompt("OkButton");
    restart();
    answerPrompt("OkButton");
    EXPECT_EQ(tokens(), 10);
    // Refusing made SENT_VIRALS due after one day; accepting keeps it from being due even after
    // thirty.
    advanceClock(30 * 24h);
    EXPECT_FALSE(isDue(3, Location::SENT_VIRALS, 4));

    // Taken before reset(), so it still holds the viewing that the merge has to bring back.
    const Json::Value saved = savedGame();
    prompts().reset();
    EXPECT_FALSE(prompts().hasViewedSoftPromptOnAnyDevice());
    prompts().mergeIn(saved);
    EXPECT_TRUE(prompts().hasViewedSoftPromptOnAnyDevice());
}

class StarterPackTest : public support::ProgressionTest {
protected:
    // Names the offer's spawn data and also its entry in the saved game.
    static constexpr char KEY[] = "configData/dialogs/starterPackData/starterPackSpawnDataEnterProgressionScreen";

    void SetUp() override { boot(); }

    static engine::IDialogSpawnData& offer() { return *globals().getDialogManager().getSpawnData(KEY); }

    // Shows the offer without checking that it is due, then pops it so that the next viewing
    // starts from the state beneath.
    void viewOffer() {
        offer().spawnDialog();
        const auto dialog = globals().getStateManager().getCurrentSceneState();
        EXPECT_EQ(dialog->getSceneStateParameters<StarterPackStateParameters>()->getPopLocation(),
                  "enterProgressionScreen");
        globals().getStateManager().popState();
    }
};

TEST_F(StarterPackTest, ItComesAfterEightLevelsEverMoreRarelyAndThenNever) {
    progression().setHighestUnlockedLevelName(PARIS, paris(8));
    EXPECT_FALSE(offer().isEligible());
    // Level 9 being unlocked means that eight are done.
    progression().setHighestUnlockedLevelName(PARIS, paris(9));

    // The wait after each of the first three viewings. At exactly that time the offer is still
    // held back; one second more makes it due.
    for (const auto pause : {24h, 72h, 72h}) {
        ASSERT_TRUE(offer().isEligible());
        viewOffer();
        advanceClock(pause);
        EXPECT_FALSE(offer().isEligible());
        advanceClock(1s);
    }
    // The fourth viewing is the last: neither 1000 hours nor a restart brings the offer back.
    viewOffer();
    advanceClock(1000h);
    settle();
    restart();
    EXPECT_FALSE(offer().isEligible());
}

TEST_F(StarterPackTest, ViewsOnAnotherDeviceCountAndPayersAreSpared) {
    progression().setHighestUnlockedLevelName(PARIS, paris(9));
    // Starts from the player's own save so that the unlocked level is kept, and adds one viewing
    // that this device never had.
    Json::Value theirs = savedGame();
    theirs[KEY]["NumTimesViewed"] = 1;
    theirs[KEY]["LastViewTimestampMilliseconds"] = START_TIME.count();
    server.setSavedGame(auth().getCurrentUserPlayerID(), theirs);
    globals().getBlobStorageManager().getBlob({});
    settle();
    EXPECT_FALSE(offer().isEligible());

    // One viewing calls for a wait of 24 hours, so after 25 the offer is due and only the purchase
    // can explain its absence below.
    advanceClock(25h);
    EXPECT_TRUE(offer().isEligible());
    payments().purchase("tokens_100");
    settle();
    restart();
    EXPECT_FALSE(offer().isEligible());
}

}  // namespace
}  // namespace game
