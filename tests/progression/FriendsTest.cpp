/*
 * Lets a logged-in player and two friends exchange requests, gifts, scores and pushes through a
 * scripted server, and checks both ends: the game's own lists and what the server has stored.
 * FriendsTest sets up the three users, and the inbox and gifting fixtures add shorthands for their
 * managers. Requests are answered asynchronously, so the helpers that send something settle before
 * they return, and tests that need an overlap call the managers directly. Several limits are
 * tested on both sides of the boundary by moving the clock. The last test has no friends and looks
 * at the reminders queued when the game is left.
 */
#include "engine/globals/ExperimentManager.h"
#include "engine/globals/UserStatsManager.h"
#include "engine/globals/globalValueRegistry/GlobalValueRegistry.h"
#include "engine/globals/notificationManager/LocalNotificationData.h"
#include "engine/globals/notificationManager/NotificationManager.h"
#include "game/globals/GameStatsManager.h"
#include "game/globals/GiftingManager.h"
#include "game/globals/NotificationLoader.h"
#include "game/globals/RequestInboxManager.h"
#include "game/requests/RequestInboxUtilities.h"
#include "progression/ProgressionTest.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using namespace testing;
using engine::globals;
using support::Fault;
using support::Recorder;
using support::User;
using Type = RequestInboxManager::Type;

/// Alex, logged in, with two friends who play.
class FriendsTest : public support::ProgressionTest {
protected:
    // The friends must exist before the login, because that is when the game looks for them and
    // sends the welcome pushes. Those pushes are still waiting when a test begins.
    void SetUp() override {
        server.removeFacebookUsers();
        bea = server.facebookUser("Bea Long");
        cal = server.facebookUser("Cal");
        boot();
        alex = logIn();
    }

    static std::string valueOf(const std::string& key) {
        return globals().getGlobalValueRegistry().retrieveValueAsString(key);
    }

    /// The pushes since the last call, each as "recipient: text".
    std::vector<std::string> takePushes() {
        // Pushes may still be on their way, so they are awaited first. Forgetting the requests
        // afterwards is what makes the next call return new ones alone.
        settle();
        std::vector<std::string> pushes;
        for (const support::Exchange& exchange : server.requests("/push/send")) {
            const std::string body = exchange.body;
            // The recipient is recognised by the id in the raw body. Bea is looked for first, so a
            // push that named both would be listed as hers.
            const std::string to = body.find(bea.qid) != body.npos   ? "Bea"
                                   : body.find(cal.qid) != body.npos ? "Cal"
                                                                     : "?";
            pushes.push_back(to + ": " + exchange.bodyJson()["message"]["message"].asString());
        }
        server.forgetRequests();
        return pushes;
    }

    User alex, bea, cal;
};

class InboxTest : public FriendsTest {
protected:
    static RequestInboxManager& inbox() { return gameGlobals().getRequestInboxManager(); }

    // The gate travels as "request_id" inside the data and is not the id of the request itself,
    // which is the return value and the one that expiry goes by.
    std::string receive(const User& from, const std::string& type, const std::string& gate = "gate1") {
        return server.sendRequest(
            from, alex, R"({"type": ")" + type + R"(", "request_text": "Cairo", "request_id": ")" + gate + R"("})");
    }

    void refresh() {
        inbox().refreshRequests();
        settle();
    }

    void acceptAll() {
        inbox().acceptAllInboxRequests(false);
        settle();
    }

    static std::vector<Type> types() {
        std::vector<Type> found;
        for (const auto& request : inbox().getAllInboxRequests()) found.push_back(request.type);
        return found;
    }
};

TEST_F(InboxTest, AcceptingAllTakesOnlyTheLivesThatFitAndAFailedRefreshLosesNothing) {
    // Five lives are the limit, so exactly two of the four gifts fit.
    items().setQuantity(LIVES, 3, "");
    for (int gift = 0; gift < 4; ++gift) receive(cal, "life_gift");
    receive(bea, "life_request");
    receive(bea, "life_request");
    receive(bea, "invite_friends");
    refresh();
    // Seven were sent. The second life request from Bea and the invitation are dropped, while the
    // four gifts from one sender all count: 4 + 1 = 5. The dropped ones leave the server as well.
    EXPECT_EQ(valueOf("RequestInboxManager::getTotalNumberOfRequests"), "5");
    EXPECT_THAT(server.requestsTo(alex), SizeIs(5));

    // Two gifts, 3 + 2 = 5 lives, and the one request, which costs Alex nothing. The other two
    // gifts stay in the list and on the server until there is room.
    EXPECT_EQ(inbox().acceptAllInboxRequests(false), 3);
    settle();
    EXPECT_EQ(items().getQuantity(LIVES), 5u);
    EXPECT_THAT(types(), ElementsAre(Type::LivesGift, Type::LivesGift));
    EXPECT_THAT(server.requestsTo(alex), SizeIs(2));
    EXPECT_THAT(server.requestsTo(bea), ElementsAre(HasSubstr("life_gift")));
    EXPECT_EQ(globals().getUserStatsManager().getValueOfStat("LivesSent"), 1);
    EXPECT_FALSE(inbox().canAcceptAnyRequests());

    // Created only now, so that it counts the signals of the failed refresh alone. Listeners must
    // be told once even then, or a screen waiting for the refresh would not learn that it is over.
    Recorder modified(inbox().getInboxRequestsModifiedSignal());
    server.fail("apprequests", Fault::Error);
    refresh();
    EXPECT_THAT(types(), SizeIs(2));
    EXPECT_FALSE(inbox().isGetFBRequestsInProgress());
    EXPECT_EQ(modified.count(), 1);

    // Under this variant full lives no longer hold gifts back, so the two left over can be taken
    // and the inbox empties.
    globals().getExperiment().overrideExperimentVariant(engine::experiments::ACCEPTALL_DEPLETE, 2);
    EXPECT_TRUE(inbox().canAcceptAnyRequests());
    acceptAll();
    EXPECT_THAT(types(), IsEmpty());
}

TEST_F(InboxTest, CountingWhileADialogIsOpenDeletesNoUnansweredRequest) {
    receive(bea, "life_request");
    refresh();
    // Keeps the answer to Bea in flight while a second request arrives and the inbox is refreshed.
    server.fail("POST /social", Fault::Held);
    inbox().acceptAllInboxRequests(false);
    receive(cal, "life_request");
    refresh();
    // Bea's request still counts, as nothing has confirmed the answer. Counting must not change
    // what is pending either: once the server responds, only Bea's may go and Cal's must stay.
    ASSERT_EQ(inbox().getNumberOfRequestsCanAccept(), 2);

    server.heal();
    settle();
    EXPECT_THAT(inbox().getAllInboxRequests(), ElementsAre(Field(&RequestInboxManager::Request::senderId, cal.id)));
}

TEST_F(InboxTest, HelpWithAGateIsPushedOnlyOnceItIsSentAndAnswersAreKeptApart) {
    receive(bea, "zone_gate_request");
    receive(cal, "zone_gate_gift", "gate2");
    receive(cal, "no_such_type");
    refresh();
    // The gift for gate2 is an answer to the player and is kept in a list of its own, and the
    // unknown type is dropped. Neither may appear among the requests to accept.
    ASSERT_THAT(types(), ElementsAre(Type::ZoneRequest));
    // Shows the first name of "Bea Long" and the place from the request's own text.
    EXPECT_EQ(RequestInboxUtilities::getDescriptionTextForRequest(inbox().getAllInboxRequests()[0]),
              "Help Bea unlock Cairo");
    // Throws away the welcome pushes, which would otherwise be mixed with those about the gate.
    takePushes();

    answerDialog("request", "cancel");
    acceptAll();
    // A cancelled dialog keeps the request, so that help can still be given, and tells Bea
    // nothing.
    EXPECT_THAT(types(), SizeIs(1));
    EXPECT_THAT(takePushes(), IsEmpty());

    answerDialog("request", "accept");
    acceptAll();
    EXPECT_THAT(types(), IsEmpty());
    EXPECT_THAT(takePushes(), ElementsAre("Bea: Alex helped you on your way to Cairo!"));
    // The answer carries the gate of the request, by which Bea's game can assign it.
    EXPECT_THAT(server.requestsTo(bea), ElementsAre(AllOf(HasSubstr("zone_gate_gift"), HasSubstr("gate1"))));
    EXPECT_THAT(eventsWith("zone_help_sent"), ElementsAre(HasSubstr("close"), HasSubstr("ok")));

    // Accepting everything above has not touched this answer. It stays until its gate is dealt
    // with, and deleting it clears the last request from the server.
    EXPECT_THAT(inbox().getZoneGateResponses("gate2"), SizeIs(1));
    inbox().deleteZoneGateResponses("gate2");
    settle();
    EXPECT_THAT(server.requestsTo(alex), IsEmpty());
}

TEST_F(InboxTest, AGiftIsReturnedAndACompanionRemembersItsSender) {
    items().setQuantity(LIVES, 1, "");
    receive(bea, "gift_send");
    receive(cal, "travel_companions_gift");
    refresh();
    acceptAll();

    EXPECT_THAT(types(), IsEmpty());
    EXPECT_EQ(items().getQuantity(LIVES), 2u);
    EXPECT_THAT(server.requestsTo(bea), ElementsAre(HasSubstr("gift_reciprocate")));
    EXPECT_THAT(items().getItemExtraData(RequestInboxUtilities::TRAVEL_COMPANIONS_KEY), ElementsAre(cal.id));
    // One deletion for each of the two requests, although each kind is handled in its own way.
    EXPECT_EQ(countRequests("DELETE"), 2);
}

// The card before a level shows no more companions than may be held, so it must never hold more.
TEST_F(InboxTest, CompanionsFillTheSetAndTheRestWaitForRoom) {
    constexpr auto COMPANIONS = RequestInboxUtilities::TRAVEL_COMPANIONS_KEY;
    for (const char* name : {"Ada", "Dee", "Eve"}) receive(server.facebookUser(name), "travel_companions_gift");
    receive(bea, "travel_companions_gift");
    receive(cal, "travel_companions_gift");
    refresh();
    items().setQuantity(COMPANIONS, 1, "");
    // Three may be held and one is there, so two of the five gifts fit.
    EXPECT_EQ(inbox().getNumberOfRequestsCanAccept(), 2);
    acceptAll();
    EXPECT_EQ(items().getQuantity(COMPANIONS), 3u);
    // Two senders for three companions: the one set directly came without a giver.
    EXPECT_THAT(items().getItemExtraData(COMPANIONS), SizeIs(2));
    EXPECT_THAT(types(), ElementsAre(Type::TravelCompanionGift, Type::TravelCompanionGift, Type::TravelCompanionGift));
    EXPECT_FALSE(inbox().canAcceptAnyRequests());

    // One used: one more fits, from the tap on a single gift as from accepting all.
    items().setQuantity(COMPANIONS, 2, "");
    // All three waiting gifts are handed over, but the limit applies here too: 2 + 1 = 3. The
    // sender of the one accepted joins the two already remembered.
    RequestInboxUtilities::performActionForRequests(inbox().getAllInboxRequests(), Type::TravelCompanionGift, {}, "",
                                                    "");
    EXPECT_EQ(items().getQuantity(COMPANIONS), 3u);
    EXPECT_THAT(items().getItemExtraData(COMPANIONS), SizeIs(3));
}

TEST_F(InboxTest, AGiftLastsADayFromItsFirstSightingAndLiftsTheThrottleOnce) {
    engine::RequestManager& requests = globals().getRequestManager();
    const std::string gift = receive(bea, "life_gift");
    receive(cal, "life_request");
    for (const bool isNew : {true, false}) {
        // The throttle is set again before each refresh. The first refresh sees the gift for the
        // first time and lifts it, and the second knows the gift already and must leave it in
        // place.
        requests.saveThrottleFBIDs(Type::LivesRequest, {bea.id});
        refresh();
        EXPECT_EQ(requests.getThrottleFBIDs(Type::LivesRequest).empty(), isNew);
    }

    EXPECT_FALSE(inbox().doesRequestExpire(gift));
    // Starts the gift's day. Until then it does not count as expiring, however long it has been in
    // the list.
    inbox().markAndClearExpiredRequests(true, false);
    advanceClock(24h - 1s);
    inbox().markAndClearExpiredRequests(true, true);
    // Marking again must not restart the day, or this would read a full 24 hours. One second later
    // the gift goes, while the life request has no such limit and stays.
    EXPECT_EQ(inbox().getFormattedTimeRemainingForRequestID(gift), "00:00:01");
    advanceClock(1s);
    inbox().markAndClearExpiredRequests(false, true);
    EXPECT_THAT(types(), ElementsAre(Type::LivesRequest));

    RequestInboxUtilities::openApplicationFromFBRequest("");
    settle();
    EXPECT_THAT(eventsWith("send_gift"), SizeIs(1));
    // Cal's request was still listed, so logging out has to empty the local inbox.
    logOut();
    EXPECT_THAT(types(), IsEmpty());
}

TEST(DeepLinkTest, RequestIdsComeFromTheTargetsOnlyParameter) {
    const auto idsOf = RequestInboxUtilities::deeplinkToRequestIDs;
    // The target is encoded as a whole and the comma in it once more: the first decoding gives
    // request_ids=11%2C22, the second 11,22. The empty pair between the two ampersands is skipped.
    EXPECT_THAT(idsOf("a=1&&target_url=https%3A%2F%2Fhost%2F%3Frequest_ids%3D11%252C22"), ElementsAre("11", "22"));
    // Links without a key, a value or a query must give an empty list.
    for (const char* link : {"", "=", "target_url", "target_url=https://host/", "a=b=c"}) {
        EXPECT_THAT(idsOf(link), IsEmpty()) << link;
    }
}

class GiftingTest : public FriendsTest {
protected:
    static GiftingManager& gifting() { return gameGlobals().getGiftingManager(); }

    static GiftingManager::Friends friendsOf(const std::vector<std::string>& ids) {
        GiftingManager::Friends friends;
        // Keyed by id, so an id given twice counts once.
        for (const std::string& id : ids) friends[id] = {.id = id};
        return friends;
    }

    static std::vector<std::string> select(const std::vector<std::string>& players,
                                           const std::vector<std::string>& others) {
        std::vector<std::string> ids;
        // Not a mere query: the manager keeps the selection, and the calls that send gifts work on
        // it.
        for (const auto& chosen : gifting().selectFriendIDsForGifting(friendsOf(players), friendsOf(others))) {
            ids.push_back(chosen.id);
        }
        return ids;
    }
};

TEST_F(GiftingTest, BucketsPreferFriendsWhoWereNotShownToday) {
    for (const char* id : {"a", "b", "x"}) gifting().markFriendAsSurfaced(id);
    // Of the players, c, d and e were not shown today and fill the three places. The others offer
    // just x and y for two places, so x comes in although it was shown.
    EXPECT_THAT(select({"a", "b", "c", "d", "e"}, {"x", "y"}), UnorderedElementsAre("c", "d", "e", "y", "x"));
    EXPECT_EQ(valueOf("GiftingManager::giftingPlayersString"), "player_3_new_2");

    advanceClock(24h);
    for (const char* id : {"c", "d"}) gifting().markFriendAsSurfaced(id);
    // A day later the marks on a and b have lapsed, while c and d are fresh. The a among the
    // others is already chosen as a player and must not appear twice, hence "new_0".
    EXPECT_THAT(select({"a", "b", "c", "d", "e"}, {"a"}), UnorderedElementsAre("a", "b", "e"));
    EXPECT_EQ(valueOf("GiftingManager::giftingPlayersString"), "player_3_new_0");
}

TEST_F(GiftingTest, TheDialogComesOnceADayAndSendsOneGiftAtATime) {
    EXPECT_TRUE(gifting().shouldSurfaceDialog());
    gifting().markDialogSurfaced();
    // Merging an older state must not set the time back. If the 5 won, the dialog would be due
    // again at once.
    gifting().mergeIn(support::parseJson(R"({"GiftingManager": {"LastSurfacedTimestamp": 5}})"));
    advanceClock(24h);
    // A full day is not enough: the dialog is due only when more than 24 hours have passed, here
    // one second later.
    EXPECT_FALSE(gifting().shouldSurfaceDialog());
    advanceClock(1s);
    EXPECT_TRUE(gifting().shouldSurfaceDialog());

    Recorder<engine::RequestManager::requestArgs, int> sent;
    // Called for its effect, as it sets whom the next calls send to.
    select({bea.id, cal.id}, {});
    gifting().sendToAll(sent.delegate());
    // Sent while the gifts to all are still under way, so it must be ignored and not reach the
    // delegate.
    gifting().sendToFriendAt(0, sent.delegate());
    settle();
    gifting().markFriendAsSent(bea.id);
    // With Bea marked as sent, index 0 now means Cal. That makes two gifts for Cal and one for
    // Bea.
    gifting().sendToFriendAt(0, sent.delegate());
    settle();
    EXPECT_THAT(sent.calls(), ElementsAre(FieldsAre(_, 0), FieldsAre(_, 0)));
    EXPECT_THAT(server.requestsTo(bea), ElementsAre(HasSubstr("gift_send")));
    EXPECT_THAT(server.requestsTo(cal), SizeIs(2));

    // The dialog is due by the clock, so only the lost connection can hold it back.
    goOnline(false);
    EXPECT_FALSE(gifting().shouldSurfaceDialog());
}

TEST_F(FriendsTest, FriendsAreWelcomedOnceAndOverlappingPushesKeepTheirOwnLevels) {
    EXPECT_THAT(takePushes(),
                UnorderedElementsAre(StartsWith("Bea: Alex has joined"), StartsWith("Cal: Alex has joined")));
    // The welcome belongs to the first login, so a second one sends nothing.
    logOut();
    logIn();
    EXPECT_THAT(takePushes(), IsEmpty());

    server.setScore(bea, paris(7), 100);
    server.setScore(cal, paris(7), 900);
    server.setScore(cal, paris(8), 100);
    // 500 beats Bea's 100 on level 7 but not Cal's 900, and beats Cal's 100 on level 8. Both
    // scores are set without waiting in between, so each push must hold on to its own level.
    progression().setScoreForLevel(paris(7), 500);
    progression().setScoreForLevel(paris(8), 500);
    EXPECT_THAT(takePushes(), UnorderedElementsAre("Bea: Alex beat your score on level 7. Win it back!",
                                                   "Cal: Alex beat your score on level 8. Win it back!"));

    server.setScore(bea, PARIS, 8);
    server.setScore(cal, PARIS, 3);
    // The scores were changed on the server behind the game's back, so boards read earlier would
    // still show the old ones.
    globals().getLeaderboardManager().clearCache();
    gameGlobals().getNotificationLoader().notifyPassedFriendLevel(paris(8));
    EXPECT_THAT(takePushes(), ElementsAre("Bea: Alex passed you at level 8 in Paris. Catch up!"));

    progression().setLastPlayedLevelName(paris(8));
    progression().setCurrentCityName(CAIRO);
    gameGlobals().getNotificationLoader().notifyPassedFriendCity(CAIRO);
    EXPECT_THAT(takePushes(), ElementsAre(StartsWith("Cal: Alex has arrived in Cairo")));

    globals().getNotificationManager().onPushNotificationClicked(5);
    EXPECT_THAT(eventsWith("pushNewCity"), SizeIs(2)) << "sent and clicked";
}

TEST_F(FriendsTest, SessionsReportThePlayersStateEachUnderItsOwnTag) {
    EXPECT_THAT(eventsWith("num_lives"), ElementsAre(AllOf(HasSubstr("session_start"), HasSubstr(R"("5")"))));
    EXPECT_THAT(eventsWith("num_ingame_powerups"), Contains(HasSubstr(R"("HammerPowerUp")")));
    EXPECT_THAT(eventsWith("num_friends"), IsEmpty());

    // Without the list of friends the session start has no number to report. It must not be sent
    // late either: after the server recovers, the one event carries the tag of the session's end.
    server.fail("/friends", Fault::Error);
    logOut();
    logIn();
    gameGlobals().getGameStatsManager().fireSessionStartTaxonomyCalls();
    settle();
    server.heal();
    minimize();
    settle();
    EXPECT_THAT(eventsWith("num_friends"), ElementsAre(HasSubstr("session_end")));

    progression().setCurrentCityName(CAIRO);
    // Reports the city that was left, not the one just set.
    EXPECT_THAT(eventsWith("city_exit"), ElementsAre(HasSubstr(R"("paris")")));
}

using ReminderTest = support::ProgressionTest;

TEST_F(ReminderTest, LeavingQueuesOneDailyReminderAndTheRetentionDaysThatAreStillToCome) {
    setConfig("notifications/throttle/notification_throttle", R"({"NotificationThrottleData": {
        "ThrottleMaxPerPeriod": 99, "BlackoutStartMinutes": 1440, "RetentionAbsoluteHour": 18,
        "RetentionD0RelativeHours": 2}})");
    const auto hoursFromStart = [](const char* id) {
        const auto* const queued = globals().getNotificationManager().getNotificationData(id);
        // -1 stands for a reminder that is not queued. Others are given in whole hours after the
        // start of the test, with the rest cut off.
        return queued ? (queued->getTimeInSeconds() - START_TIME.count()) / 3600 : -1;
    };
    const auto dailies = [&] {
        return std::vector{hoursFromStart("dailyGift"), hoursFromStart("dailyPostcard"), hoursFromStart("dailyWords")};
    };
    boot();
    minimize();
    EXPECT_EQ(hoursFromStart("retentionDay0"), 2);
    // Later days go by the clock, not by the moment of leaving: hour 18 is 6 hours after the
    // start, which puts the start at hour 12.
    EXPECT_EQ(hoursFromStart("retentionDay3"), 3 * 24 + 6);
    EXPECT_EQ(hoursFromStart("livesFull"), -1);
    // One of the three kinds is queued and the test leaves open which.
    EXPECT_THAT(dailies(), UnorderedElementsAre(24, -1, -1));
    EXPECT_THAT(globals().getNotificationManager().getNotificationData("retentionDay0")->getText(), HasSubstr("Paris"));

    restore();
    restart();  // The first launch records the install, and the second learns its time.
    minimize();
    // Day 0 lies in the past after 73 hours and must not be queued again. Day 7 still counts from
    // the install, 7 * 24 + 6 = 174, while the daily reminder counts from the latest leaving, 73 +
    // 24 = 97.
    advanceClock(73h);
    restore();
    minimize();
    EXPECT_EQ(hoursFromStart("retentionDay0"), -1);
    EXPECT_EQ(hoursFromStart("retentionDay7"), 7 * 24 + 6);
    EXPECT_THAT(dailies(), UnorderedElementsAre(73 + 24, -1, -1));
}

}  // namespace
}  // namespace game
