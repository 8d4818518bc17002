/*
 * Follows the application's change between active and background and treats each active stretch as
 * a session. Activation counts the session within its day, notes the start on the monotonic clock
 * and clears the counters and timers; going into the background reports them along with the
 * duration. The day's count, the day's first timestamp and the first-run flag are registered for
 * saving, while the rest lives only as long as the process.
 */
#include "engine/globals/SessionStatsManager.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "engine/globals/ApplicationManager.h"
#include "engine/globals/Globals.h"
#include "engine/globals/TrackManager.h"
#include "engine/globals/blobStorageManager/BlobStorageManager.h"
#include "engine/globals/bridge/android/BridgeDeviceInfoManager.h"
#include "engine/utilities/DecimalText.h"
#include "engine/utilities/StringUtilities.h"
#include "engine/utilities/TimeUtilities.h"

namespace engine {
namespace {

constexpr char TIMER_KEY_SEPARATOR[] = "/";

constexpr int TIMER_PRIORITY = 0;
constexpr int COUNTER_PRIORITY = 100;
constexpr int START_PRIORITY = 200;
constexpr int END_PRIORITY = 300;
constexpr int SESSION_PRIORITY = 400;

/// A day has room for no more, and a count from a damaged save must not overflow.
constexpr int MAX_SESSIONS_PER_DAY = TimeUtilities::SECONDS_PER_DAY;

TrackManager& tracker() { return globals().getTrackManager(); }

void logClocks(const char* occasion) {
    LOG(Notable) << "Session " << occasion << " Debug - Time: " << TimeUtilities::getCurrentTime()
                 << " Steady Time: " << TimeUtilities::getCurrentSteadyTimeInSeconds();
}

}  // namespace

REGISTER_SERIALIZED_TYPE(SessionStatsManager);

void SessionStatsManager::registerSerializedMembers() {
    registerMember<&SessionStatsManager::mSessionsToday>("SessionsToday");
    registerMember<&SessionStatsManager::mTodayStartPlayTimestamp>("TodayStartPlayTimestamp");
    registerMember<&SessionStatsManager::mIsFirstSessionSerialized>("FirstSessionSerialized");
}

void SessionStatsManager::setupInitializationPhases(InitializationManagerComponent* component) {
    registerPhase(component, initializationPhases::LoadLocalBlob, &SessionStatsManager::initialize,
                  globals().getBlobStorageManager(), globals().getApplicationManager(),
                  globals().getDeviceInfoManager());
}

void SessionStatsManager::initialize() {
    globals().getBlobStorageManager().registerSerializedObject(SESSION_STATS_MANAGER_KEY, this);
    const ApplicationManager& application = globals().getApplicationManager();
    application.getApplicationBecomeActiveSignal().connect<&SessionStatsManager::onApplicationBecomeActive>(this);
    application.getApplicationBecomeBackgroundedSignal().connect<&SessionStatsManager::onApplicationBecomeBackgrounded>(
        this);
    connectToBlobConflictManagerSignals();

    // The old value serves this run, while the false left in its place is what a later save
    // writes, so the next run is not taken for the first.
    mIsFirstPlay = std::exchange(mIsFirstSessionSerialized, false);
    // The session that is starting now is handled by a direct call, as the signal was connected
    // only a moment ago.
    onApplicationBecomeActive();
    completeInitializationForPhase(initializationPhases::LoadLocalBlob);
}

std::int64_t SessionStatsManager::getSessionLengthSinceLastActivation() const {
    // The monotonic clock keeps the length right when the device's time is changed. Before the
    // first activation the start is 0, so the result is then simply the clock's reading.
    return TimeUtilities::getCurrentSteadyTimeInMilliseconds() - mActivationTime;
}

int SessionStatsManager::getSessionDurationSeconds() const {
    const std::chrono::milliseconds length(getSessionLengthSinceLastActivation());
    // Rounds down: 59999 milliseconds are 59 seconds.
    return static_cast<int>(std::chrono::floor<std::chrono::seconds>(length).count());
}

void SessionStatsManager::trackTime(const std::string& category, const std::string& name, float seconds) {
    mTimers[buildTimerKey(category, name)] += seconds;
}

std::string SessionStatsManager::buildTimerKey(const std::string& category, const std::string& name) {
    return category + TIMER_KEY_SEPARATOR + name;
}

void SessionStatsManager::onApplicationBecomeActive() {
    countSession(TimeUtilities::getCurrentTime());
    mActivationTime = TimeUtilities::getCurrentSteadyTimeInMilliseconds();
    if (BlobStorageManager& blob = globals().getBlobStorageManager(); blob.isFullyInitialized()) blob.saveBlob();

    logClocks("Start");
    tracker().logCount(tracking::SESSION, tracking::STARTED, globals().getDeviceInfoManager().deviceStartType(), "", "",
                       "", tracking::ONE, "", START_PRIORITY);
    // Clearing at the start drops anything tracked while in the background. It has to come before
    // the signal, or the counts that listeners add for the new session would be lost.
    mCounters.clear();
    mTimers.clear();
    mSessionStartSignal();
}

void SessionStatsManager::countSession(std::int64_t now) {
    // The day's first session sets the count to 0 and the next ones make it 1, 2 and so on.
    // Sessions at 23:50 and 00:10 fall on different days, so the second starts again at 0. The
    // limit is applied before the addition, so even the largest int cannot overflow.
    if (TimeUtilities::getMidnight(now) == TimeUtilities::getMidnight(mTodayStartPlayTimestamp)) {
        mSessionsToday = std::min(mSessionsToday, MAX_SESSIONS_PER_DAY) + 1;
    } else {
        mTodayStartPlayTimestamp = now;
        mSessionsToday = 0;
    }
}

void SessionStatsManager::onApplicationBecomeBackgrounded() {
    // Listeners go first, so that what they track at the last moment is still in the report. They
    // also still see the cold start flag as it was during the session.
    mSessionEndSignal();
    reportCountersAndTimers();
    tracker().logCount(tracking::SESSION, tracking::ENDED, tracking::BACKGROUND, "", "", "",
                       std::to_string(getSessionDurationSeconds()), "", END_PRIORITY);
    mIsColdStart = false;
    tracker().logSession(SESSION_PRIORITY);
    logClocks("End");
}

void SessionStatsManager::reportCountersAndTimers() const {
    // The stored count leaves out the current session, hence the 1. It is widened first because a
    // merged count may be as large as an int can hold.
    const std::string sessionNumber = std::to_string(std::int64_t{mSessionsToday} + 1);
    for (const auto& [name, count] : mCounters) {
        tracker().logCount(tracking::SESSION_STATS, name, "", "", "", sessionNumber, std::to_string(count), "",
                           COUNTER_PRIORITY);
    }
    for (const auto& [key, seconds] : mTimers) {
        std::vector<std::string> categoryAndName = StringUtilities::split(key, TIMER_KEY_SEPARATOR);
        // Makes sure that the second element exists even if the split gave just one part.
        categoryAndName.resize(2);
        tracker().logCount(tracking::SESSION_STATS, categoryAndName[0], tracking::TOTAL_TIME, categoryAndName[1], "",
                           sessionNumber, toDecimalText(seconds), "", TIMER_PRIORITY);
    }
}

void SessionStatsManager::mergeIn(const Json::Value& blob) {
    SessionStatsManager incoming;
    // Without a readable record in the blob, the present values stay as they are.
    if (!readRecord(blob, SESSION_STATS_MANAGER_KEY, incoming)) return;
    mSessionsToday = std::max(mSessionsToday, incoming.mSessionsToday);
    mTodayStartPlayTimestamp = incoming.mTodayStartPlayTimestamp;
}

void SessionStatsManager::reset() {
    mSessionsToday = 0;
    // With the timestamp at 0, the next activation falls on another day and starts a new count.
    // The session under way keeps its counters, timers and start time.
    mTodayStartPlayTimestamp = 0;
}

}  // namespace engine
