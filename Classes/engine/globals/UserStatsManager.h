#pragma once

#include <set>
#include <string>
#include <unordered_map>

#include "engine/globals/BaseGlobal.h"
#include "engine/globals/blobConflictManager/BaseMergeableMembers.h"
#include "engine/serialization/Serialized.h"

namespace engine {

/// The player's named counters, and when named events last happened. Whoever changes them asks for the save.
///
/// Times are seconds since the epoch. `useServerTime` takes them from the server's clock while that is available.
class UserStatsManager : public BaseGlobal, public Serialized, public BaseMergeableMembers {
public:
    static constexpr char BLOB_KEY[] = "UserStatsManager";

    void setupInitializationPhases(InitializationManagerComponent* component) override;

    /// 0 for a stat that was never set.
    int getValueOfStat(const std::string& name) const;
    void setStat(const std::string& name, int value);
    void incrementStat(const std::string& name, int amount);
    const SignalDispatcher<std::string, int>& getStatChangedSignal() const { return mStatChangedSignal; }

    void eventOccurred(const std::string& name, bool useServerTime);
    bool hasEventOccurred(const std::string& name) const { return mEventTimes.contains(name); }
    bool hasEventOccurredThisSession(const std::string& name) const { return mEventsThisSession.contains(name); }
    /// 0 for an event that never happened.
    unsigned getLastTimeOfEvent(const std::string& name) const;
    /// 0 for an event that never happened, or whose time lies in the future.
    unsigned getTimeSinceEventOccurred(const std::string& name, bool useServerTime) const;

    /// A local stat keeps its value; an event takes the later time.
    void mergeIn(const Json::Value& blob) override;
    void reset() override;

protected:
    void registerSerializedMembers() override;

private:
    void initialize();

    std::unordered_map<std::string, int> mStats;
    std::unordered_map<std::string, unsigned> mEventTimes;
    std::set<std::string> mEventsThisSession;
    SignalDispatcher<std::string, int> mStatChangedSignal;
};

}  // namespace engine
