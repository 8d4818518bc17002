/*
 * Checks how friend lists, the permission to read them and single users' data are fetched, shared
 * between callers and dropped when the account changes. Answers are gathered in call order, so one
 * comparison shows both what each caller got and in which turn. Counting the server's requests
 * then tells a cached or shared answer from a fresh one. Faults are set before the call they are
 * meant to hit, because logging in fetches the permission and the friends too.
 */
#include "online/SocialTest.h"
#include "engine/globals/friendManager/FriendManager.h"
#include "qpx/social/Kinloop.h"

namespace engine {
namespace {

using support::Fault;
using support::Recorder;
using support::SocialTest;
using support::User;
using testing::_;
using testing::ElementsAre;
using testing::EndsWith;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Texts = std::vector<std::string>;

class FriendsTest : public SocialTest {
protected:
    using State = FriendManager::PermissionState;

    static FriendManager& friends() { return globals().getFriendManager(); }

    /// Notes the answer as "failed", or as the names in order.
    void askForFriends() {
        friends().fetchAppUsingFacebookFriends([this](bool success, const FriendManager::Friends& found) {
            // The set sorts by name, so the text doesn't depend on the order in which the found
            // friends are stored.
            std::set<std::string> names;
            for (const auto& [id, user] : found) names.insert(user.name);
            // An empty list that succeeded is noted as "", which keeps it apart from "failed".
            answers.push_back(success ? "" : "failed");
            for (const std::string& name : names) answers.back() += name;
        });
    }

    Texts answers;
};

TEST_F(FriendsTest, EarlyCallersShareOneRequestAndLaterOnesTheCache) {
    askForFriends();
    askForFriends();
    EXPECT_THAT(answers, IsEmpty());

    logIn();
    // No settle() follows, so this caller has to be answered from the cache at once. The first two
    // have waited since before the login.
    askForFriends();
    EXPECT_THAT(answers, ElementsAre("BoCy", "BoCy", "BoCy"));
    EXPECT_EQ(countRequests("/me/friends?fields=id,name,picture&limit=50&access_token="), 1);
    EXPECT_THAT(friends().getCachedInvitableFriends(), ElementsAre(FieldsAre(_, FieldsAre(_, "Di", _))));
}

TEST_F(FriendsTest, WithoutThePermissionListsAreEmptyUntilItIsGranted) {
    // Fails one request, so the login's own check ends as FetchFailed and the later fetch can get
    // through.
    server.fail("/me/permissions", Fault::Error, 1);
    askForFriends();
    logIn();
    EXPECT_EQ(friends().getFriendListPermissionState(), State::FetchFailed);

    Recorder<bool, bool> permission;
    server.revokePermission(alex, "user_friends");
    friends().fetchFriendListPermission(permission.delegate());
    askForFriends();
    settle();
    // The first value tells that the fetch worked, the second that the permission isn't there.
    EXPECT_THAT(permission.calls(), ElementsAre(FieldsAre(true, false)));
    EXPECT_EQ(friends().getFriendListPermissionState(), State::NotGranted);

    Recorder granted(friends().getFriendListPermissionGrantedSignal());
    QPX::Kinloop::requestNewReadPermissions({"user_friends"}, nullptr);
    settle();
    askForFriends();
    EXPECT_EQ(granted.count(), 1);
    EXPECT_THAT(answers, ElementsAre("", "", "BoCy"));
}

TEST_F(FriendsTest, BadListsFailOrAreEmptyAndAreAskedForAgain) {
    // Already failing during the login, so that no good list is cached before the loop starts.
    server.fail("/me/friends", Fault::Error);
    logIn();
    for (const Fault fault : {Fault::Error, Fault::Truncated, Fault::WrongTypes}) {
        server.fail("/me/friends", fault);
        askForFriends();
        settle();
    }
    server.heal();
    askForFriends();
    settle();
    // A server error is a failure, while the truncated and the wrongly typed answer both count as
    // empty lists. None of them is kept, or the last call wouldn't find BoCy.
    EXPECT_THAT(answers, ElementsAre("failed", "", "", "BoCy"));
}

TEST_F(FriendsTest, TheNextAccountInheritsNeitherFriendsNorPermission) {
    server.fail("/me/friends", Fault::Held);
    logIn();
    // This caller is still waiting when the account logs out and is told "failed" then.
    askForFriends();
    logOut();
    server.heal();
    // Waits until the first account's late answer has really come in. Without that, an empty cache
    // would prove nothing.
    ASSERT_TRUE(waitUntil([&] { return server.requests("/me/friends").back().status == 200; }));
    settle();
    EXPECT_THAT(friends().getCachedAppUsingFriends(), IsEmpty());
    EXPECT_EQ(friends().getFriendListPermissionState(), State::Granted);

    logIn("Bo");
    askForFriends();
    EXPECT_THAT(answers, ElementsAre("failed", "AlexCy"));
    // One request per account: the second login asks again and doesn't rely on the first one's
    // answer.
    EXPECT_EQ(countRequests("/me/permissions"), 2);
}

TEST_F(FriendsTest, SingleUsersAreFetchedOnceAndTheirIdsCannotChangeThePath) {
    Recorder<int, FriendManager::FacebookFriendUserData> users;
    friends().fetchFacebookUserData(bo.id, users.delegate());
    logIn();
    const User late = server.facebookUser("Ed");
    // Both calls are made before the answer can arrive and share one request, yet each gets its
    // own callback.
    for (const std::string& id : {late.id, late.id}) friends().fetchFacebookUserData(id, users.delegate());
    settle();
    // This text would lead to another path if it were put into the address unchanged, so it has to
    // come back as a failure.
    friends().fetchFacebookUserData("me/permissions?", users.delegate());
    settle();

    const auto failure = FieldsAre(1, FieldsAre("", "", ""));
    const auto ed = FieldsAre(0, FieldsAre(late.id, "Ed", HasSubstr("/picture")));
    EXPECT_THAT(users.calls(), ElementsAre(failure, ed, ed, failure));
    EXPECT_EQ(countRequests("/" + late.id + "?"), 1);

    Recorder<int, std::string, std::string> pictures;
    friends().fetchFacebookFriendProfilePictureURL("a/b", pictures.delegate());
    // Checked without settle(): the address is built on the spot, with the slash in the id written
    // as %2f so that it stays one part of the path.
    EXPECT_THAT(pictures.calls(), ElementsAre(FieldsAre(0, EndsWith("v2.2/a%2fb/picture?type=square"), "a/b")));
}

}  // namespace
}  // namespace engine
