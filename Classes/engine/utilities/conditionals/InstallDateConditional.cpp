/*
 * Turns the cached seconds since install into whole days and tests them against a range read from
 * data.
 */
#include "engine/utilities/conditionals/InstallDateConditional.h"

#include <algorithm>

#include "engine/globals/Globals.h"
#include "engine/globals/newAuthManager/AuthManager.h"
#include "engine/utilities/TimeUtilities.h"

namespace engine {

REGISTER_SERIALIZED_TYPE(InstallDateConditional);

void InstallDateConditional::registerSerializedMembers() {
    BaseSerializedConditional::registerSerializedMembers();
    registerReadOnlyMember<&InstallDateConditional::mInstallDayAfter>("InstallDayAfter");
    registerReadOnlyMember<&InstallDateConditional::mInstallDayBefore>("InstallDayBefore");
}

bool InstallDateConditional::checkCondition() {
    const std::int64_t seconds = globals().getAuthManager().getCachedSecondsSinceInstall();
    // Negative seconds are raised to 0 and so fall on day 0. At 86,400 seconds a day, 200,000
    // divides down to day 2, which fits a range of 2 to 3 but not 1 to 2.
    const std::int64_t day = std::max<std::int64_t>(seconds, 0) / TimeUtilities::SECONDS_PER_DAY;
    return day >= mInstallDayAfter && day < mInstallDayBefore;
}

}  // namespace engine
