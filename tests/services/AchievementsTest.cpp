/*
 * Follows achievement progress from values set in the game, through the manager, to the reports
 * that the service is sent. The service's own record is planted with letServiceKnow() before the
 * game fetches it, at boot() or at a login. Values are then set and step() is called, since
 * reports go out with the frames, and reports() returns everything sent so far, oldest first.
 */
#include "engine/globals/Globals.h"
#include "engine/globals/achievementManager/AchievementManager.h"
#include "engine/globals/achievementManager/AchievementManagerData.h"
#include "engine/globals/newAuthManager/AuthManager.h"
#include "support/GameTest.h"
#include "support/Outbox.h"
#include "support/Recorder.h"

namespace engine {
namespace {

using namespace support;
using namespace testing;

class AchievementsTest : public GameTest {
protected:
    AchievementsTest() {
        // Set in the constructor so that it is in place before any boot(). "words" is reported in
        // quarters of 100; "cities" names no interval and is reported when it reaches 3 of 3.
        setConfig("achievements/achievementManagerData", R"({"AchievementManagerData": {"AllAchievements": [
            {"BaseAchievement": {"GooglePlayID": "words", "TargetValue": 100, "ReportInterval": 0.25}},
            {"BaseAchievement": {"GooglePlayID": "cities", "TargetValue": 3}}]}})");
    }

    static AchievementManager& achievements() { return globals().getAchievementManager(); }
    static AchievementService& service() { return globals().getAchievementService(); }
    // Found by its place in the configuration above and looked up again on each call, which
    // matters after a login has started the data afresh.
    static BaseAchievement& words() { return *achievements().getAchievementData().getAllAchievements()[0]; }
    static BaseAchievement& cities() { return *achievements().getAchievementData().getAllAchievements()[1]; }

    /// What the service has been sent, one JSON text for each report.
    std::vector<std::string> reports() const {
        std::vector<std::string> texts;
        for (const Json::Value& report : outbox(*this, "achievements", "progress")) texts.push_back(jsonText(report));
        return texts;
    }

    static void letServiceKnow(const char* progress) {
        java(manager("StorageManager.setString"), "achievements.progress", -1, progress);
    }
};

TEST_F(AchievementsTest, ProgressIsReportedInStepsBeyondWhatTheServiceKnows) {
    letServiceKnow(R"({"words": 0.30})");
    boot();
    EXPECT_FLOAT_EQ(achievements().getReportedPercentComplete("words"), 0.30f);

    Recorder reported(achievements().getProgressReportedSignal());
    // Values round down to quarters. 49 gives 0.25, below the known 0.30, so nothing is sent; 62
    // gives 0.5 and is sent; 74 is still 0.5; 100 gives 1.0; 120 is capped there and adds nothing.
    for (const int value : {49, 62, 74, 100, 120}) {
        words().setValue(value);
        step();
    }
    EXPECT_THAT(reports(), ElementsAre(R"({"words":0.5})", R"({"words":1.0})"));
    EXPECT_THAT(reported.calls(), ElementsAre(ElementsAre(Pair("words", 0.5f)), ElementsAre(Pair("words", 1.0f))));
}

TEST_F(AchievementsTest, OneFramesProgressIsOneReportAndTheDefaultStepIsCompletion) {
    boot();
    cities().setValue(2);
    step();
    words().setValue(25);
    words().setValue(50);
    cities().setValue(3);
    step();
    // Cities at 2 of 3 sent nothing in the first frame. In the second, words passes through 25 and
    // 50, and only the last value goes out, together with the finished cities.
    EXPECT_THAT(reports(), ElementsAre(R"({"cities":1.0,"words":0.5})"));
}

TEST_F(AchievementsTest, ProgressWaitsForTheNetworkAndForTheSignIn) {
    setOnline(false);
    boot();
    words().setValue(30);
    setOnline(true);
    // Being online is not enough: while signed out the manager fetches no status, and the 30 waits
    // until the sign-in below sends it as 0.25.
    service().signOutOfAchievementService();
    settle();
    EXPECT_FALSE(achievements().hasFetchedAchievments());

    service().surfaceAchievementsLoginScreen();
    step(2);
    EXPECT_THAT(reports(), ElementsAre(R"({"words":0.25})"));

    setOnline(false);
    words().setValue(80);
    step(2);
    EXPECT_THAT(reports(), SizeIs(1));
    setOnline(true);
    step();
    EXPECT_EQ(reports().back(), R"({"words":0.75})");
}

TEST_F(AchievementsTest, AStatusOfTheWrongShapeCountsAsNoProgress) {
    // The entry for cities is well formed, but the text beside it makes the whole status count as
    // nothing, so both read 0.
    letServiceKnow(R"({"cities": 1, "words": "most"})");
    boot();
    EXPECT_EQ(achievements().getReportedPercentComplete("words"), 0.0f);
    EXPECT_EQ(achievements().getReportedPercentComplete("cities"), 0.0f);
}

TEST_F(AchievementsTest, APlayerWhoSignedOutIsNotSignedInAgain) {
    boot();
    Recorder changes(service().getAchievementAuthenticationStatusChangedSignal());
    ASSERT_TRUE(service().isAuthenticatedForAchievements());
    service().signOutOfAchievementService();
    step();
    EXPECT_THAT(changes.calls(), ElementsAre(false));

    // A plain boot signs the player in, as asserted above, so the sign-out must have been
    // remembered across the restart.
    restart();
    EXPECT_FALSE(service().isAuthenticatedForAchievements());
}

TEST_F(AchievementsTest, TheOtherStoreGetsNoAutomaticSignIn) {
    setSetting("appStore", "amazon");
    boot();
    EXPECT_FALSE(service().isAuthenticatedForAchievements());
}

TEST_F(AchievementsTest, AnExperimentCanTurnTheAutomaticSignInOff) {
    // Set before boot(), because the automatic sign-in happens during it.
    server.setVariant("lxr_googleplay_login_hide", 2);
    boot();
    EXPECT_FALSE(service().isAuthenticatedForAchievements());
}

TEST_F(AchievementsTest, AFacebookLoginStartsAfreshFromTheServicesStatus) {
    boot();
    BaseAchievement& before = words();
    letServiceKnow(R"({"words": 0.5})");
    globals().getAuthManager().loginToFacebook();
    settle();

    before.setValue(100);
    words().setValue(80);
    step();
    // 80 rounds down to 0.75, which is beyond the 0.5 that the service knows. The 100 set through
    // the reference from before the login leaves no trace.
    EXPECT_THAT(reports(), ElementsAre(R"({"words":0.75})"));
}

}  // namespace
}  // namespace engine
