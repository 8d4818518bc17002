/*
 * Decides whether to ask for a rating and stores what later decisions depend on. isDue() combines
 * connection, experiment variant, limits for the app version and the player's progress.
 * recordDisplay() and recordRating() write the values it reads next time. All stored keys start
 * with the app version, so after an update the counts and flags begin anew.
 */
#include "game/rateMe/RateMeRule.h"

#include <algorithm>

#include "engine/globals/ExperimentManager.h"
#include "engine/globals/ExperimentNames.h"
#include "engine/globals/Globals.h"
#include "engine/globals/bridge/android/BridgeDeviceInfoManager.h"
#include "engine/globals/bridge/android/Storage.h"
#include "engine/utilities/StringUtilities.h"
#include "game/configData/RateMeData.h"

namespace game::rateMe {
namespace {

using engine::globals;

constexpr char HAS_RATED[] = "RateMeDialogTapped";
constexpr char DISPLAY_COUNT[] = "RateMeDialogDisplayCount";
constexpr char HAS_DISPLAYED[] = "HasDisplayedRateMeCell";
constexpr char LEVEL_OF_LAST_DISPLAY[] = "LastLevelRateMeDialogDisplayed";
constexpr int NEVER_ASK_VARIANT = 1;

std::string appVersion() { return globals().getDeviceInfoManager().appVersion(); }
bool storedFlag(const char* key) { return globals().getStorage().getBool(appVersion() + key); }
int storedNumber(const char* key) { return globals().getStorage().getInt(appVersion() + key); }

template <typename Value>
void store(const char* key, Value value) {
    globals().getStorage().store(appVersion() + key, value, engine::Storage::EXPIRES_AT_ONCE);
}

/// "1.2.3" gives 1.2, and 1.10 lies below 1.9. Published records count on it.
double toDecimal(const std::string& version) {
    double number = 0.0;
    engine::StringUtilities::parse(version, number);
    return number;
}

// Versions on the specific list are the ones that do not ask. With a maximum of 3 displays, stored
// counts of 0, 1 and 2 still pass.
bool mayThisVersionAsk(const RateMeData& rules) {
    const std::string version = appVersion();
    return toDecimal(version) >= toDecimal(rules.getMinAppVersion()) &&
           std::ranges::count(rules.getSpecificAppVersions(), version) == 0 && !storedFlag(HAS_RATED) &&
           storedNumber(DISPLAY_COUNT) < rules.getMaxPopupDisplayCount();
}

// The first display needs a level above the minimum: with 10, it is due from 11. Later ones
// include the limit: last shown at 20 with a gap of 5, it is due from 25.
bool hasComeFarEnough(const RateMeData& rules, int highestLevel) {
    return storedFlag(HAS_DISPLAYED)
               ? highestLevel - storedNumber(LEVEL_OF_LAST_DISPLAY) >= rules.getMinLevelsBetweenDisplay()
               : highestLevel > rules.getMinLevelForFirstDisplay();
}

}  // namespace

bool isDue(const RateMeData& rules, int highestLevel) {
    return globals().getDeviceInfoManager().isOnline() &&
           globals().getExperiment().getVariantNumber(engine::experiments::RATE_ME_DIALOG) != NEVER_ASK_VARIANT &&
           mayThisVersionAsk(rules) && hasComeFarEnough(rules, highestLevel);
}

void recordDisplay(int highestLevel) {
    // A negative stored count is taken as 0, so the first display writes 1.
    store(DISPLAY_COUNT, std::max(storedNumber(DISPLAY_COUNT), 0) + 1);
    store(HAS_DISPLAYED, true);
    store(LEVEL_OF_LAST_DISPLAY, highestLevel);
}

void recordRating() { store(HAS_RATED, true); }

}  // namespace game::rateMe
