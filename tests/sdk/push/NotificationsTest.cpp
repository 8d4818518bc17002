/*
 * Runs the push and local notification singletons on a simulated host and compares what comes back
 * with exact texts. PushTest installs a PushLog as delegate; answers arrive there from other
 * threads, and await() takes them out in batches that a test matches in order. A test therefore
 * collects the answers to one step before it starts the next, unless overlap is what it is about.
 * LocalNotificationTest needs no delegate: it moves a clock and reads which texts the Java
 * notification center shows.
 */
#include <mutex>

#include "qpx/jni/JavaClass.h"
#include "qpx/push/LocalNotification.h"
#include "qpx/push/PushNotification.h"
#include "qpx/push/PushNotificationConverter.h"
#include "support/HostTest.h"

namespace QPX {
namespace {

using namespace std::chrono_literals;
using support::java;
using testing::ElementsAre;
using testing::IsEmpty;
using Push = PushNotification;

std::vector<std::string> texts(const Json::Value& list) {
    std::vector<std::string> result;
    for (const Json::Value& text : list) result.push_back(text.asString());
    return result;
}

std::vector<std::string> shown() { return texts(java("com.mervo.sdk.notifications.NotificationCenter.shown")); }

/// Writes down every answer, followed by its user data, which is a text.
class PushLog : public PushNotificationDelegate {
public:
    void onInitialize(void* userData) override { add("initialized", userData); }
    void onSendPushNotification(void* userData) override { add("sent", userData); }
    void onSubscribeToPushNotification(void* userData) override { add("subscribed", userData); }
    void onError(int code, const std::string& message, void* userData) override {
        add(std::to_string(code) + " " + message, userData);
    }

    void onHandlePushNotificationWithEventId(int eventId, const PushMessage& message, void*,
                                             void* classUserData) override {
        // The per-call user data is left unnamed and is not logged; the text at the end of this
        // line is what setClassUserData() was given. at() throws for a message without an alert
        // text, so such a message cannot pass as a blank one.
        add(std::to_string(eventId) + " " + message.at(Push::kKeyAlertMessage), classUserData);
    }

    /// Hands the events over once there are that many.
    bool take(std::size_t count, std::vector<std::string>& events) {
        const std::lock_guard lock(mMutex);
        // Too few events leave the log untouched, so a waiting caller can keep asking. Once there
        // are enough, the whole log goes, including events beyond count: with count 1 and two
        // events present the caller gets both, and its exact match fails.
        if (mEvents.size() < count) return false;
        events = std::exchange(mEvents, {});
        return true;
    }

private:
    void add(const std::string& event, void* userData) {
        const std::lock_guard lock(mMutex);
        // A null pointer adds nothing, not even the space: "sent" with nullptr, "sent second" with
        // second. Other pointers are read as zero-terminated char arrays, so user data of another
        // type must not reach this log.
        mEvents.push_back(userData ? event + " " + static_cast<char*>(userData) : event);
    }

    std::mutex mMutex;
    std::vector<std::string> mEvents;
};

class PushTest : public support::HostTest {
protected:
    PushTest() { push.setDelegate(&events); }
    // The host has to stop in this body and not in the base destructor, which runs after events
    // has already been destroyed.
    ~PushTest() override { stopHost(); }  // No thread may be left calling the delegate.

    // Stores nothing but the token under the network's name, and returns the qid, which is what
    // send() takes as a recipient.
    static std::string logIn(const std::string& network, const Json::Value& login) {
        Json::Value session;
        session["access_token"] = login["token"];
        java("com.mervo.sdk.kinloop.Kinloop.setSessionMap", network, session);
        return login["qid"].asString();
    }

    std::vector<std::string> await(std::size_t count) {
        std::vector<std::string> heard;
        // If the wait fails, the test still goes on with an empty list, so the caller's own match
        // then fails as well.
        EXPECT_TRUE(waitUntil([&] { return events.take(count, heard); }));
        return heard;
    }

    // The network passed here is fixed, so a test logs in under "Anonymous" before it calls this.
    void send(const std::string& recipient, const std::string& type, const std::string& text,
              void* userData = nullptr) {
        push.sendPushNotification(SNIDType::Anonymous, recipient,
                                  {{Push::kKeyEventType, type}, {Push::kKeyAlertMessage, text}}, userData);
    }

    PushNotification& push = *PushNotification::sharedInstance();
    PushLog events;
    // These are writable arrays because user data is a void*, to which a string literal does not
    // convert. The sizes count the terminating zero: five letters and one more for "first".
    char first[6] = "first";
    char second[7] = "second";
};

TEST_F(PushTest, AMessageReachesASubscribedPlayerOnAnotherDevice) {
    const std::string friendQid = logIn("Facebook", java("Players.newFacebookUser", "Robin", "P2"));
    push.initialize("", SNIDType::Facebook, "device 1", "sender", first);
    EXPECT_THAT(await(1), ElementsAre("initialized first"));
    push.subscribeToPushNotification(true, 7, second);
    EXPECT_THAT(await(1), ElementsAre("subscribed second"));

    switchDevice("tablet");
    logIn("Anonymous", java("Players.newAnonymous"));
    push.initialize("", SNIDType::Anonymous, "", "sender", nullptr);
    EXPECT_THAT(await(1), ElementsAre("initialized"));
    // Type 8 was not subscribed to, yet its sender hears "sent" like any other. The difference
    // shows at the recipient alone: two sends here, one message after the switch back to the
    // phone.
    send(friendQid, "8", "Unwanted");
    send(friendQid, "7", "A life for you");
    EXPECT_THAT(await(2), ElementsAre("sent", "sent"));

    switchDevice("phone");
    java("Tray.listen");
    // The waiting message arrives in the same batch as the answer to initialize(), so the class
    // user data must be set before that call.
    push.setClassUserData(second);
    push.initialize("", SNIDType::Facebook, "device 1", "sender", nullptr);
    EXPECT_THAT(await(2), ElementsAre("initialized", "7 A life for you second"));
    EXPECT_THAT(shown(), ElementsAre("A life for you"));

    java("com.mervo.sdk.notifications.NotificationCenter.open", 0);
    EXPECT_THAT(texts(java("Tray.clicks")), ElementsAre("push 7"));
}

TEST_F(PushTest, AFailedSetUpCanBeTriedAgain) {
    logIn("Anonymous", java("Players.newAnonymous"));
    // No heal() follows, yet the second initialize() succeeds, so this fault has to be used up by
    // the first attempt.
    server.fail("/push/register", support::Fault::Error, 1);
    push.initialize("", SNIDType::Anonymous, "device", "sender", first);
    EXPECT_THAT(await(1), ElementsAre("-1 The server answered 500 first"));

    push.initialize("", SNIDType::Anonymous, "device", "sender", second);
    EXPECT_THAT(await(1), ElementsAre("initialized second"));
}

TEST_F(PushTest, OverlappingSendsBothCarryTheLaterUserData) {
    logIn("Anonymous", java("Players.newAnonymous"));
    // Holding the answers makes sure that the second send() happens before the first is answered.
    // Without that, the first answer could still come back as "sent first".
    server.fail("/push/send", support::Fault::Held);
    send("1", "7", "one", first);
    send("1", "7", "two", second);
    server.heal();
    EXPECT_THAT(await(2), ElementsAre("sent second", "sent second"));
}

TEST_F(PushTest, AnAnswerForADestroyedDelegateIsDropped) {
    logIn("Anonymous", java("Players.newAnonymous"));
    auto gone = std::make_unique<PushLog>();
    push.setDelegate(gone.get());
    // The delegate is destroyed while it is still installed; no setDelegate() call takes it off
    // first.
    gone.reset();
    send("1", "7", "one");
    server.fail("/push/subscribe", support::Fault::Held);
    push.subscribeToPushNotification(true, 7, nullptr);
    // The request at the server is the signal to install the next delegate. Were events installed
    // before the answer to send() had come and gone, "sent" could turn up beside "subscribed".
    ASSERT_TRUE(waitUntil([this] { return !server.requests("/push/subscribe").empty(); }));

    // The delegate that counts is the one installed when the answer arrives: subscribing began
    // without a live one, and events still hears the result.
    push.setDelegate(&events);
    server.heal();
    EXPECT_THAT(await(1), ElementsAre("subscribed"));
}

TEST_F(PushTest, MessagesCrossToJavaAndBack) {
    const auto roundTrip = [](const PushMessage& sent) {
        const LocalRef message = JavaClass<"com/mervo/sdk/push/PushNotificationMessage">::create();
        PushNotificationConverter::sharedInstance()->from_cxx(sent, message);
        PushMessage received;
        PushNotificationConverter::sharedInstance()->to_cxx(message, received);
        return received;
    };
    PushMessage full{
        {Push::kKeyEventType, "7"},
        {Push::kKeyBadgeCount, "2"},
        {Push::kKeyExpiry, "-5"},
        {Push::kKeyUseSandbox, "true"},
        {Push::kKeyAndroidTransport, "c2dm"},
        {Push::kKeyTemplateVariables, R"({"city":"Paris"})"},
    };
    // These keys take free text. Naming the key in its own value makes the values differ, so two
    // fields swapped on the way would not compare equal.
    for (const char* key :
         {Push::kKeyAlertMessage, Push::kKeySound, Push::kKeyUdIdFilter, Push::kKeyClientIdFilter, Push::kKeyUserData,
          Push::kKeyiOSBundleIdFilter, Push::kKeyAndroidCollapseKey, Push::kKeyAndroidPackageNameFilter}) {
        full[key] = std::string("text of ") + key;
    }
    PushMessage expected = full;
    expected[Push::kKeyUseSandbox] = "1";
    EXPECT_EQ(roundTrip(full), expected);

    const PushMessage bare{
        {Push::kKeyEventType, "0"},  {Push::kKeyBadgeCount, "0"},         {Push::kKeyExpiry, "0"},
        {Push::kKeyUseSandbox, "0"}, {Push::kKeyAndroidTransport, "gcm"},
    };
    // "soon" is not a number and comes back as "0", the empty sound is dropped, and the numbers
    // that were not set appear as "0".
    EXPECT_EQ(roundTrip({{Push::kKeyUseSandbox, "1"}, {Push::kKeyEventType, "soon"}, {Push::kKeySound, ""}}), bare);
}

class LocalNotificationTest : public support::HostTest {
protected:
    // The time is absolute and counts from START_TIME, not from the moment of the call, so a call
    // made after advanceClock() would still be measured from the start.
    void queue(int id, std::chrono::seconds delay, const std::string& text) {
        center.queueNotification({
            {"notifId", std::to_string(id)},
            {"timeInSecs", std::to_string((START_TIME + delay).count())},
            {"contentText", text},
            {"userData", R"({"ID":"lives","Family":"energy","QueuedTimestamp":1748865600})"},
        });
    }

    LocalNotification& center = *LocalNotification::sharedInstance();
};

TEST_F(LocalNotificationTest, OneQueuedTwiceShowsOnceAtItsTimeEvenAfterARestart) {
    queue(-42, 1min, "Early");
    queue(-42, 2min, "Your lives are full");
    restartHost();
    java("Tray.listen");

    // This is past the 1 min of the first call and one second short of the 2 min of the second. An
    // empty list shows that the second call replaced the time as well as the text; the next second
    // shows that the notification is due exactly at its time.
    advanceClock(119s);
    EXPECT_THAT(shown(), IsEmpty());
    advanceClock(1s);
    EXPECT_THAT(shown(), ElementsAre("Your lives are full"));

    java("com.mervo.sdk.notifications.NotificationCenter.open", 0);
    EXPECT_THAT(texts(java("Tray.clicks")), ElementsAre("local lives energy 1748865600"));
    EXPECT_THAT(shown(), IsEmpty());
}

TEST_F(LocalNotificationTest, WaitingAndShownOnesAreClearedSeparately) {
    for (int id = 1; id <= 5; ++id) queue(id, id * 1min, std::to_string(id));
    advanceClock(1min);
    EXPECT_THAT(shown(), ElementsAre("1"));

    // At minute 1, number 1 is shown and 2 to 5 are waiting. Clearing all removes just the shown
    // one, and clearing 3 removes one that still waits, so minute 4 shows 2 and 4.
    center.clearAllNotifications();
    center.clearNotification(3);
    advanceClock(3min);
    EXPECT_THAT(shown(), ElementsAre("2", "4"));

    // Cancelling is the opposite: number 5, still waiting, never appears, while 2 and 4 stay on
    // show.
    center.cancelNotifications();
    advanceClock(1h);
    EXPECT_THAT(shown(), ElementsAre("2", "4"));
}

}  // namespace
}  // namespace QPX
