/*
 * Checks the boundary between the game and its Java side in both directions. The first tests use
 * the bridges without starting a game, and the others boot one. Java's calls are imitated through
 * java(), while what the game hands to the system is read back from outboxes, signals or the
 * tracking queue. Delegate calls, rotations, network signals and notification clicks take effect
 * in the game's next frame, so these tests step the game before they look for the result.
 */
#include "engine/globals/Globals.h"
#include "engine/globals/TrackManager.h"
#include "engine/globals/bridge/android/AppUpdateManager.h"
#include "engine/globals/bridge/android/AuthBridge.h"
#include "engine/globals/bridge/android/BridgeDeviceInfoManager.h"
#include "engine/globals/bridge/android/BridgeShareScreenService.h"
#include "engine/globals/bridge/android/InstallTrackerManager.h"
#include "engine/globals/bridge/android/JavaDelegate.h"
#include "engine/globals/bridge/android/JavaManager.h"
#include "engine/globals/bridge/android/URLManager.h"
#include "engine/globals/newAuthManager/AuthManager.h"
#include "engine/globals/notificationManager/NotificationManager.h"
#include "engine/globals/orientationManager/AccelerometerManager.h"
#include "engine/globals/orientationManager/OrientationManager.h"
#include "engine/utilities/Logger.h"
#include "support/GameTest.h"
#include "support/HostTest.h"
#include "support/Outbox.h"
#include "support/Recorder.h"

namespace engine {
namespace {

using namespace support;
using namespace testing;

using JavaSideTest = HostTest;

TEST_F(JavaSideTest, InstallTimesAreReadWithTheirOffset) {
    const AuthBridge bridge;
    EXPECT_EQ(bridge.parseInstallTime("2020-01-02T03:04:05+00:00"), 1577934245);
    // Two hours later on the clock at +02:00 is the same instant as above, so the number must be
    // equal.
    EXPECT_EQ(bridge.parseInstallTime("2020-01-02T05:04:05+02:00"), 1577934245);
    // Text that cannot be read gives 0 instead of an error.
    EXPECT_EQ(bridge.parseInstallTime("yesterday"), 0);
}

TEST_F(JavaSideTest, OnlyWebLinksAreOpened) {
    URLManager links;
    EXPECT_TRUE(links.openURL("https://help.example/faq"));
    // A refused address returns false and leaves no entry in the outbox, be it another scheme or
    // text that looks like a command line option.
    EXPECT_FALSE(links.openURL("file:///etc/passwd"));
    EXPECT_FALSE(links.openURL("--new-window"));
    EXPECT_THAT(outbox(*this, "links", "url"), ElementsAre("https://help.example/faq"));
}

TEST_F(JavaSideTest, TheInstallTrackerHearsOfEachStep) {
    InstallTrackerManager tracker;
    tracker.logNewInstall();
    tracker.logLoginToMervoAnonymous();
    tracker.logLoginToFacebook();
    tracker.logCompleteTutorial();
    tracker.logCompleteLevel(12);
    EXPECT_THAT(outbox(*this, "install", "event"),
                ElementsAre("newInstall", "anonymousLogin", "facebookLogin", "tutorialComplete", "levelComplete"));
    // The level is read from the last entry, the one written for the completed level.
    EXPECT_EQ(outbox(*this, "install", "level").back(), 12);
}

TEST_F(JavaSideTest, AMissingJavaMethodIsFatalAndNamedInItsBridgesWords) {
    // In this style the child process runs the test binary afresh instead of carrying on from a
    // bare fork, which is unreliable once other threads are running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    using enum JavaManager::MissingText;
    // The texts are regular expressions, hence the escaped parentheses. (I)Z is the JNI signature
    // made from the call below: one int argument and a boolean result.
    const struct {
        JavaManager::MissingText wording;
        const char* text;
    } rows[] = {
        {StaticQuoted, "Could not find static method 'retweet\\(I\\)Z'\\."},
        {StaticBare, "Could not find static method retweet\\(I\\)Z"},
        {MethodBare, "Could not find method retweet\\(I\\)Z"},
        {MethodQuoted, "Could not find method 'retweet\\(I\\)Z;"},
    };
    for (const auto& row : rows) {
        // Created outside the death check, so it is the call that has to end the process, not the
        // construction.
        const JavaManager twitter("com.mervo.brevark.jni.managers.TwitterManager", row.wording);
        EXPECT_DEATH(twitter.callStatic<bool>("retweet", 1), row.text);
    }
}

// No game is booted here. State reads as empty text, constants still come from the settings, and
// the last check shows that neither call has created the globals.
TEST_F(JavaSideTest, ExportsAnswerEmptyBeforeTheGameHasStarted) {
    EXPECT_EQ(java("com.mervo.brevark.jni.Globals$StateManager.getStateList"), "");
    EXPECT_EQ(java("com.mervo.brevark.jni.Globals$AppConstants.KORA_APP_ID"), setting("appId"));
    EXPECT_EQ(Globals::getIfReady(), nullptr);
}

class BridgesTest : public GameTest {
protected:
    static BridgeDeviceInfoManager& device() { return globals().getDeviceInfoManager(); }

    // Completes the name of a class nested in Globals, so "Auth.isFBAuthenticated" is looked up as
    // Globals$Auth.isFBAuthenticated.
    static Json::Value fromJava(const std::string& method) { return java("com.mervo.brevark.jni.Globals$" + method); }
};

TEST_F(BridgesTest, JavaReadsConstantsAndStateThroughTheExports) {
    boot();
    EXPECT_EQ(fromJava("AppConstants.FB_APP_ID"), setting("facebookAppId"));
    EXPECT_EQ(fromJava("AppConstants.TWITTER_CONSUMER_KEY"), setting("twitterConsumerKey"));
    EXPECT_EQ(fromJava("AppConstants.TWITTER_CONSUMER_SECRET"), setting("twitterConsumerSecret"));
    EXPECT_EQ(fromJava("StateManager.getStateList"), states());
    EXPECT_EQ(fromJava("StateManager.getCurrentStateName"), currentState());
    EXPECT_EQ(fromJava("DeviceInfoManager.clientID"), device().clientID());
}

TEST_F(BridgesTest, JavaReadsThePlayersIdentityAndVariants) {
    // Set before booting, so that it is in place when the game asks for its variants.
    server.setVariant("lxr_oblu", 3);
    boot();
    const AuthManager& auth = globals().getAuthManager();
    // Without this, the comparisons below would also pass with both sides empty.
    ASSERT_NE(auth.getCurrentUserPlayerID(), "");

    EXPECT_EQ(fromJava("Auth.getCurrentUserPlayerID"), auth.getCurrentUserPlayerID());
    EXPECT_EQ(fromJava("Auth.getStoredUserPlayerID"), auth.getCurrentUserPlayerID());
    EXPECT_EQ(fromJava("Auth.getCurrentUserAnonQID"), auth.getCurrentUserPrimaryQID());
    EXPECT_EQ(fromJava("Auth.getAnonAccessToken"), auth.getSessionAccessToken());
    EXPECT_EQ(fromJava("Auth.getCurrentUserFBName"), "Me");
    // With no Facebook login these give empty text, while the name above falls back to "Me".
    for (const char* method : {"Auth.getFacebookAccessToken", "Auth.getCurrentUserFBID", "Auth.getCurrentUserFBQID"}) {
        EXPECT_EQ(fromJava(method), "") << method;
    }
    EXPECT_EQ(fromJava("Auth.isFBAuthenticated"), false);
    EXPECT_EQ(fromJava("Auth.isAttemptingFBAuth"), false);
    EXPECT_EQ(java("com.mervo.brevark.jni.Globals$ExperimentManager.getVariantNumber", "lxr_oblu"), 3);
}

TEST_F(BridgesTest, AJavaDelegateRunsInTheNextFrameAndNeverAfterItsEnd) {
    boot();
    // Records number and text joined, so an empty text leaves the bare number. It is declared
    // before the delegate and therefore outlives it.
    struct Listener : virtual Liveness {
        void hear(int value, const std::string& text) { heard.push_back(std::to_string(value) + text); }
        std::vector<std::string> heard;
    } listener;
    // Held in an optional so that the test can end the delegate while a call is still waiting.
    std::optional<JavaDelegate> delegate(JavaDelegate::Target::create<&Listener::hear>(&listener));
    const Json::Int64 handle = delegate->getHandle();

    java(manager("DelegateManager.nativeInvokeDelegateJI"), handle, 1);
    // The long is cut to its lower 32 bits: 2^32 + 2 arrives as 2.
    java(manager("DelegateManager.nativeInvokeDelegateJJ"), handle, (Json::Int64{1} << 32) + 2);
    // This character takes two UTF-16 units in Java, and JNI's modified UTF-8 would encode each on
    // its own. It has to come back as ordinary UTF-8.
    java(manager("DelegateManager.invoke"), handle, 3, " \U0001F30D");
    // A null string arrives as empty text, heard as "4".
    java(manager("DelegateManager.invoke"), handle, 4, Json::Value());
    // No delegate has the handle 0, and such a call is dropped without an error.
    java(manager("DelegateManager.invoke"), 0, 5, "nobody");
    EXPECT_THAT(listener.heard, IsEmpty());
    step();

    // Queued while the delegate exists but due in a frame after its end, so 6 must be missing from
    // the list.
    java(manager("DelegateManager.invoke"), handle, 6, "too late");
    delegate.reset();
    step();
    EXPECT_THAT(listener.heard, ElementsAre("1", "2", "3 \U0001F30D", "4"));
}

TEST_F(BridgesTest, ATurnMadeWhileNobodyListenedIsReportedOnSwitchingOn) {
    boot();
    // While the manager is switched off, the turn does not change its orientation, even after a
    // frame.
    java(manager("OrientationManager.setRotation"), 1);
    step();
    EXPECT_EQ(static_cast<int>(globals().getOrientationManager().getOrientation()), 0);

    // Java sends no second rotation, so the earlier one must have been remembered. Rotation 1
    // comes out as orientation 3, for the accelerometer as well.
    globals().getOrientationManager().setEnabled(true);
    step();
    EXPECT_EQ(static_cast<int>(globals().getOrientationManager().getOrientation()), 3);
    EXPECT_EQ(static_cast<int>(globals().getAccelerometerManager().getOrientation()), 3);
}

TEST_F(BridgesTest, EachInstallationKeepsIdsOfItsOwn) {
    boot();
    // A set drops duplicates, so a size of 3 also proves that the ids differ from each other.
    const std::set ids{device().clientID(), device().deviceID(), device().advertisingID()};
    EXPECT_THAT(ids, AllOf(SizeIs(3), Not(Contains(""))));

    restart();
    EXPECT_THAT(ids, UnorderedElementsAre(device().clientID(), device().deviceID(), device().advertisingID()));

    // A restart keeps the ids, but another device must get a client id of its own.
    switchDevice("tablet");
    boot();
    EXPECT_THAT(ids, Not(Contains(device().clientID())));
}

TEST_F(BridgesTest, TheDevicesFactsComeFromTheMachine) {
    setSetting("appStore", "amazon");
    boot();
    // These values depend on the machine running the test, so they are required only to be filled
    // in.
    EXPECT_THAT((std::vector{device().OSVersion(), device().devicePlatform(), device().carrierNetwork(),
                             device().deviceLanguage(), device().internetConnectionSource()}),
                Each(Not(IsEmpty())));
    EXPECT_EQ(device().isTablet(), java("com.mervo.brevark.util.Machine.isTablet").asBool());
    // The store comes from the setting made before booting, and the push transport follows from
    // it.
    EXPECT_EQ(device().installationSource(), BridgeDeviceInfoManager::AMAZON_APP_STORE);
    EXPECT_EQ(device().pushNotificationTransport(), BridgeDeviceInfoManager::ADM_TRANSPORT);
    // The version with build number is the plain version, a dot and then the build.
    EXPECT_THAT(expand("[DeviceInfoManager::appVersionWithBuildNumber]"),
                StartsWith(expand("[DeviceInfoManager::appVersion].")));

    EXPECT_TRUE(device().isApplicationActive());
    pause();
    EXPECT_FALSE(device().isApplicationActive());
}

TEST_F(BridgesTest, NetworkChangesReachListenersOnTheGameThread) {
    boot();
    Recorder changes(device().getNetworkConnectionStatusChangedSignal());
    // The status itself changes at once, and only the signal waits for the frame. Both changes are
    // then reported in order, not merged into one, although the game ends up online as it began.
    setOnline(false);
    EXPECT_FALSE(device().isOnline());
    setOnline(true);
    EXPECT_THAT(changes.calls(), IsEmpty());
    step();
    EXPECT_THAT(changes.calls(), ElementsAre(false, true));
}

TEST_F(BridgesTest, OnlyASoundLocationAnswerNamesTheCountry) {
    // The body is sound but the status is 404. The fetch still counts as finished, so the game
    // does not go on waiting for a country.
    server.answer("/location/ip", 404, R"({"countryCode": "fr"})");
    boot();
    EXPECT_TRUE(device().countryCodeHasBeenFetched());
    EXPECT_EQ(server.requests("/location/ip").at(0).header("Authorization"), "");

    // Connected after booting, so the failed fetch above is not among the five results expected at
    // the end.
    Recorder finished(device().getCountryCodeFetchFinishedSignal());
    // The first three bodies are reported as failures: no JSON, no object, and a code that is not
    // text. The empty object counts as a success, yet leaves the country unknown.
    for (const char* body : {"<html>", "[1]", R"({"countryCode": {"a": 1}})", "{}"}) {
        server.answer("/location/ip", 200, body);
        device().findIP();
        settle();
        EXPECT_EQ(device().countryCode(), "---") << body;
    }
    server.answer("/location/ip", 200, R"({"ip": "192.0.2.7", "countryCode": "us"})");
    device().findIP();
    settle();
    // The code is turned into capitals, whatever the server wrote.
    EXPECT_EQ(device().countryCode(), "US");
    EXPECT_EQ(device().ipAddress(), "192.0.2.7");
    EXPECT_THAT(finished.calls(), ElementsAre(false, false, false, true, true));
}

// The members are pasted into the braces of the AppUpdateData object, so they must be valid JSON
// members without braces of their own.
struct UpdateCase {
    const char* name;
    const char* members;
    bool isRequired;
};

class AppUpdateTest : public BridgesTest, public WithParamInterface<UpdateCase> {};

TEST_P(AppUpdateTest, VersionOneMustUpdateWhenTooOldOrWithdrawn) {
    // The expected results below hold for version code 1 only, so the test stops here if the code
    // is another.
    ASSERT_EQ(java(manager("AppUpdateManager.getVersionCode")), 1);
    setConfig("appUpdateData", std::string(R"({"AppUpdateData": {)") + GetParam().members + "}}");
    launch();
    EXPECT_EQ(globals().getAppUpdateManager().doesAppRequireForceUpdate(), GetParam().isRequired);
}

// Version 1 is too old for a minimum of 2 and is withdrawn once the list names it, even where the
// minimum is met. In the last case the iPad minimum does not apply and "x" matches no version. The
// prefix is left empty, and the names come from the cases.
INSTANTIATE_TEST_SUITE_P(
    , AppUpdateTest,
    Values(UpdateCase{"TooOld", R"("AndroidMinVersion": "2")", true},
           UpdateCase{"Withdrawn", R"("AndroidMinVersion": "1", "AndroidForceVersions": ["5", "1"])", true},
           UpdateCase{"Current", R"("AndroidMinVersion": "1", "iPadMinVersion": "9", "AndroidForceVersions": ["x"])",
                      false}),
    [](const auto& info) { return info.param.name; });

TEST_F(BridgesTest, AFailedAssertionIsFiledWithWhatLedUpToIt) {
    boot();
    globals().getTrackManager().logCount("flows", "menu");
    // Logged between the count and the assertion, so if it were kept it would break the ending
    // checked below.
    LOG(Info) << "too common to keep";
    LOG(Fatal) << "Assert x failed.";

    const auto trails = outbox(*this, "crashes", "breadcrumbs");
    ASSERT_THAT(trails, SizeIs(1));
    // The count is written as its counter, its kingdom and six empty fields.
    EXPECT_THAT(jsonText(trails[0]), EndsWith(R"("flows, menu, , , , , , ","Assert x failed."])"));
}

TEST_F(BridgesTest, SharingFillsInEverySymbolAndSeparatesTheLines) {
    setConfig("share/test", R"({"ShareScreenData": {"ImagePath": "a.png", "LinesOfText": ["<n>, <n>!", "Play!"]}})");
    boot();
    // The inserted value contains the symbol itself. It must be put in once at each place and not
    // be expanded again.
    globals().getShareScreenService().openShareScreen("share/test", {{"<n>", "Kim <n>"}});
    // Set after the first share, so it is the second one that is cancelled and leaves nothing in
    // the outbox.
    answerDialog("share", "cancel");
    globals().getShareScreenService().openShareScreen("share/test", {});

    EXPECT_THAT(outbox(*this, "shares", "text"), ElementsAre("Kim <n>, Kim <n>!\n\nPlay!"));
    EXPECT_THAT(outbox(*this, "shares", "image"), ElementsAre("a.png"));
}

TEST_F(BridgesTest, AChosenShareOptionIsCountedWithTheLastLevelsStars) {
    boot();
    java(manager("ShareScreenService.surfaceShareScreen"), "Look!", "a.png");
    step();
    const Json::Value event = globals().getTrackManager().getPendingEvents().back();
    EXPECT_EQ(event["kingdom"], "android_share_option");
    EXPECT_EQ(event["phylum"], "outbox");
    // No level has been played in this test, so the stars count as 0.
    EXPECT_EQ(event["genus"], "mastery_star_0");
}

TEST_F(BridgesTest, NotificationClicksReachTheGameInTheNextFrame) {
    boot();
    Recorder pushClicks(globals().getNotificationManager().getPushClickedSignal());
    // Both clicks wait for the frame. The push click then raises the signal with its number, and
    // the other is logged as an event.
    java("com.mervo.brevark.jni.Globals$NotificationManager.onPushNotificationClicked", 4);
    java("com.mervo.brevark.jni.Globals$NotificationManager.onNotificationClicked", "id", "family", "key");
    EXPECT_THAT(pushClicks.calls(), IsEmpty());
    step();

    EXPECT_THAT(pushClicks.calls(), ElementsAre(4));
    const Json::Value event = globals().getTrackManager().getPendingEvents().back();
    EXPECT_EQ(event["sendKey"], "key");
    // The notification's id travels in the third override key, while the key given by Java becomes
    // the send key.
    EXPECT_EQ(event["overrideKey3"], "id");
}

}  // namespace
}  // namespace engine
