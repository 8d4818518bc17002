/*
 * Checks which notifications a simulated device would show, when and with which badge number, for
 * given limits, switches and records. A test puts its configuration in place, boots the game,
 * queues notifications and flushes them, then reads back through the Java notification centre what
 * has been scheduled or shown. Times are counted from a fixed midnight, so expected rows can be
 * written as plain clock times. The push tests move between two devices on one server, and also
 * check that errors from a worker thread are logged on the game thread.
 */
#include <mutex>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/globals/ExperimentNames.h"
#include "engine/globals/notificationManager/LocalNotificationData.h"
#include "engine/globals/notificationManager/NotificationManager.h"
#include "engine/globals/notificationManager/PushNotificationData.h"
#include "engine/utilities/TimeUtilities.h"
#include "online/AccountTest.h"
#include "stage/core/Log.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using namespace support;
using namespace testing;
using std::chrono::minutes;

/// A notification to queue, at a time counted from tomorrow's first minute.
struct Note {
    std::string id;
    minutes time;
    int priority = 0;
    bool isExempt = false;
};

/// Which threads write the log's lines that hold a text, from whichever thread they write on.
class ThreadsThatLog {
public:
    // The listener captures this object, so it is set in the constructor's body, when the mutex
    // and the vector already exist, and the destructor removes it before they go. Copying is ruled
    // out for the same reason: the listener would still point at the first object.
    explicit ThreadsThatLog(std::string text) : mText(std::move(text)) {
        stage::log::setListener([this](stage::log::Priority, std::string_view, std::string_view line) {
            // mText is const and can be read without the lock, so lines that don't match cost no
            // locking.
            if (line.find(mText) == std::string_view::npos) return;
            const std::lock_guard lock(mMutex);
            mThreads.push_back(std::this_thread::get_id());
        });
    }
    ~ThreadsThatLog() { stage::log::setListener(nullptr); }
    ThreadsThatLog(const ThreadsThatLog&) = delete;
    ThreadsThatLog& operator=(const ThreadsThatLog&) = delete;

    // Returns a copy made under the lock, because another thread may log while the caller looks at
    // the result. A thread that logs two matching lines appears twice.
    std::vector<std::thread::id> threads() const {
        const std::lock_guard lock(mMutex);
        return mThreads;
    }

private:
    const std::string mText;
    mutable std::mutex mMutex;
    std::vector<std::thread::id> mThreads;
};

class NotificationTest : public AccountTest {
protected:
    static constexpr std::chrono::seconds TOMORROW = START_TIME + 12h;

    static NotificationManager& notifications() { return globals().getNotificationManager(); }

    static Json::Value tray(const std::string& method) {
        return java("com.mervo.sdk.notifications.NotificationCenter." + method);
    }

    /// Quiet from 22:00 to 09:00, and at most 3 on the badge.
    void bootWithThrottle(int cap, int spacingMinutes) {
        Json::Value record = parseJson(R"({"NotificationThrottleData": {"PeriodLengthHours": 24,
            "BlackoutStartMinutes": 1320, "BlackoutEndMinutes": 540, "MaxBadgeNumber": 3}})");
        // The two values that differ between tests are added to the parsed record, which is stored
        // before boot() so that the manager starts with it.
        record["NotificationThrottleData"]["ThrottleMaxPerPeriod"] = cap;
        record["NotificationThrottleData"]["DelayThrottleMinutes"] = spacingMinutes;
        setConfig(NotificationManager::THROTTLE_PATH, jsonText(record));
        boot();
    }

    // Callers follow this with flushNotifications() to have the queue scheduled. The id doubles as
    // the text, which is how scheduled() can name its rows.
    static void queue(const Note& note) {
        Json::Value members;
        members["ID"] = members["Text"] = note.id;
        members["SFX"] = "sfx_notification.wav";
        members["Priority"] = note.priority;
        members["ThrottleExempt"] = note.isExempt;
        auto notification = std::make_unique<LocalNotificationData>();
        notification->assignSerializedMembers(members);
        // An absolute time in seconds. A note's time below -12h lies before START_TIME, so it is
        // already past.
        notification->setTime((TOMORROW + note.time).count());
        notifications().queueNotification(std::move(notification));
    }

    /// What the device will show, in order, as "id hh:mm badge"; hours run on past 24.
    static std::vector<std::string> scheduled() {
        std::vector<std::string> rows;
        for (const Json::Value& message : tray("scheduled")) {
            // The device holds absolute seconds. A message due 122400 seconds after TOMORROW gives
            // 34:00:00, cut to 34:00, which is ten o'clock a day later.
            const auto seconds = std::stoll(message["timeInSecs"].asString()) - TOMORROW.count();
            rows.push_back(message["contentText"].asString() + " " +
                           TimeUtilities::convertSecondsToHoursMinutesSeconds(seconds).substr(0, 5) + " " +
                           message["applicationBadgeIconNumber"].asString());
        }
        return rows;
    }

    /// Schedules just these, and takes them out of the queue again.
    static std::vector<std::string> throttle(const std::vector<Note>& notes) {
        for (const Note& note : notes) queue(note);
        notifications().flushNotifications();
        const std::vector<std::string> rows = scheduled();
        // The rows are read first, since cancelling also clears what is scheduled. An id given
        // twice is cancelled twice, and the second call has to cope with finding it gone.
        for (const Note& note : notes) notifications().cancelNotification(note.id);
        return rows;
    }
};

TEST_F(NotificationTest, TheThrottleCapsTheDayKeepsTheNightQuietAndSpacesByPriority) {
    bootWithThrottle(2, 30);
    // In the first case c would be the third within 24 hours, so it moves to 34:00, a full period
    // after a. Exempt notes pass the cap, and the badge stops at 3. A note at 07:00 waits until
    // 09:00 and one at 23:30 until 33:00, while 22:00 exactly is still allowed.
    const std::pair<std::vector<Note>, std::vector<std::string>> cases[] = {
        {{{"c", 12h}, {"a", 10h}, {"b", 11h}}, {"a 10:00 1", "b 11:00 2", "c 34:00 3"}},
        {{{"a", 10h}, {"b", 11h}, {"c", 12h, 0, true}, {"d", 13h, 0, true}},
         {"a 10:00 1", "b 11:00 2", "c 12:00 3", "d 13:00 3"}},
        {{{"late", 23h + 30min}, {"early", 7h}}, {"early 09:00 1", "late 33:00 2"}},
        {{{"last", 22h}}, {"last 22:00 1"}},
        {{{"a", 9h, 1}, {"b", 9h + 10min, 0}}, {"b 09:10 1", "a 09:40 2"}},
        {{{"a", 9h, 0}, {"b", 9h + 10min, 1}}, {"a 09:00 1", "b 09:40 2"}},
        {{{"a", 21h + 50min}, {"b", 21h + 55min}}, {"a 21:50 1", "b 33:00 2"}},
        {{{"past", -13h}, {"a", 10h}, {"a", 15h}}, {"a 15:00 1"}},
    };
    // Of two notes closer than 30 minutes, the one with the higher priority number moves to 30
    // minutes after the later of their times, so 09:00 and 09:10 give 09:40 whichever yields. On
    // equal priority the later note moves: 21:55 becomes 22:25, which is quiet, so b ends at
    // 33:00. The note at -13h is already past and is left out, and the second a replaces the
    // first.
    for (const auto& [notes, expected] : cases) EXPECT_EQ(throttle(notes), expected);
    EXPECT_THAT(scheduled(), IsEmpty());
}

TEST_F(NotificationTest, ACapOfZeroLetsOnlyTheExemptThrough) {
    bootWithThrottle(0, 30);
    // With no room in any period the capped note can't be put off to a later one, so it is dropped
    // with a log line, while the exempt one keeps its time.
    EXPECT_THAT(throttle({{"exempt", 10h, 0, true}, {"capped", 11h}}), ElementsAre("exempt 10:00 1"));
    EXPECT_THAT(log(), HasSubstr("Dropping notification capped"));
}

TEST_F(NotificationTest, RulesThatUndoEachOtherStillEnd) {
    bootWithThrottle(1, 0);
    // A spacing of 0 moves a note by no minutes, so yielding can't separate the two at 11:00. The
    // flush still has to return, with the capped note left out.
    EXPECT_THAT(throttle({{"a", 10h}, {"capped", 11h, 1}, {"exempt", 11h, 0, true}}),
                ElementsAre("a 10:00 1", "exempt 11:00 2"));
}

TEST_F(NotificationTest, ThePlayersSwitchActsAtOnceAndOutlastsARestart) {
    boot();
    queue({"lives", 10h});
    notifications().flushNotifications();
    // No flush follows either switch: turning an id off withdraws what is already scheduled, and
    // turning it on brings it back at its old time.
    notifications().setNotificationEnabled("lives", false);
    EXPECT_THAT(scheduled(), IsEmpty());
    notifications().setNotificationEnabled("lives", true);
    EXPECT_THAT(scheduled(), ElementsAre("lives 10:00 1"));

    notifications().setNotificationEnabled("lives", false);
    settle();
    restart();
    // The switched-off note uses up no badge number, so the other one gets 1.
    EXPECT_THAT(throttle({{"lives", 10h}, {"other", 12h}}), ElementsAre("other 12:00 1"));
}

TEST_F(NotificationTest, ARecordFromContentIsShownWhenDueAndClearedOnReturn) {
    setConfig("note", R"({"LocalNotificationData": {"ID": "back", "Family": "retention", "TimeDelaySeconds": 60,
        "Text": "<c> awaits. <c>!", "TitleText": "<c>", "SFX": "sfx_notification.wav"}})");
    server.setVariant(experiments::NOTIF_ANDROID_CLEAR, 2);
    server.setVariant(experiments::NOTIF_ANDROID_CLEAR_ON_NEW, 2);
    boot();
    auto note = LocalNotificationData::createFromFile("note");
    // The record holds a delay of 60 seconds. Adding the current time makes it a due time, which
    // the clock passes below when it moves on by 61.
    note->addDelay(TimeUtilities::getCurrentTime());
    note->replaceSymbolInStrings("<c>", "Cairo");
    notifications().queueNotification(std::move(note));
    notifications().flushNotifications();

    const Json::Value message = tray("scheduled")[0];
    EXPECT_EQ(message["tickerText"], "Cairo");
    EXPECT_EQ(message["clearAll"], "true");
    // The sound is named as an Android resource, so the file's extension is dropped.
    EXPECT_EQ(message["soundUri"], "android.resource://" + setting("packageName") + "/raw/sfx_notification");
    EXPECT_EQ(parseJson(message["userData"].asString())["Family"], "retention");

    pause();
    advanceClock(61s);
    EXPECT_EQ(jsonText(tray("shown")), R"(["Cairo awaits. Cairo!"])");
    resume();
    EXPECT_EQ(jsonText(tray("shown")), "[]");
}

TEST_F(NotificationTest, PushesReachAFriendWhoOpensOneAndEachHasItsOwnText) {
    setConfig("push", R"({"PushNotificationData": {"ID": "passed", "EventType": 7, "AlertMessage": "Level <n>",
        "SoundFile": "sfx_notification.wav"}})");
    boot();
    ASSERT_TRUE(notifications().isPushReady());
    notifications().subscribeToEvent(7);
    settle();
    // Read before the switch, because auth() afterwards answers for the tablet's user.
    const std::string recipient = auth().getCurrentUserPrimaryQID();

    switchDevice("tablet");
    boot();
    for (const char* level : {"3", "4"}) {
        // Replacing changes the object in place, so a fresh one is made for each level; after the
        // first pass no "<n>" would be left to fill in.
        PushNotificationData push = PushNotificationData::createFromFile("push");
        push.replaceSymbolInStrings("<n>", level);
        notifications().sendPushNotification(push, recipient);
        settle();
    }

    switchDevice("phone");
    boot();
    Recorder clicks(notifications().getPushClickedSignal());
    EXPECT_EQ(jsonText(tray("shown")), R"(["Level 3","Level 4"])");
    // Opens the first of the two shown. The click reaches the signal with the next step() and
    // carries the record's EventType, 7.
    java("com.mervo.sdk.notifications.NotificationCenter.open", 0);
    step();
    EXPECT_THAT(clicks.calls(), ElementsAre(7));
}

TEST_F(NotificationTest, APushServiceThatFailsOnItsOwnThreadIsLoggedOnTheGameThreadAsAnError) {
    // Set before boot(), because that is when the device registers for pushes.
    server.fail("/push/register", Fault::Refused);
    const ThreadsThatLog errors("PushNotification error");
    boot();
    EXPECT_FALSE(notifications().isPushReady());
    EXPECT_THAT(log(), HasSubstr("E/Brevark: PushNotification error, id: -1  content: "));
    // A single entry means that the error was logged once, on the thread that runs this test.
    EXPECT_THAT(errors.threads(), ElementsAre(std::this_thread::get_id()));
}

// The push service's worker reports a refused request; the game thread alone may ask whether the device is online.
TEST_F(NotificationTest, APushRequestRefusedLaterIsWeighedOnTheGameThread) {
    boot();
    ASSERT_TRUE(notifications().isPushReady());
    server.fail("/push/subscribe", Fault::Refused);
    const ThreadsThatLog errors("PushNotification error");
    notifications().subscribeToEvent(7);
    settle();
    EXPECT_THAT(errors.threads(), ElementsAre(std::this_thread::get_id()));
}

}  // namespace
}  // namespace engine
