/*
 * Checks requests between friends: sending them through a dialog, throttling the friends already
 * asked, and reading and deleting what has arrived. The helpers turn the manager's callbacks into
 * return values by settling before they read the answer. Code 0 stands for success throughout, and
 * the other codes tell a cancelled dialog from a failure. Throttled friends are kept per request
 * type and outlast a restart, so tests move the clock or restart to see when they are released.
 */
#include "engine/globals/requestManager/RequestManager.h"
#include "online/SocialTest.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using support::Recorder;
using support::SocialTest;
using testing::_;
using testing::AllOf;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;
using testing::UnorderedElementsAre;

class RequestsTest : public SocialTest {
protected:
    using Type = RequestManager::Type;
    using Request = RequestManager::request;
    using Args = RequestManager::requestArgs;

    static RequestManager& requests() { return globals().getRequestManager(); }

    std::tuple<Args, int> send(const Args& args) {
        Recorder<Args, int> answers;
        requests().sendFBRequest(args, answers.delegate());
        settle();
        // at(0) throws when no answer has come, so a lost callback fails the test instead of
        // passing unnoticed.
        return answers.calls().at(0);
    }

    std::tuple<int, std::vector<Request>> inbox() {
        Recorder<int, std::vector<Request>> answers;
        requests().getFBRequests(answers.delegate());
        settle();
        return answers.calls().at(0);
    }
};

TEST_F(RequestsTest, AskedFriendsStayThrottledAndFindTheRequestInTheirInbox) {
    // The value is in seconds. After 59 minutes the remaining friend is still throttled, and at 60
    // minutes exactly he is released.
    setConfig("requestThrottling/requestThrottlingData", R"({"SerializedInt": {"Value": 3600}})");
    logIn();
    const auto [args, code] = send({.type = Type::LivesRequest, .friendIds = {bo.id, cy.id}, .requestText = "Paris"});
    EXPECT_EQ(code, 0);
    EXPECT_EQ(args.answeredType, Type::LivesRequest);
    restart();
    EXPECT_THAT(requests().getThrottleFBIDs(Type::LivesRequest), UnorderedElementsAre(bo.id, cy.id));
    EXPECT_THAT(requests().getThrottleFBIDs(Type::ZoneRequest), IsEmpty());
    // Clearing one friend must leave the other in place, which the check after 59 minutes relies
    // on.
    requests().clearThrottleFBID(Type::LivesRequest, bo.id);
    advanceClock(59min);
    EXPECT_THAT(requests().getThrottleFBIDs(Type::LivesRequest), ElementsAre(cy.id));
    advanceClock(1min);
    EXPECT_THAT(requests().getThrottleFBIDs(Type::LivesRequest), IsEmpty());

    switchDevice("tablet");
    boot();
    // Nobody is logged in on the tablet yet, so this is a failure with code 1, unlike the empty
    // inbox with code 0 at the end.
    EXPECT_THAT(inbox(), FieldsAre(1, IsEmpty()));
    logIn("Bo");
    const auto received = std::get<1>(inbox());
    // An hour has gone by since sending, so a time within the first minute shows that the request
    // keeps the time it was sent.
    const auto sentAt = testing::AllOf(testing::Ge(START_TIME.count()), testing::Lt(START_TIME.count() + 60));
    ASSERT_THAT(received, ElementsAre(FieldsAre(_, sentAt, "Please send me a life!", alex.id, "Alex", bo.id, "Bo",
                                                Type::LivesRequest, "Paris", "ID")));

    Recorder<int, std::string> deletions;
    // The first id would turn into a path with a query if it were used as it stands. It has to
    // fail and leave the request alone, so that the plain id still finds it.
    for (const std::string& id : {received[0].id + "?x=", received[0].id}) {
        requests().deleteFBRequest(id, deletions.delegate());
        settle();
    }
    EXPECT_THAT(deletions.calls(), ElementsAre(FieldsAre(1, "failed"), FieldsAre(0, "success")));
    EXPECT_THAT(inbox(), FieldsAre(0, IsEmpty()));
}

TEST_F(RequestsTest, AnInboxThatCannotBeReachedIsAnErrorOnlyWhileTheDeviceIsOnline) {
    // The caller gets the same failure in both halves of the test. What differs is whether the log
    // treats it as an error.
    const auto readAndDelete = [this] {
        EXPECT_THAT(inbox(), FieldsAre(1, IsEmpty()));
        Recorder<int, std::string> deletions;
        requests().deleteFBRequest("1", deletions.delegate());
        settle();
        EXPECT_THAT(deletions.calls(), ElementsAre(FieldsAre(1, "failed")));
    };
    logIn();
    setOnline(false);
    readAndDelete();
    EXPECT_THAT(log(), AllOf(Not(HasSubstr("E/Brevark: getFBRequests")), Not(HasSubstr("E/Brevark: deleteFBRequest"))));

    setOnline(true);
    server.fail("apprequests", support::Fault::Refused);
    readAndDelete();
    EXPECT_THAT(log(), AllOf(HasSubstr("E/Brevark: getFBRequests request failed"),
                             HasSubstr("E/Brevark: deleteFBRequest request failed")));
}

TEST_F(RequestsTest, OnlyASentRequestOfAThrottledTypeThrottles) {
    logIn();
    // The last two columns are the answer's code and the number of excluded ids it hands back. A
    // cancelled dialog returns the caller's exclusion, a failed one returns none.
    const std::tuple<const char*, Type, int, std::size_t> cases[] = {
        {"cancel", Type::LivesRequest, 3, 1}, {"fail", Type::LivesRequest, 1, 0}, {"accept", Type::GiftSend, 0, 1}};
    for (const auto& [answer, type, expectedCode, exclusions] : cases) {
        answerDialog("request", answer);
        const auto [args, code] = send({.type = type, .friendIds = {bo.id}, .excludedIds = {cy.id}});
        EXPECT_EQ(code, expectedCode) << answer;
        EXPECT_THAT(args.excludedIds, SizeIs(exclusions)) << answer;
        // The lives requests were never sent, and the gift was sent but its type isn't throttled,
        // so the list stays empty in all three cases.
        EXPECT_THAT(requests().getThrottleFBIDs(type), IsEmpty()) << answer;
    }
    EXPECT_THAT(server.requestsTo(bo), ElementsAre("{\"type\":\"gift_send\"}\n"));
    EXPECT_TRUE(auth().isFBAuthenticated()) << "The failed dialog was taken for a failed login";
}

TEST_F(RequestsTest, HostileDataCountsAsAbsentAndStrangeThrottleKeysAreDropped) {
    logIn();
    // Empty, cut off, not an object, or an object with members of the wrong type: each still
    // arrives as a request, of Unknown type and with the fallback texts.
    for (const char* data : {"", "{", "[1]", "7", R"({"type": {}, "request_text": [], "request_id": null})"}) {
        server.sendRequest(bo, alex, data);
    }
    const auto received = std::get<1>(inbox());
    EXPECT_THAT(received, SizeIs(5));
    EXPECT_THAT(received, testing::Each(FieldsAre(_, _, _, bo.id, _, _, _, Type::Unknown, "Text", "ID")));
    // The 7 is no object and is skipped. The entry whose sender is a number is kept.
    EXPECT_THAT(RequestManager::parseRequestObjectsFromGetFBRequestsResponse(R"({"data": [7, {"from": 1}]})"),
                SizeIs(1));

    requests().tryAssignSerializedMembers(
        support::parseJson(R"({"RequestThrottleMap": {"life_request": {"1": "1"}, "zone_request": {"1": "x"}}})"));
    // The key "life_request" names no known type and is dropped. "zone_request" stays, but its
    // time "x" is no number, so friend 1 isn't throttled.
    EXPECT_THAT(requests().membersToJson()["RequestThrottleMap"].getMemberNames(), ElementsAre("zone_request"));
    EXPECT_THAT(requests().getThrottleFBIDs(Type::ZoneRequest), IsEmpty());
}

}  // namespace
}  // namespace engine
