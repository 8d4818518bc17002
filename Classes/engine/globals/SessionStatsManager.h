#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/globals/BaseGlobal.h"
#include "engine/globals/blobConflictManager/BaseMergeableMembers.h"
#include "engine/serialization/Serialized.h"

namespace engine {

/// Counts and times the player's sessions, each from becoming active to going into the background, and reports a
/// session's counters and timers when it ends.
class SessionStatsManager : public BaseGlobal, public Serialized, public BaseMergeableMembers {
public:
    static constexpr char SESSION_STATS_MANAGER_KEY[] = "SessionStatsManager";

    void setupInitializationPhases(InitializationManagerComponent* component) override;

    /// The day's sessions before this one.
    int getSessionsToday() const { return mSessionsToday; }
    /// True until the process first goes into the background.
    bool isThisSessionColdStart() const { return mIsColdStart; }
    /// True for the whole of the player's first run.
    bool isThisSessionFirstPlay() const { return mIsFirstPlay; }

    /// Milliseconds of the monotonic clock.
    std::int64_t getApplicationBecameActiveTimestamp() const { return mActivationTime; }
    /// In milliseconds.
    std::int64_t getSessionLengthSinceLastActivation() const;
    int getSessionDurationSeconds() const;

    void trackCounter(const std::string& name) { ++mCounters[name]; }
    void trackTime(const std::string& category, const std::string& name, float seconds);
    static std::string buildTimerKey(const std::string& category, const std::string& name);

    const SignalDispatcher<>& getSessionStartSignal() const { return mSessionStartSignal; }
    const SignalDispatcher<>& getSessionEndSignal() const { return mSessionEndSignal; }

    void mergeIn(const Json::Value& blob) override;
    void reset() override;

protected:
    void registerSerializedMembers() override;

private:
    void initialize();
    void onApplicationBecomeActive();
    void onApplicationBecomeBackgrounded();
    void countSession(std::int64_t now);
    void reportCountersAndTimers() const;

    int mSessionsToday = 0;
    std::int64_t mTodayStartPlayTimestamp = 0;
    bool mIsFirstSessionSerialized = true;  ///< No session has been saved yet.

    bool mIsFirstPlay = true;
    bool mIsColdStart = true;
    std::int64_t mActivationTime = 0;
    std::map<std::string, int> mCounters;
    std::map<std::string, float> mTimers;
    SignalDispatcher<> mSessionStartSignal;
    SignalDispatcher<> mSessionEndSignal;
};

}  // namespace engine
