/*
 * Drives the static Kinloop calls against a test server with scripted dialogs. The fixture is
 * itself the delegate: its callbacks turn an answer into one line of text, paired with the user
 * data, and add it to mAnswers, from which answer() takes the next. Calls are answered later, so a
 * test takes the answer to one call before it makes another, unless overlap is the point. Sessions
 * are shared state that lasts through restartHost() by way of a file in the data folder, which
 * several tests read, check or damage.
 */
#include "qpx/social/Kinloop.h"

#include <fstream>

#include "qpx/jni/JavaClass.h"
#include "qpx/social/KinloopDelegate.h"
#include "qpx/social/ProxiedKinloopCallback.h"
#include "support/Answers.h"
#include "support/HostTest.h"
#include "support/JniReferences.h"

namespace QPX {
namespace {

using support::Fault;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Key;
using testing::Not;
using testing::StartsWith;

constexpr auto FACEBOOK = KinloopSNIDType::Facebook;
constexpr auto ANONYMOUS = KinloopSNIDType::Anonymous;

/// Hears each answer as one line of text.
class KinloopTest : public support::HostTest, public KinloopDelegate {
protected:
    using Answer = std::pair<std::string, void*>;

    // Kinloop is handed a plain pointer to the fixture, so it is installed for the length of a
    // test and taken off again before the fixture is destroyed.
    void SetUp() override { Kinloop::setDelegate(this); }
    void TearDown() override { Kinloop::setDelegate(nullptr); }

    // Drops the user data. A test that checks whose pointer came back calls mAnswers.next()
    // itself.
    std::string answer() { return mAnswers.next().first; }

    // Waits for the answer, so the session is settled on return. The two permissions asked for
    // here are the ones that head the lists in the permission test.
    std::string connect(KinloopSNIDType network) {
        Kinloop::connectToSNWithPermissions(network, "app", {}, {"public_profile", "email"}, nullptr);
        return answer();
    }

    static std::string session(KinloopSNIDType network, const char* key) {
        // A key that the session lacks gives an empty text, not a failure.
        return Kinloop::getSessionMap(network)[key];
    }

    support::Answers<Answer> mAnswers;

private:
    static std::string listed(const std::vector<std::string>& texts) {
        std::string line;
        // The brackets keep names with spaces apart and let a test count entries by counting '['.
        // An empty list adds nothing, so "sent " with nothing after the space means no recipients.
        for (const std::string& text : texts) line += "[" + text + "]";
        return line;
    }

    static std::string listed(const KinloopFriendList& friends) {
        std::vector<std::string> names;
        for (const KinloopFriend& members : friends) names.push_back(members.at("name"));
        return listed(names);
    }

    void hear(const std::string& line, void* userData) { mAnswers.add({line, userData}); }

    void onConnectToSN(std::string qid, void* data) override { hear("connected " + qid, data); }
    void onDisconnectFromSN(int status, void* data) override { hear("disconnected " + std::to_string(status), data); }
    void onGetFriendsOnSN(KinloopFriendList friends, void* data) override { hear("friends " + listed(friends), data); }
    void onLikeOnSN(bool liked, void* data) override { hear(liked ? "liked" : "not liked", data); }
    void onGetAppUsingFriendsOnSN(KinloopFriendList friends, void* data) override {
        hear("playing " + listed(friends), data);
    }
    void onGetNonAppUsingFriendsOnSN(KinloopFriendList friends, void* data) override {
        hear("others " + listed(friends), data);
    }
    void onSendRequestToFriendsWithSnuids(KinloopFriendMap recipients, void* data) override {
        hear("sent " + listed(recipients.at("to")), data);
    }
    void onPublishFeedOnSN(std::string id, void* data) override { hear("posted " + id, data); }
    void onPublishFeedWithSnuidOnSN(std::string id, void* data) override { hear("posted to " + id, data); }
    void onRequestNewReadPermissions(std::vector<std::string> granted, void* data) override {
        hear("read " + listed(granted), data);
    }
    void onRequestNewPublishPermissions(std::vector<std::string> granted, void* data) override {
        hear("publish " + listed(granted), data);
    }
    void onError(int code, std::string message, void* data) override {
        hear("error " + std::to_string(code) + " " + message, data);
    }
};

TEST_F(KinloopTest, OverlappingConnectsKeepTheirOwnUserDataAndTheAnonymousSessionLasts) {
    int anonymousData = 0;
    int facebookData = 0;
    // Holding just the anonymous login lets the Facebook call, made second, be answered first.
    // Matching answers to calls by order would then hand out the wrong user data.
    server.fail("/social/login/anonymous", Fault::Held);
    Kinloop::connectToSN(ANONYMOUS, "app", {}, &anonymousData);
    Kinloop::connectToSN(FACEBOOK, "app", {}, &facebookData);
    const Answer first = mAnswers.next();
    server.heal();
    const Answer second = mAnswers.next();

    const std::string qid = session(ANONYMOUS, "qid");
    EXPECT_EQ(first, Answer("connected " + session(FACEBOOK, "qid"), &facebookData));
    EXPECT_EQ(second, Answer("connected " + qid, &anonymousData));

    // Disconnecting from the anonymous network ends the Facebook session too, but keeps the
    // anonymous one with its three keys, so that the player can return to the same account.
    Kinloop::disconnectFromSN(ANONYMOUS, nullptr);
    EXPECT_EQ(answer(), "disconnected 0");
    EXPECT_THAT(Kinloop::getSessionMap(FACEBOOK), IsEmpty());
    EXPECT_THAT(Kinloop::getSessionMap(ANONYMOUS), ElementsAre(Key("access_token"), Key("qid"), Key("user_id")));

    // With no network after the restart, the same qid can come only from the stored session.
    setOnline(false);
    restartHost();
    EXPECT_EQ(connect(ANONYMOUS), "connected " + qid);
}

TEST_F(KinloopTest, AStoredFacebookSessionNeedsNoDialogAndStaysPrivate) {
    const std::string connected = connect(FACEBOOK);
    EXPECT_THAT(log(), Not(HasSubstr(session(FACEBOOK, "access_token"))));
    using std::filesystem::perms;
    // The file holds access tokens, so its owner alone may read or write it, and no other
    // permission bit may be set.
    EXPECT_EQ(status(dataFolder() / "social-sessions.json").permissions(), perms::owner_read | perms::owner_write);

    // From here a login dialog would fail and the server is out of reach. An unchanged "connected"
    // answer after the restart therefore needs neither of them.
    answerDialog("login", "fail");
    setOnline(false);
    restartHost();
    EXPECT_EQ(connect(FACEBOOK), connected);
}

TEST_F(KinloopTest, SessionsCanBeSetAndADamagedFileStartsWithNone) {
    // A letter outside ASCII takes two bytes in UTF-8, so it also shows that text keeps its
    // encoding on the way into the file and back.
    Kinloop::setSessionMap(KinloopSNIDType::GooglePlay, {{"qid", "é"}});
    restartHost();
    EXPECT_EQ(session(KinloopSNIDType::GooglePlay, "qid"), "é");

    // The array and the object are left open, so this does not parse as JSON. The stream is a
    // temporary that closes at the end of the statement, which puts the text on disk before the
    // restart.
    std::ofstream(dataFolder() / "social-sessions.json") << R"({"Anonymous":[)";
    restartHost();
    EXPECT_THAT(Kinloop::getSessionMap(KinloopSNIDType::GooglePlay), IsEmpty());
    EXPECT_THAT(connect(ANONYMOUS), StartsWith("connected"));
    // The connect above has already stored a new session, so this also shows that the damaged file
    // was set aside and not overwritten.
    EXPECT_TRUE(exists(dataFolder() / "social-sessions.json.damaged")) << "it may hold the only key to an account";
}

TEST_F(KinloopTest, AFailedLoginLeavesNoSessionAndOnlyAMissingSettingIsCodeTwo) {
    // The rounds depend on one another: had a failed login left a session behind, the next connect
    // would be answered from it with "connected" instead of an error.
    for (const Fault fault : {Fault::Refused, Fault::Error, Fault::Empty, Fault::Truncated, Fault::WrongTypes}) {
        server.fail("/social/login", fault);
        EXPECT_THAT(connect(FACEBOOK), StartsWith("error 1"));
    }
    server.heal();
    // The server is healed first, so that closing the dialog is the one thing that can fail. It
    // has a code of its own, 3, and an empty setting has 2.
    answerDialog("login", "cancel");
    EXPECT_THAT(connect(FACEBOOK), StartsWith("error 3"));
    setSetting("facebookUser", "");
    EXPECT_THAT(connect(FACEBOOK), StartsWith("error 2"));
    EXPECT_THAT(Kinloop::getSessionMap(FACEBOOK), IsEmpty());

    // Without a session the call still gets an answer, so a caller that waits for one is not left
    // hanging.
    Kinloop::getFriendsOnSN(FACEBOOK, nullptr);
    EXPECT_EQ(answer(), "error 1 Not logged in to Facebook");
}

TEST_F(KinloopTest, ACallThatThrowsInJavaIsAnsweredWithItsMessage) {
    int data = 0;
    // The value lies outside the known networks and makes the Java side throw. The exception comes
    // back as an ordinary error with code -1 and the caller's own user data.
    Kinloop::connectToSN(static_cast<KinloopSNIDType>(99), "app", {}, &data);
    EXPECT_EQ(mAnswers.next(), Answer("error -1 Unknown social network", &data));
}

TEST_F(KinloopTest, OnlyTheFirstAnswerCountsAndNoneWithoutADelegate) {
    using Listener = JavaClass<"com/mervo/core/util/SocialUtil$SocialResponseListener">;
    // Plays the Java side of a request and answers its listener twice, first with success and then
    // with an error.
    const auto answerTwice = [](JavaObject listener) {
        Listener::call<"onRequestComplete", "(Ljava/lang/Object;)V">(listener, "first");
        return Listener::call<"onError", "(ILjava/lang/String;)V">(listener, 1, "second");
    };
    auto& dispatcher = ProxiedKinloopCallback::sharedInstance();
    dispatcher.start(ProxiedKinloopCallback::Operation::Connect, nullptr, answerTwice);
    // Counted after a first run, so that whatever that run keeps for good is in both counts. The
    // second run, whose answers nobody hears, must then leave no reference behind.
    const long references = support::countJniReferences();
    Kinloop::setDelegate(nullptr);
    dispatcher.start(ProxiedKinloopCallback::Operation::Connect, nullptr, answerTwice);

    EXPECT_EQ(answer(), "connected first");
    // The one is the answer already taken above; neither the late error nor the run without a
    // delegate adds to it.
    EXPECT_EQ(mAnswers.count(), 1);
    EXPECT_EQ(support::countJniReferences(), references);
}

TEST_F(KinloopTest, FriendsAreListedByWhetherTheyPlay) {
    server.facebookUser("Zoë Plays");
    server.facebookUser("Nic Idle", false);
    connect(FACEBOOK);

    Kinloop::getFriendsOnSN(FACEBOOK, nullptr);
    const std::string all = answer();
    // Other friends may come first in the list, so only its last two entries are fixed.
    EXPECT_THAT(all, AllOf(StartsWith("friends"), testing::EndsWith("[Zoë Plays][Nic Idle]")));
    Kinloop::getAppUsingFriendsOnSN(FACEBOOK, nullptr);
    EXPECT_THAT(answer(), AllOf(StartsWith("playing"), HasSubstr("Zoë Plays"), Not(HasSubstr("Nic Idle"))));
    Kinloop::getNonAppUsingFriendsOnSN(FACEBOOK, nullptr);
    EXPECT_THAT(answer(), AllOf(StartsWith("others"), HasSubstr("Nic Idle"), Not(HasSubstr("Zoë Plays"))));

    // One bracket stands for one friend, which gives the length of the list without knowing who
    // else is in it.
    const int count = std::ranges::count(all, '[');
    // The numbers are a start index and a limit. With four friends this starts at index 2 and
    // takes one, the last but one, which is Zoë.
    Kinloop::getFriendsOnSN(FACEBOOK, count - 2, 1, nullptr);
    EXPECT_EQ(answer(), "friends [Zoë Plays]");
    // A start at the very end of the list gives an empty answer and no error.
    Kinloop::getNonAppUsingFriendsOnSN(FACEBOOK, count, 5, nullptr);
    EXPECT_EQ(answer(), "others ");
}

TEST_F(KinloopTest, ARequestReachesEachRecipientUnlessItsDialogIsClosed) {
    const support::User bo = server.facebookUser("Bo");
    const std::vector ids{server.facebookUser("Ann").id, bo.id};
    connect(FACEBOOK);
    const auto send = [&](const std::vector<std::string>& to, const char* dialog) {
        answerDialog("request", dialog);
        Kinloop::sendRequestToFriendsWithSnuids(to, FACEBOOK, "Help!", "unused", {{"data", "lives"}}, nullptr);
        return answer();
    };

    // Closing the dialog is not an error here, unlike at login: the answer is a list without
    // recipients.
    EXPECT_EQ(send(ids, "cancel"), "sent ");
    EXPECT_THAT(send(ids, "fail"), StartsWith("error 1"));
    // One unknown recipient fails the whole request. Bo, who is ids[1], must not receive it
    // either, which the size of the inbox shows below.
    EXPECT_THAT(send({ids[1], "stranger"}, "accept"), StartsWith("error 1"));
    EXPECT_EQ(send(ids, "accept"), "sent [Ann][Bo]");

    const Json::Value inbox =
        server.send("GET", "/graph/v2.2/me/apprequests?access_token=" + bo.token).answerJson()["data"];
    // Bo was named in four sends, but the cancelled one, the failed one and the one with a
    // stranger left nothing behind.
    ASSERT_EQ(inbox.size(), 1);
    EXPECT_EQ(inbox[0]["from"]["name"], "Alex Rover");
    EXPECT_EQ(inbox[0]["message"], "Help!");
    EXPECT_EQ(inbox[0]["data"], "lives");
}

TEST_F(KinloopTest, PermissionAnswersListWhatIsGranted) {
    connect(FACEBOOK);
    answerDialog("permission", "cancel");
    Kinloop::requestNewReadPermissions({"user_friends"}, nullptr);
    // A refusal is not an error: the answer lists what was granted before, here the two
    // permissions from connect(). Accepting, below, adds the new one at the end.
    EXPECT_EQ(answer(), "read [public_profile][email]");

    answerDialog("permission", "accept");
    Kinloop::requestNewPublishPermissions({"publish_actions"}, DefaultAudience::FRIENDS, nullptr);
    EXPECT_EQ(answer(), "publish [public_profile][email][publish_actions]");
}

TEST_F(KinloopTest, PostsGoToTheChosenFeed) {
    const std::string ann = server.facebookUser("Ann").id;
    connect(FACEBOOK);
    Kinloop::publishFeedOnSN(FACEBOOK, "Won", "Level 3", "link", "picture", {}, nullptr);
    // A post's id begins with the id of the feed's owner, the player's own here and Ann's below,
    // which is how the two kinds of post are told apart.
    EXPECT_THAT(answer(), StartsWith("posted " + session(FACEBOOK, "user_id")));
    Kinloop::publishFeedWithSnuidOnSN(FACEBOOK, ann, "Won", "Level 3", "link", "picture", {}, nullptr);
    EXPECT_THAT(answer(), StartsWith("posted to " + ann));
    Kinloop::likeOnSN(FACEBOOK, "page", {}, nullptr);
    EXPECT_EQ(answer(), "liked");
}

TEST_F(KinloopTest, TheServerChecksCredentialsAndBodies) {
    // Both logins are needed, because the rows below use the token of either session.
    connect(ANONYMOUS);
    connect(FACEBOOK);
    const std::string app = "as|" + setting("appId") + "|" + setting("appSecret");
    const std::string anonymous = "token " + session(ANONYMOUS, "access_token");
    const std::string facebook = "nat|1|" + setting("appId") + "|" + session(FACEBOOK, "access_token");
    // Missing or wrong credentials give 401, those of the wrong kind 403, and a bad body 400. The
    // blank body is 5 << 20, or 5,242,880, spaces long. The last row passes with the same Facebook
    // credentials as the two before it, so those were refused for their bodies.
    const struct {
        std::string path, authorization, body;
        int status;
    } cases[] = {
        {"/social/login/anonymous", "", "{}", 401},
        {"/social/login/anonymous", app + "x", "{}", 401},
        {"/social/login/facebook", anonymous, R"({"name":"Ann"})", 403},
        {"/social/requests", anonymous, "{}", 403},
        {"/social/login/anonymous", app, "{", 400},
        {"/social/requests", facebook, R"({"to":7})", 400},
        {"/social/permissions", facebook, std::string(5 << 20, ' '), 400},
        {"/social/permissions", facebook, "{}", 200},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(server.send("POST", row.path, row.authorization, row.body).status, row.status) << row.path;
    }
}

}  // namespace
}  // namespace QPX
