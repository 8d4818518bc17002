/*
 * Decides from the user statistics whether an event lies far enough back. A missing server clock
 * can refuse first, then two shortcuts can accept, and only after those is the elapsed time
 * compared.
 */
#include "engine/utilities/conditionals/TimeSinceUserEventConditional.h"

#include "engine/globals/Globals.h"
#include "engine/globals/ServerTimeManager.h"
#include "engine/globals/UserStatsManager.h"
#include "engine/globals/globalValueRegistry/GlobalValueRegistry.h"

namespace engine {

REGISTER_SERIALIZED_TYPE(TimeSinceUserEventConditional);

void TimeSinceUserEventConditional::registerSerializedMembers() {
    BaseSerializedConditional::registerSerializedMembers();
    registerReadOnlyMember<&TimeSinceUserEventConditional::mEventName>("EventName");
    registerReadOnlyMember<&TimeSinceUserEventConditional::mMinimumTimeSinceEventSeconds>(
        "MinimumTimeSinceEventSeconds");
    registerReadOnlyMember<&TimeSinceUserEventConditional::mPersistForSession>("PersistForSession");
    registerReadOnlyMember<&TimeSinceUserEventConditional::mUseServerTime>("UseServerTime");
    registerReadOnlyMember<&TimeSinceUserEventConditional::mFailOnNoServerTime>("FailOnNoServerTime");
    registerReadOnlyMember<&TimeSinceUserEventConditional::mMetOnNoEvent>("MetOnNoEvent");
}

bool TimeSinceUserEventConditional::checkCondition() {
    // This comes before the shortcuts, so they cannot accept without server time. Both flags must
    // be set for the refusal, and InverseResult still turns it into a yes.
    if (mUseServerTime && mFailOnNoServerTime && !globals().getServerTimeManager().isServerTimeAvailable())
        return false;

    // Keys in the name are replaced at each check, so the event may change with the registered
    // values.
    const std::string event =
        globals().getGlobalValueRegistry().replaceFunctionsWithRegisteredValues(nullptr, mEventName);
    UserStatsManager& stats = globals().getUserStatsManager();
    if (mPersistForSession && stats.hasEventOccurredThisSession(event)) return true;
    if (mMetOnNoEvent && !stats.hasEventOccurred(event)) return true;
    // The minimum itself is enough: with 3600, an elapsed 3599 fails and 3600 passes.
    return stats.getTimeSinceEventOccurred(event, mUseServerTime) >= mMinimumTimeSinceEventSeconds;
}

}  // namespace engine
