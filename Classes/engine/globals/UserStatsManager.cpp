/*
 * Keeps counters and last event times in two maps saved as one blob, beside a set of this
 * session's events that is not saved. Names that were never stored read as zero. setStat() and
 * incrementStat() tell the listeners, while mergeIn() and reset() change the maps silently.
 */
#include "engine/globals/UserStatsManager.h"

#include <algorithm>
#include <limits>

#include "engine/globals/Globals.h"
#include "engine/globals/ServerTimeManager.h"
#include "engine/globals/blobStorageManager/BlobStorageManager.h"
#include "engine/utilities/MapUtilities.h"
#include "engine/utilities/TimeUtilities.h"

namespace engine {
namespace {

unsigned now(bool useServerTime) {
    ServerTimeManager& server = globals().getServerTimeManager();
    return static_cast<unsigned>(useServerTime && server.isServerTimeAvailable() ? server.getServerTime()
                                                                                 : TimeUtilities::getCurrentTime());
}

}  // namespace

REGISTER_SERIALIZED_TYPE(UserStatsManager);

void UserStatsManager::registerSerializedMembers() {
    registerMember<&UserStatsManager::mStats>("StatsMap");
    registerMember<&UserStatsManager::mEventTimes>("EventsMap");
}

void UserStatsManager::setupInitializationPhases(InitializationManagerComponent* component) {
    registerPhase(component, initializationPhases::LoadLocalBlob, &UserStatsManager::initialize,
                  globals().getBlobStorageManager());
}

void UserStatsManager::initialize() {
    globals().getBlobStorageManager().registerSerializedObject(BLOB_KEY, this);
    connectToBlobConflictManagerSignals();
    completeInitializationForPhase(initializationPhases::LoadLocalBlob);
}

int UserStatsManager::getValueOfStat(const std::string& name) const { return valueOr(mStats, name); }

void UserStatsManager::setStat(const std::string& name, int value) {
    // Stored before the signal fires, so a listener that reads the stat back gets the new value.
    mStats[name] = value;
    mStatChangedSignal(name, value);
}

void UserStatsManager::incrementStat(const std::string& name, int amount) {
    using Limits = std::numeric_limits<int>;
    // Summed in 64 bits, because int overflow is undefined: 2147483647 plus 1 is clamped back to
    // 2147483647.
    const std::int64_t sum = std::int64_t{getValueOfStat(name)} + amount;
    setStat(name, static_cast<int>(std::clamp<std::int64_t>(sum, Limits::min(), Limits::max())));
}

void UserStatsManager::eventOccurred(const std::string& name, bool useServerTime) {
    mEventTimes[name] = now(useServerTime);
    mEventsThisSession.insert(name);
}

unsigned UserStatsManager::getLastTimeOfEvent(const std::string& name) const { return valueOr(mEventTimes, name); }

unsigned UserStatsManager::getTimeSinceEventOccurred(const std::string& name, bool useServerTime) const {
    if (!hasEventOccurred(name)) return 0;
    const unsigned then = getLastTimeOfEvent(name);
    // The subtraction is unsigned, so the later time goes first: with then at 100 and the clock at
    // 90, max() gives 100 and the result is 0 instead of a huge wrapped number.
    return std::max(now(useServerTime), then) - then;
}

void UserStatsManager::mergeIn(const Json::Value& blob) {
    // Read into a temporary, so a blob that cannot be read leaves the maps untouched.
    UserStatsManager incoming;
    if (!readRecord(blob, BLOB_KEY, incoming)) return;
    // merge() takes over only the names missing here: a local 5 against an incoming 9 stays 5.
    mStats.merge(incoming.mStats);
    for (const auto& [name, time] : incoming.mEventTimes) mEventTimes[name] = std::max(getLastTimeOfEvent(name), time);
}

void UserStatsManager::reset() {
    mStats.clear();
    mEventTimes.clear();
    mEventsThisSession.clear();
}

}  // namespace engine
