/*
 * Exercises the tracking queue, the server clock and the tracking components of scenes inside a
 * running game. Events enter through direct calls, Java exports or scene messages. They are then
 * checked at one of three points: the pending queue, the copy kept in storage, or the requests the
 * test server recorded. The derived fixtures share the queue helpers of the base fixture and add
 * access to the clock or a scene to send messages to. Sending is asynchronous, so a flush shows
 * its result only after the game has been allowed to settle.
 */
#include <thread>

#include "engine/globals/Globals.h"
#include "engine/globals/ServerTimeManager.h"
#include "engine/globals/StateManager.h"
#include "engine/globals/TrackManager.h"
#include "engine/globals/bridge/android/BridgeDeviceInfoManager.h"
#include "engine/globals/bridge/android/Storage.h"
#include "engine/globals/newAuthManager/AuthManager.h"
#include "engine/scenesCore/SceneState.h"
#include "engine/utilities/TimeUtilities.h"
#include "stage/core/Settings.h"
#include "support/GameTest.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using namespace support;
using namespace testing;

class AnalyticsTest : public GameTest {
protected:
    // Names the batch request both for looking it up on the server and for making it fail.
    static constexpr char SEND[] = "POST /track/logMulti";

    static TrackManager& tracker() { return globals().getTrackManager(); }
    // The raw text from storage, which is empty once a batch has been delivered.
    static std::string storedCopy() { return globals().getStorage().getString(TrackManager::PENDING_CACHE_KEY); }

    /// The given fields, joined by "/", of each count of that counter.
    template <typename Events>
    static std::vector<std::string> counts(const Events& events, const std::string& counter,
                                           std::initializer_list<const char*> fields = {"kingdom"}) {
        std::vector<std::string> rows;
        for (const Json::Value& event : events) {
            // Other kinds of event have no counter, which reads as null and so differs from the
            // name looked for.
            if (event["counter"] != counter) continue;
            std::string row;
            // A missing field reads as null and adds an empty part, so a count with no genus still
            // keeps its two slashes.
            for (const char* field : fields) row += "/" + event[field].asString();
            // Drops the leading slash. At least one field must be asked for, as substr(1) throws
            // on an empty row.
            rows.push_back(row.substr(1));
        }
        return rows;
    }

    /// Leaves the game running with nothing queued, and no request on record.
    void bootAndDrain() {
        // Starting the game may queue events of its own. They have to be sent and answered before
        // the record is cleared, or they would turn up in the test's later checks.
        boot();
        tracker().flushStats();
        settle();
        server.forgetRequests();
    }

    /// Checks the newest event, apart from its time and its priority, which must be 7.
    static void expectLogged(const char* expected) {
        Json::Value event = parseJson(expected);
        event["priority"] = 7;
        event["clientDeviceTs"] = Json::Int64{TimeUtilities::getCurrentTime()};
        // Whole objects are compared, so a surplus field fails as surely as a missing one. The
        // expected time is read now, so the clock must not move between logging and this check.
        EXPECT_EQ(jsonText(tracker().getPendingEvents().back()), jsonText(event));
    }
};

TEST_F(AnalyticsTest, EachKindOfEventPutsItsArgumentsUnderTheServicesNames) {
    launch();
    tracker().logCount("a", "k", "p", "c", "f", "g", "v", "", 7);
    expectLogged(R"({"vendriEvent": "count", "counter": "a", "kingdom": "k", "phylum": "p", "class": "c", "family": "f",
        "genus": "g", "value": "v", "attribute": ""})");
    // Nine numbers go in and eight are expected back: the event has no place for the ninth.
    tracker().logCountDetailNumbers({1, 2, 3, 4, 5, 6, 7, 8, 9}, {"s"}, 7);
    expectLogged(R"({"vendriEvent": "countDetail", "number1": 1, "number2": 2, "number3": 3, "number4": 4, "number5": 5,
        "number6": 6, "number7": 7, "number8": 8, "string1": "s", "sampleByUser": true, "sampleRate": 1.0})");
    tracker().logLanguage("c", "f", "g", "k", "en", "p", "v", 7);
    expectLogged(R"({"vendriEvent": "language", "kingdom": "k", "phylum": "p", "class": "c", "family": "f",
        "genus": "g", "language": "en", "value1": "v"})");
    // Here too the list is longer than the event allows, and the fifth value is dropped.
    tracker().logAssociate("a", {"1", "2", "3", "4", "5"}, "c", "f", "g", "k", "p", "18", "q", 7);
    expectLogged(R"({"vendriEvent": "associate", "attribute": "a", "value1": "1", "value2": "2", "value3": "3",
        "value4": "4", "kingdom": "k", "phylum": "p", "class": "c", "family": "f", "genus": "g",
        "overrideSnid": "18", "qid": "q"})");
    // An empty list of targets still appears in the event, as an empty array.
    tracker().logSocial("a", "o", 2, "t", "c", "f", "g", "k", "p", 1, {}, 7);
    expectLogged(R"({"vendriEvent": "social", "action": "a", "actionObject": "o", "amount": 2, "attribute": "t",
        "kingdom": "k", "phylum": "p", "class": "c", "family": "f", "genus": "g",
        "targetSnid": 1, "targetQidList": []})");
    tracker().logGoodsUse("token", 2, "c", "flow", "f", "g", "n", "t", "s", "k", "p", 9, "u", 7);
    expectLogged(R"({"vendriEvent": "goodsUse", "currency1": "token", "amount1": 2, "currencyFlow": "flow",
        "goodsName": "n", "goodsType": "t", "goodsSubType": "s", "totalAmount": 9, "useType": "u",
        "kingdom": "k", "phylum": "p", "class": "c", "family": "f", "genus": "g"})");
    tracker().logMessageClick("key", "notif", "1", "2", "3", "4", "5", 7);
    expectLogged(R"({"vendriEvent": "messageClick", "sendKey": "key", "status": "clicked", "overrideChannel": "notif",
        "overrideKey1": "1", "overrideKey2": "2", "overrideKey3": "3", "overrideKey4": "4", "overrideKey5": "5"})");
}

TEST_F(AnalyticsTest, TheStoredCopyKeepsTheThousandHighestPriorities) {
    setOnline(false);
    boot();
    // Every third event, 500 in all, gets priority -1. The other 1000 get 1000 + i, from 1001 at i
    // = 1 to 2499 at i = 1499, so exactly these should fill the copy. Being offline lets the queue
    // grow past the 500 events at which it would otherwise be sent.
    for (int i = 0; i < 1500; ++i) tracker().logLevel("x", i % 3 == 0 ? -1 : 1000 + i);
    pause();

    const Json::Value stored = parseJson(storedCopy());
    ASSERT_EQ(stored.size(), 1000u);
    // The copy is sorted with the highest priority first, whatever the order of logging.
    EXPECT_EQ(stored[0]["priority"], 2499);
    EXPECT_EQ(stored[999]["priority"], 1001);
}

TEST_F(AnalyticsTest, ADamagedStoredCopyCostsOnlyWhatIsDamaged) {
    setOnline(false);
    boot();
    // The first text is not valid JSON, and the second is an object where an array is expected.
    // The third mixes a number and a null with an event whose priority is not a number. Only that
    // last event is usable, despite its priority.
    for (const char* text :
         {"[{", R"({"counter": "kept"})", R"([7, null, {"counter": "kept", "kingdom": "k", "priority": "x"}])"}) {
        globals().getStorage().store(TrackManager::PENDING_CACHE_KEY, text, 0);
        tracker().loadPending();
    }
    tracker().savePending();
    // Had the bare object been accepted, its missing kingdom would add an empty row beside "k".
    EXPECT_THAT(counts(parseJson(storedCopy()), "kept"), ElementsAre("k"));
}

TEST_F(AnalyticsTest, CountsLoggedOfflineSurviveAKillAndAreSentAfterLogin) {
    setOnline(false);
    // The pause inside the block writes the queue to storage. The next start has nothing but that
    // copy to take the three counts from.
    runAndKill([&] {
        boot();
        for (const char* kingdom : {"a", "b", "c"}) tracker().logCount("offline", kingdom);
        pause();
    });
    server.setClockOffset(3600);
    boot();
    setOnline(true);
    settle();
    // Nothing is flushed by hand: within these 30 seconds the game has to send the batch by
    // itself.
    skip(30s);
    settle();

    ASSERT_THAT(server.requests(SEND), SizeIs(1));
    const Json::Value envelope = server.requests(SEND)[0].bodyJson();
    EXPECT_THAT(counts(envelope["data"], "offline"), ElementsAre("a", "b", "c"));
    EXPECT_EQ(envelope["qid"], globals().getAuthManager().getCurrentUserPlayerID());
    EXPECT_EQ(envelope["primaryQid"], globals().getAuthManager().getCurrentUserPrimaryQID());
    EXPECT_EQ(envelope["clientId"], globals().getDeviceInfoManager().clientID());
    EXPECT_EQ(envelope["overrideAppId"], setting("appId"));
    // Delivery must clear the copy, or the next start would load and send the same events again.
    EXPECT_EQ(storedCopy(), "");

    EXPECT_EQ(globals().getServerTimeManager().getOffsetSeconds(), 3600);
    // The time is asked for without the player's credentials.
    EXPECT_EQ(server.requests(TestServer::TIME_REQUEST).at(0).header("Authorization"), "");
}

TEST_F(AnalyticsTest, AFailedBatchGoesBackBehindNewerEvents) {
    bootAndDrain();
    server.fail(SEND, Fault::Error, 1);
    tracker().logCount("order", "old");
    // Stores the batch before it is sent, so that the check after the failure can tell whether the
    // copy was kept.
    tracker().savePending();
    tracker().flushStats();
    // Logged while the first batch is still under way, as the game has not settled since the
    // flush. It is therefore already queued when the old event comes back.
    tracker().logCount("order", "new");
    settle();
    EXPECT_NE(storedCopy(), "");

    tracker().flushStats();
    settle();
    // The refused batch does not count as received, or "old" would also stand before "new".
    EXPECT_THAT(counts(server.events(), "order"), ElementsAre("new", "old"));
}

TEST_F(AnalyticsTest, AnEmptyQueueIsNotSentAndAFullOneDoesNotWait) {
    bootAndDrain();
    tracker().flushStats();
    // One event short of the 500 that start a send without a flush, so the server must still have
    // seen nothing.
    for (int i = 0; i < 499; ++i) tracker().logLevel("x", 0);
    settle();
    EXPECT_THAT(server.requests(SEND), IsEmpty());

    // The 500th event comes from another thread through the Java export. Joining the thread
    // ensures that it is queued before the size is checked, while the send itself waits for the
    // game to settle.
    std::thread([] {
        java("com.mervo.brevark.jni.Globals$Track.logCount", "java", "k", "p", "c", "f", "g", "v", "a", 3);
    }).join();
    EXPECT_THAT(tracker().getPendingEvents(), SizeIs(500)) << "only the game thread may send";
    settle();
    // Each argument has a value of its own, so two swapped in the Java call would show up here.
    EXPECT_THAT(counts(server.events(), "java",
                       {"kingdom", "phylum", "class", "family", "genus", "value", "attribute", "priority"}),
                ElementsAre("k/p/c/f/g/v/a/3"));
}

class ServerTimeTest : public AnalyticsTest {
protected:
    static ServerTimeManager& clock() { return globals().getServerTimeManager(); }
};

TEST_F(ServerTimeTest, WithoutAnAnswerItIsTheDevicesTime) {
    setOnline(false);
    server.setClockOffset(3600);
    boot();
    EXPECT_FALSE(clock().isServerTimeAvailable());
    settle();
    // The server is an hour ahead, but with no answer received the offset stays out of the result.
    EXPECT_EQ(clock().getServerTime(), TimeUtilities::getCurrentTime());
}

TEST_F(ServerTimeTest, AnAnswerIsTrustedForHalfAnHourAndThenAskedForOnce) {
    bootAndDrain();
    // Stands in for an answer 90 seconds behind the device, received now. At exactly 1800 seconds
    // it still holds, and one second later it has expired.
    clock().recalculateOffset(TimeUtilities::getCurrentTime() - 90);
    advanceClock(1800s);
    EXPECT_TRUE(clock().isServerTimeAvailable());

    server.setClockOffset(60);
    advanceClock(1s);
    // Asking while the answer is out of date also starts a new request. The second call finds that
    // one under way, which is why a single request is expected below.
    EXPECT_FALSE(clock().isServerTimeAvailable());
    EXPECT_FALSE(clock().isServerTimeAvailable());
    settle();
    EXPECT_THAT(server.requests(TestServer::TIME_REQUEST), SizeIs(1));
    EXPECT_TRUE(clock().isServerTimeAvailable());
    EXPECT_NEAR(clock().getOffsetSeconds(), 60, 1);
}

TEST_F(ServerTimeTest, AFailedRefreshKeepsTheOffsetAndTheTimerTriesAgain) {
    bootAndDrain();
    clock().recalculateOffset(TimeUtilities::getCurrentTime() + 500);
    // Without a count the failure lasts until heal().
    server.fail(TestServer::TIME_REQUEST, Fault::Refused);
    clock().refreshServerTime();
    settle();
    EXPECT_EQ(clock().getOffsetSeconds(), 500);

    server.heal();
    // No refresh is called for here, so the offset can fall from 500 to about 0 only if the game
    // asks again by itself.
    skip(600s);
    settle();
    EXPECT_NEAR(clock().getOffsetSeconds(), 0, 1);
}

TEST_F(ServerTimeTest, OnlyADateThatCanBeReadMovesTheClock) {
    bootAndDrain();
    // Sets up a new address for each date, since the date server answers once, and returns how far
    // the server time is then ahead of the device.
    const auto offsetAfter = [&](const char* date) {
        stage::Settings::assign({{"timeUrl", java("DateServer.answerOnce", date).asString()}});
        clock().refreshServerTime();
        settle();
        return clock().getServerTime() - TimeUtilities::getCurrentTime();
    };
    // The test clock stands near 12:00 GMT on that day, so 14:00 gives about 7200 seconds. The
    // tolerance covers the time that booting and settling take.
    const std::int64_t offset = offsetAfter("Mon, 02 Jun 2025 14:00:00 GMT");
    EXPECT_NEAR(offset, 7200, 30);
    // An empty text, a word, a date with no time and an hour of 25. None may move the offset set
    // by the readable date.
    for (const char* date : {"", "soon", "Mon, 02 Jun 2025", "Mon, 02 Jun 2025 25:00:00 GMT"}) {
        EXPECT_EQ(offsetAfter(date), offset) << date;
    }
}

class TrackingComponentTest : public AnalyticsTest {
protected:
    // Staying offline keeps the events in the pending queue, where the tests read them.
    SceneObject& bootInto(const char* scene) {
        setOnline(false);
        boot();
        return *pushScene(scene)->getRoot();
    }
};

TEST_F(TrackingComponentTest, TrackCountTurnsItsTextIntoACount) {
    SceneObject& root = bootInto(R"({"components": {"TaxonomyComponent": {}}})");
    root.sendMessage("TrackCount", "test/b");
    // Empty parts are skipped and hold no place, so the app version becomes the kingdom, not the
    // phylum. The parts after it run on to "a" as the attribute, and "surplus" is ignored.
    root.sendMessage("TrackCount", "test//[DeviceInfoManager::appVersion]/p/c/f/g/9/a/surplus", 5);
    root.sendMessage("SetComponentEnabled", "TaxonomyComponent", false);
    root.sendMessage("TrackCount", "test/ignored");

    // The short text leaves value and priority out, which gives 1 and 0.
    EXPECT_THAT(counts(tracker().getPendingEvents(), "test", {"kingdom", "genus", "value", "attribute", "priority"}),
                ElementsAre("b//1//0", globals().getDeviceInfoManager().appVersion() + "/g/9/a/5"));
}

TEST_F(TrackingComponentTest, TheFrameRateIsReportedOnlyFromSeveralSamples) {
    SceneObject& root = bootInto(R"({"components": {"PerfTrackingComponent": {}}})");
    // Ends before a frame has run, so there is no rate to report.
    root.sendMessage("BeginTracking", "short", 0.5f);
    root.sendMessage("EndTracking");

    // This one does gather samples, but switching the component off discards them, and switching
    // it on again does not resume the tracking.
    root.sendMessage("BeginTracking", "disabled", 0.5f);
    stepSeconds(1.0f);
    root.sendMessage("SetComponentEnabled", "PerfTrackingComponent", false);
    root.sendMessage("SetComponentEnabled", "PerfTrackingComponent", true);
    root.sendMessage("EndTracking");

    root.sendMessage("BeginTracking", "long", 0.5f);
    // Beginning again while tracking runs changes nothing: the result is reported under "long".
    root.sendMessage("BeginTracking", "second", 0.5f);
    stepSeconds(1.0f);
    root.sendMessage("EndTracking");

    const auto rows = counts(tracker().getPendingEvents(), "performance", {"kingdom", "phylum", "value"});
    EXPECT_THAT(rows, Contains(StartsWith("fps/")).Times(1));
    EXPECT_THAT(rows.back(), MatchesRegex("fps/long/(59|60)(\\.[0-9]+)?"));
}

TEST_F(TrackingComponentTest, AScreensVisitsAndTimeAreReportedAtTheSessionsEnd) {
    constexpr char SHOP[] = R"({"components": {
        "SessionCounterComponent": {"Kingdom": "shop"}, "SessionTimerComponent": {"Kingdom": "shop", "Class": "open"}}})";
    bootInto(SHOP);
    advanceClock(5s);
    globals().getStateManager().popState();
    // Time away from the screen must not count: 5 + 7 seconds make the 12 expected below, over two
    // visits.
    advanceClock(100s);
    pushScene(SHOP);
    advanceClock(7s);
    // The second visit is still open when the session ends, and its 7 seconds have to be included.
    minimize();

    EXPECT_THAT(counts(tracker().getPendingEvents(), "session_stats", {"kingdom", "class", "value"}),
                IsSupersetOf({"shop//2", "shop/open/12"}));
}

}  // namespace
}  // namespace engine
