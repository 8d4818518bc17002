/*
 * Takes the running game through logins, logouts, restarts and device switches against a scripted
 * server, then checks who the player is and which stats and tokens they hold. A test boots the
 * game, sets faults or the network state, acts through the AccountTest helpers and reads the
 * managers directly. Facebook signals collect in the fixture's Story, which take() empties, so an
 * expectation covers what fired since the last take(). Order matters: a fault has to be in place
 * before the boot or login that should meet it, and heal() comes before the step that should
 * succeed again.
 */
#include "engine/globals/CacheManager/CacheManager.h"
#include "engine/globals/CacheManager/Caches/NetClientCache.h"
#include "engine/globals/TrackManager.h"
#include "engine/globals/UserStatsManager.h"
#include "engine/globals/blobStorageManager/BlobStorageManager.h"
#include "engine/globals/globalValueRegistry/GlobalValueRegistry.h"
#include "engine/globals/paymentsManager/PaymentsManager.h"
#include "engine/utilities/conditionals/BaseSerializedConditional.h"
#include "online/AccountTest.h"
#include "qpx/social/Kinloop.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using support::Fault;
using support::Recorder;
using support::User;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// The Facebook signals in the order in which they fire.
class Story : public virtual Liveness {
public:
    // The signals are reached without an AuthManager object, so this can connect before boot() and
    // also hear the logins that a boot or a restart performs.
    Story() {
        AuthManager::getFacebookLoginSignal().connect<&Story::onLogin>(this);
        AuthManager::getFacebookLogoutSignal().connect<&Story::onLogout>(this);
        AuthManager::getVaspAccountSetupFinishedSignal().connect<&Story::onSetup>(this);
    }

    // Leaves an empty list behind. Tests also call it with the result ignored, to drop the events
    // of their preparation before the part they check.
    std::vector<std::string> take() { return std::exchange(mEvents, {}); }

private:
    void onLogin(const std::string& result) { mEvents.push_back("login " + result); }
    void onLogout(const std::string& result) { mEvents.push_back("logout " + result); }
    void onSetup(int code) { mEvents.push_back("setup " + std::to_string(code)); }

    std::vector<std::string> mEvents;
};

class AuthTest : public support::AccountTest {
protected:
    static PaymentsManager& payments() { return globals().getPaymentsManager(); }
    // A new player starts with 50, the number from which the balances expected below are worked
    // out.
    static std::int64_t tokens() { return payments().getRealTokenBalance(); }
    static int stat(const std::string& name) { return globals().getUserStatsManager().getValueOfStat(name); }
    // A lookup that fails at the start raises this flag, and a later save with a healthy server
    // lowers it again.
    static bool isSetupNeeded() { return auth().membersToJson()["PidSetupNeeded"].asBool(); }

    /// Progress that the saved game keeps.
    void achieve(const std::string& name, int value) {
        // setStat alone does not save. The save after it lets the value outlive a restart or take
        // part in a merge on another device.
        globals().getUserStatsManager().setStat(name, value);
        save();
    }

    // Settles so that the server's answer is in before the next step. A save also makes up for a
    // player id setup that failed at the start, which the test of the stored id relies on.
    void save() {
        globals().getBlobStorageManager().saveBlob();
        settle();
    }

    /// Sent or not.
    int countEvents(const std::string& part) const {
        // The pending events are appended to a local copy. The match runs over the whole JSON text
        // of an event, so the part may be found in a name or in a value.
        Json::Value events = server.events();
        for (const Json::Value& event : globals().getTrackManager().getPendingEvents()) events.append(event);
        return std::ranges::count_if(
            events, [&](const Json::Value& event) { return support::jsonText(event).find(part) != std::string::npos; });
    }

    // Built with the fixture, and so before a test body calls boot().
    Story story;
};

// The second boot must find the id of the first one instead of asking for another, hence one
// assign request and one event over both boots. The install age is -1 at first and about an hour
// after the clock has moved by 3600 seconds.
TEST_F(AuthTest, ANewPlayerIsNamedAfterTheirQidAndCountedOnce) {
    Recorder logins(AuthManager::getLoginSignal());
    boot();
    const std::string id = auth().getCurrentUserPlayerID();
    EXPECT_THAT(id, Not(IsEmpty()));
    EXPECT_EQ(id, auth().getCurrentUserAnonQID());
    EXPECT_THAT(logins.calls(), ElementsAre("success"));
    EXPECT_EQ(auth().getCachedSecondsSinceInstall(), -1);
    EXPECT_EQ(auth().getCurrentUserFBName(), "Me");

    restartHost();
    advanceClock(1h);
    boot();
    EXPECT_EQ(auth().getCurrentUserPlayerID(), id);
    EXPECT_NEAR(auth().getCachedSecondsSinceInstall(), 3600, 30);
    EXPECT_EQ(countRequests("/playerid/assign"), 1);
    EXPECT_EQ(countEvents("snuid_qid_assign"), 1);
}

// The server sends a word where a time belongs. Read as zero, it would give an age of more than
// fifty years. The local starts at 0, so a callback that never comes fails the check too.
TEST_F(AuthTest, AGarbledInstallDateIsNotTakenFor1970) {
    server.answer("/userdata/getInstall", 200, R"({"-2": {"-1": "soon"}})");
    boot();
    long age = 0;
    auth().getSecondsSinceInstall([&](long seconds) { age = seconds; });
    settle();
    EXPECT_EQ(age, -1);
}

// The stored id differs from the one that the first boot was assigned, so falling back to the
// assigned id would show. The single assign request at the end belongs to that first boot: no
// failed lookup may lead to a new id.
TEST_F(AuthTest, TheStoredPlayerIdSurvivesWhateverTheLookupAnswers) {
    boot();
    storage().store("myPlayerId", "stored", 0);
    restart();
    EXPECT_EQ(auth().getCurrentUserPlayerID(), "stored");

    for (const Fault fault : {Fault::Error, Fault::Truncated, Fault::WrongTypes}) {
        SCOPED_TRACE(static_cast<int>(fault));
        // Set before the restart, because the lookup happens while the game starts.
        server.fail("/playerid/get", fault);
        restart();
        EXPECT_EQ(auth().getCurrentUserPlayerID(), "stored");
        EXPECT_TRUE(isSetupNeeded());

        server.heal();
        save();
        EXPECT_FALSE(isSetupNeeded());
        EXPECT_EQ(auth().getStoredUserPlayerID(), "stored");
    }
    EXPECT_EQ(countRequests("/playerid/assign"), 1);
}

// The fault is limited to one request. The first boot falls back to the anonymous QID as player
// id, and the lookup after the restart gets through.
TEST_F(AuthTest, ANewPlayerWhoseFirstLookupFailsStillGetsAnIdAndTheirTokens) {
    server.fail("/playerid/get", Fault::Error, 1);
    boot();
    EXPECT_EQ(auth().getCurrentUserPlayerID(), auth().getCurrentUserAnonQID());
    restart();
    EXPECT_EQ(tokens(), 50);
}

// Offline, a logout with nobody logged in fails, and a login fails and is followed by a logout
// that succeeds. That makes the three events expected below.
TEST_F(AuthTest, AFirstStartOfflineLogsInOnceTheNetworkIsUp) {
    Recorder anonymousLogins(AuthManager::getAnonLoginSignal());
    setOnline(false);
    boot();
    EXPECT_THAT(anonymousLogins.calls(), ElementsAre(Not("success")));
    EXPECT_FALSE(auth().isAuthenticationComplete());

    logOut();
    logIn();
    EXPECT_THAT(story.take(), ElementsAre("logout failure", "login no_internet_connection", "logout success"));

    skip(10s);
    goOnline(true);
    // Takes the last call only, since further failed attempts may come between the first one and
    // this success.
    EXPECT_EQ(anonymousLogins.calls().back(), "success");
    EXPECT_EQ(tokens(), 50);
    EXPECT_EQ(countEvents("go_online"), 1);
}

// The anonymous login is still waiting for its answer when the Facebook login starts and fails.
// Once the answer is released it must still complete the anonymous login, and no further Facebook
// signal may fire.
TEST_F(AuthTest, AFacebookCallDoesNotStealTheAnonymousAnswer) {
    server.fail("/social/login/anonymous", Fault::Held);
    boot();
    logIn();
    server.heal();
    ASSERT_TRUE(stepUntil([] { return auth().isAuthenticationComplete(); }));
    EXPECT_THAT(story.take(), ElementsAre("login no_internet_connection", "logout success"));
}

// Follows one account over two devices and then a second account on the same device. The stats
// tell the players apart: onServer comes from the first device, onTablet from the second, and
// byBlake must stay with Blake.
TEST_F(AuthTest, LoginMergesRestartRestoresAndAnotherAccountStartsAfresh) {
    boot();
    achieve("onServer", 1);
    const User alex = logIn();
    const std::string alexId = auth().getCurrentUserPlayerID();
    story.take();

    switchDevice("tablet");
    boot();
    achieve("onTablet", 2);
    // The tablet's player is not tied to an account yet, which is why the login below may merge
    // their progress into Alex's.
    EXPECT_THAT(auth().fbQIDLock(), IsEmpty());
    logIn();
    EXPECT_THAT(story.take(), ElementsAre("login success", "setup 0"));
    EXPECT_EQ(auth().getCurrentUserPlayerID(), alexId);
    EXPECT_EQ(stat("onServer"), 1);
    EXPECT_EQ(stat("onTablet"), 2);
    EXPECT_EQ(server.savedGame(alexId)["AuthManager"]["FacebookFBQidLock"].asString(), alex.qid);
    EXPECT_EQ(countEvents("snuid_playerid_swap"), 1);

    // Forgetting the earlier requests makes the count of zero below speak for the restart alone:
    // the session comes back without a new login request.
    server.forgetRequests();
    restart();
    EXPECT_THAT(story.take(), ElementsAre("login success"));
    EXPECT_EQ(countRequests("/identities/login"), 0);
    EXPECT_EQ(auth().getCurrentUserFBName(), "Alex");
    EXPECT_EQ(globals().getGlobalValueRegistry().retrieveValueAsString("AuthManager::getFBAuthStatus"), "fb_authed");

    // Changes Alex's balance, so that Blake's 50 tokens further down show a fresh start and not a
    // balance carried over.
    ASSERT_TRUE(payments().consumeTokenAmount(20, "a", "b", "c"));
    logOut();
    EXPECT_EQ(auth().getCurrentUserFBName(), "Me");
    const User blake = logIn("Blake");
    EXPECT_THAT(story.take(), ElementsAre("logout success", "login success", "setup 0"));
    EXPECT_NE(auth().getCurrentUserPlayerID(), alexId);
    EXPECT_EQ(auth().fbQIDLock(), blake.qid);
    EXPECT_EQ(stat("onTablet"), 0);
    EXPECT_EQ(tokens(), 50);

    achieve("byBlake", 3);
    logOut();
    logIn();
    EXPECT_EQ(stat("onTablet"), 2);
    EXPECT_EQ(stat("byBlake"), 0);
}

// Each case spoils the login in one way and names the reason that the signal must give. Whatever
// went wrong, the player keeps their id, has no lock and can save.
TEST_F(AuthTest, AFailedLoginLeavesThePlayerAsTheyWereAndSavingAgain) {
    boot();
    const std::string id = auth().getCurrentUserPlayerID();
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"no_internet_connection", [&] { answerDialog("login", "cancel"); }},
        {"no_internet_connection", [&] { server.fail("/identities/login", Fault::Error); }},
        {"no_internet_connection", [&] { server.fail("/identities/login", Fault::Truncated); }},
        {"no_internet_connection", [&] { server.answer("/identities/login", 200, "{}"); }},
        {"no_internet_connection", [&] { server.fail("GET /storage", Fault::Empty); }},
        {"missing_device_setting", [&] { setSetting("facebookUser", ""); }},
        {"no_internet_connection", [&] { QPX::Kinloop::setSessionMap(QPX::KinloopSNIDType::Anonymous, {}); }},
    };
    int round = 0;
    for (const auto& [reason, spoil] : cases) {
        SCOPED_TRACE(++round);
        // These three lines undo the previous case. They must run before spoil(), since heal()
        // would otherwise remove the fault that it has just set.
        setSetting("facebookUser", "Alex");
        answerDialog("login", "accept");
        server.heal();
        spoil();
        // The anonymous login fails as well, so the player has to stay intact without a new
        // session.
        server.fail("/social/login/anonymous", Fault::Error);
        auth().loginToFacebook();
        settle();

        EXPECT_THAT(story.take(), ElementsAre(std::string("login ") + reason, "logout success"));
        EXPECT_FALSE(auth().isFBAuthenticated() || auth().isAttemptingFBAuth());
        EXPECT_EQ(auth().getCurrentUserPlayerID(), id);
        EXPECT_THAT(auth().fbQIDLock(), IsEmpty());
        // The round number changes each time, so the blob checked next must come from this save
        // and not from an earlier round.
        achieve("round", round);
        EXPECT_THAT(globals().getBlobStorageManager().getLocalBlob(), HasSubstr("\"round\":" + std::to_string(round)));
    }
}

// With the economy's answer held back, the login succeeds all the same, but the setup reports 1
// where the other tests get 0.
TEST_F(AuthTest, ALoginBeforeTheEconomyHasStartedStillFinishesItsSetup) {
    server.fail("/economy", Fault::Held);
    boot();
    ASSERT_FALSE(payments().hasStarted());
    logIn();
    EXPECT_THAT(story.take(), ElementsAre("login success", "setup 1"));
}

TEST_F(AuthTest, ARefusedLogoutKeepsTheSessionAndNoMergeClearsTheLock) {
    boot();
    const User alex = logIn();
    story.take();
    server.fail("/identities/disassociate", Fault::Error);
    logOut();
    EXPECT_THAT(story.take(), ElementsAre("logout failure"));
    EXPECT_TRUE(auth().isFBAuthenticated());

    // An empty lock, an AuthManager entry of the wrong type and a blob that is no object at all:
    // none of them may replace the lock set by the login.
    for (const char* blob : {R"({"AuthManager": {"FacebookFBQidLock": ""}})", R"({"AuthManager": [7]})", "[]"}) {
        auth().replaceWith(support::parseJson(blob));
        EXPECT_EQ(auth().fbQIDLock(), alex.qid) << blob;
    }
}

TEST_F(AuthTest, ClientsCarryTheCredentialAskedFor) {
    using Type = NetClientCache::AuthorizationType;
    boot();
    auto& clients = globals().getCacheManager().getCache<NetClientCache>();
    // Dereferences the client, so FacebookToken may be asked for only after the login. Before it
    // the cache gives null, as checked next.
    const auto header = [&](Type type) { return clients.get<QPX::Net::Client>(type)->getHeader("Authorization"); };
    EXPECT_EQ(clients.get<QPX::Net::Client>(Type::FacebookToken), nullptr);

    logIn();
    EXPECT_EQ(header(Type::SessionToken), "token " + auth().getAnonAccessToken());
    EXPECT_EQ(header(Type::FacebookToken), "nat|1|" + setting("appId") + "|" + auth().getFacebookAccessToken());
    EXPECT_EQ(header(Type::AppSecret), "as|" + setting("appId") + "|" + setting("appSecret"));
}

// 49 hours are two days and one hour, so the install was on day 2. InstallDayAfter 2 includes that
// day, while InstallDayBefore excludes its own: 3 holds and 2 does not.
TEST_F(AuthTest, ConditionsSeeTheLoginAndTheDayOfTheInstall) {
    const auto holds = [](const char* type, const char* members) {
        const auto condition = Serialized::create(type, support::parseJson(members));
        return dynamic_cast<BaseSerializedConditional&>(*condition).isConditionMet();
    };
    boot();
    EXPECT_FALSE(holds("FacebookConnectedConditional", "{}"));
    logIn();
    restartHost();
    advanceClock(49h);
    boot();
    EXPECT_TRUE(holds("FacebookConnectedConditional", "{}"));
    EXPECT_TRUE(holds("InstallDateConditional", R"({"InstallDayAfter": 2, "InstallDayBefore": 3})"));
    EXPECT_FALSE(holds("InstallDateConditional", R"({"InstallDayBefore": 2})"));
}

// The phone spends 20 of its 50 tokens and the tablet brings 50 of its own, so the merged account
// holds 30 + 50 = 80. Back on the phone, the id, both stats and the balance must match the
// tablet's.
TEST_F(AuthTest, TwoProcessesOnOneAccountEndAlikeAndLogNoSecret) {
    const auto expectNoSecretInTheLog = [&] {
        // The crash reporter keeps the breadcrumbs, which include lines that the system log does not get.
        const std::string logs =
            log() + support::jsonText(support::java("com.mervo.brevark.jni.managers.CrittercismManager.breadcrumbs"));
        // Proves that the login was logged at all. With an empty log the checks for secrets would
        // pass without meaning anything.
        EXPECT_THAT(logs, HasSubstr("Facebook login succeeded"));
        for (const std::string& secret : {auth().getAnonAccessToken(), auth().getFacebookAccessToken(),
                                          setting("appSecret"), setting("economyKey")}) {
            EXPECT_THAT(logs, Not(HasSubstr(secret)));
        }
    };
    runAndKill([&] {
        boot();
        achieve("onPhone", 1);
        logIn();
        EXPECT_TRUE(payments().consumeTokenAmount(20, "a", "b", "c"));
        settle();
        skip(10min);
        settle();
        expectNoSecretInTheLog();
    });

    switchDevice("tablet");
    boot();
    achieve("onTablet", 2);
    // The login has to succeed and merge even though these requests are refused.
    server.fail("/graph", Fault::Refused);
    logIn();
    const std::string id = auth().getCurrentUserPlayerID();
    const std::int64_t balance = tokens();
    EXPECT_EQ(balance, 30 + 50);
    EXPECT_EQ(stat("onPhone"), 1);
    expectNoSecretInTheLog();

    switchDevice("phone");
    boot();
    EXPECT_EQ(auth().getCurrentUserPlayerID(), id);
    EXPECT_EQ(stat("onPhone"), 1);
    EXPECT_EQ(stat("onTablet"), 2);
    EXPECT_EQ(tokens(), balance);
    expectNoSecretInTheLog();
}

}  // namespace
}  // namespace engine
