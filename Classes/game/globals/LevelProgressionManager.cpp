/*
 * Keeps the player's results per level and turns them into token grants, leaderboard posts and
 * saves. At startup it lays down default data, reads the saved record over it, and only then
 * connects to signals and unlocks cities. Most updates change the saved data first and then ask
 * for a save, which is skipped until the storage is fully initialized. The static helpers convert
 * between city names, level names and level numbers, and the results, the three-moves marks and
 * the level aliases all rest on that naming scheme.
 */
#include "game/globals/LevelProgressionManager.h"

#include <algorithm>

#include "engine/globals/CacheManager/Caches/ConfigCache.h"
#include "engine/globals/Config.h"
#include "engine/globals/ExperimentManager.h"
#include "engine/globals/Globals.h"
#include "engine/globals/SceneFactory.h"
#include "engine/globals/blobStorageManager/BlobStorageManager.h"
#include "engine/globals/globalValueRegistry/GlobalValueRegistry.h"
#include "engine/globals/newAuthManager/AuthManager.h"
#include "engine/globals/paymentsManager/PaymentsManager.h"
#include "engine/serialization/SerializedValues.h"
#include "engine/utilities/FileUtilities.h"
#include "engine/utilities/MapUtilities.h"
#include "engine/utilities/StringUtilities.h"
#include "game/configData/CityMapData.h"
#include "game/globals/GameGlobals.h"
#include "game/globals/NotificationLoader.h"
#include "game/levelState/LevelNames.h"

namespace game {

namespace {

using engine::globals;
using engine::StringUtilities;

constexpr char CITY_DIRECTORY[] = "states/maps/progression/";
constexpr char LEVEL_METADATA_DIRECTORY[] = "levels/";

constexpr char MASTERY_GRANT_REASON[] = "Level Mastery";
constexpr char FIRST_WIN_GRANT_REASON[] = "Level Complete Grant";

/// A value that texts can quote.
template <typename Value>
struct TextValue {
    const char* key;
    Value (LevelProgressionManager::*get)() const;
};

// This table and the next drive both the registering and the unregistering, so a value added here
// is also taken out again by the destructor.
constexpr TextValue<std::string> NAME_VALUES[] = {
    {"LevelProgressionManager::getCurrentCityShortName", &LevelProgressionManager::getCurrentCityShortName},
    {"LevelProgressionManager::getCurrentCityDisplayName", &LevelProgressionManager::getCurrentCityDisplayName},
    {"LevelProgressionManager::getCurrentCityDisplayNameNoSpace",
     &LevelProgressionManager::getCurrentCityDisplayNameNoSpace},
    {"LevelProgressionManager::getLastPlayedLevelName", &LevelProgressionManager::getLastPlayedLevelNameAsString},
};

// The second key says "played", but the number behind it is that of the highest unlocked level of
// all cities.
constexpr TextValue<int> NUMBER_VALUES[] = {
    {"LevelProgressionManager::getLastPlayedLevelNumber", &LevelProgressionManager::getLastPlayedLevelNumber},
    {"LevelProgressionManager::getHighestPlayedLevelNumber",
     &LevelProgressionManager::getHighestUnlockedLevelNumberOfAllCities},
};

std::string contentFile(const std::string& name) {
    return engine::SceneFactory::FILE_PATH + name + engine::SceneFactory::FILE_EXTENSION;
}

/// The level's place among its city's marks; negative for a number before the city's first.
int getMarkIndex(const std::string& level) {
    const std::string city = LevelProgressionManager::getCityNameFromLevelName(level);
    const int offset = LevelProgressionManager::getStartingLevelNumberForCity(city);
    ENGINE_ASSERT(offset != -1, city + " not found in CityStartIndexMap in cityMapData");
    // In a city that starts at level 21, level 23 has index 2.
    return LevelProgressionManager::convertLevelNameToNumber(level) - offset;
}

}  // namespace

void LevelProgressionManager::save(Change change) {
    engine::BlobStorageManager& storage = globals().getBlobStorageManager();
    // Changes made while the game is still loading reach the data but ask for no save.
    if (storage.isFullyInitialized()) storage.saveBlob({}, change == Change::Progress);
}

LevelProgressionManager::~LevelProgressionManager() {
    // The check for shutdown comes first, because the registry may not be reached through
    // globals() any more at that point. The flag covers a manager that was never initialized.
    // Otherwise the values must be unregistered, since their callbacks are bound to this object.
    if (engine::Globals::isDestructing() || !mHasRegisteredValues) return;
    for (const auto& value : NAME_VALUES) globals().getGlobalValueRegistry().unregisterValue(value.key);
    for (const auto& value : NUMBER_VALUES) globals().getGlobalValueRegistry().unregisterValue(value.key);
}

void LevelProgressionManager::setupInitializationPhases(engine::InitializationManagerComponent* component) {
    registerPhase(component, engine::initializationPhases::LoadLocalBlob, &LevelProgressionManager::initialize,
                  globals().getBlobStorageManager());
}

void LevelProgressionManager::initialize() {
    // The defaults come before the saved record, which is read over them; the other way round they
    // would replace the player's progress.
    initializeDefaultCityData();
    mPlayerDataDelegate = engine::LeaderboardManager::PlayerDataDelegate::create<
        &LevelProgressionManager::onLeaderboardPlayerDataFetched>(this);
    readSavedRecord();

    connectToBlobConflictManagerSignals();
    engine::AuthManager::getFacebookLoginSignal().connect<&LevelProgressionManager::onFacebookLogin>(this);
    mData.getDataResetSignal().connect<&LevelProgressionManager::initializeDefaultCityData>(this);
    registerTextValues();

    const engine::ExperimentManager& experiments = globals().getExperiment();
    experiments.getExperimentsFetchedSignal().connect<&LevelProgressionManager::onExperimentsFetched>(this);
    // The signal alone would miss experiments that were fetched before this phase ran, so that
    // case is handled at once.
    if (experiments.haveExperimentsBeenFetched()) onExperimentsFetched();

    autoUnlockCities();
    // Taken after the record is read and the cities are unlocked, so that it starts out equal to
    // the city the player really stands in.
    mPreviousCityName = getCurrentCityName();
    completeInitializationForPhase(engine::initializationPhases::LoadLocalBlob);
}

// A saved game that names no current city stands in the furthest city that its levels reach, so that every screen and
// reminder names that city before any map has opened. A new player's furthest city is the first.
void LevelProgressionManager::readSavedRecord() {
    // The default city has to be cleared before reading. Otherwise a save that names no city would
    // look as if it named that one, and the fallback below would not run.
    mData.lastCityPlayedName.clear();
    globals().getBlobStorageManager().registerSerializedObject(BLOB_KEY, &mData);
    if (mData.lastCityPlayedName.empty()) mData.lastCityPlayedName = getHighestUnlockedCityName();
}

void LevelProgressionManager::registerTextValues() {
    engine::GlobalValueRegistry& registry = globals().getGlobalValueRegistry();
    for (const auto& value : NAME_VALUES)
        registry.registerValue<std::string>(value.key, std::bind_front(value.get, this));
    for (const auto& value : NUMBER_VALUES) registry.registerValue<int>(value.key, std::bind_front(value.get, this));
    mHasRegisteredValues = true;
}

void LevelProgressionManager::onExperimentsFetched() {
    const std::string directories[] = {levelPaths::LEVELS_PREFIX,
                                       engine::ConfigCache::CONFIG_DATA_PATH + LEVEL_METADATA_DIRECTORY};
    for (const auto& [level, replacement] :
         engine::config<engine::SerializedMapString>(LEVEL_ALIAS_DATA_fILE).getMap()) {
        // A level's scene and its metadata are redirected together, so that a replaced level does
        // not run with the metadata of the one it stands in for.
        for (const std::string& directory : directories) {
            engine::FileUtilities::setFileAlias(contentFile(directory + level), contentFile(directory + replacement));
        }
    }
}

const CityMapData& LevelProgressionManager::getCityMapData() {
    return engine::config<CityMapData>(CITY_MAP_DATA_CONFIG_DATA_FILE);
}

int LevelProgressionManager::convertLevelNameToNumber(const std::string& level) {
    // The starting value is the answer when no number can be parsed. A name without "/" is parsed
    // whole, because npos + 1 wraps round to 0; "states/levels/paris/3" gives 3.
    int number = FIRST_LEVEL_NUMBER;
    StringUtilities::parse(level.substr(level.rfind('/') + 1), number);
    return number;
}

std::string LevelProgressionManager::convertLevelNameToLevelPath(const std::string& level) {
    // A text without "/" comes back unchanged, since rfind then gives npos.
    return level.substr(0, level.rfind('/'));
}

std::string LevelProgressionManager::convertLevelNumberToName(const std::string& city, int number) {
    // Only the last part of the city name is used, so "states/maps/progression/paris" and 3 give
    // "states/levels/paris/3".
    return levelPaths::LEVELS_PREFIX + StringUtilities::stripFilePathAndExtension(city) + "/" + std::to_string(number);
}

std::string LevelProgressionManager::getCityNameFromLevelName(const std::string& level) {
    // Goes from "states/levels/paris/3" by way of "states/levels/paris" and "paris" to
    // "states/maps/progression/paris".
    return CITY_DIRECTORY + StringUtilities::stripFilePathAndExtension(convertLevelNameToLevelPath(level));
}

std::string LevelProgressionManager::getNextLevelName(const std::string& level) {
    // Held in 64 bits so that adding 1 to the largest int cannot overflow.
    const std::int64_t number = convertLevelNameToNumber(level);
    const std::string next = convertLevelNameToLevelPath(level) + "/" + std::to_string(number + 1);
    // The end of a city is found by a missing file: the next number belongs to another city's
    // directory, so it does not exist in this one.
    return engine::FileUtilities::doesWritableOrResourcesPathExist(contentFile(next)) ? next : "";
}

std::string LevelProgressionManager::getStartingCityName() { return getCityMapData().getStartingCityState(); }

// Needs at least one city in the list, because back() has no meaning on an empty one.
std::string LevelProgressionManager::getHighestAvailableCityName() { return getCityMapData().getCityList().back(); }

std::string LevelProgressionManager::getFullCityNameFromShortName(const std::string& shortName) {
    return getCityMapData().getFullCityName(shortName);
}

int LevelProgressionManager::getStartingLevelNumberForCity(const std::string& city) {
    // An unknown city gives -1, which getMarkIndex asserts against.
    return getCityMapData().getCityStartIndex(city);
}

void LevelProgressionManager::setScoreForLevel(const std::string& level, unsigned score) {
    if (level.empty()) return;
    if (score == 0) {
        mData.levels.erase(level);
    } else {
        // Posting and notifying must come before the new score is stored, because both the
        // comparison and the last argument of the notification read the old one.
        if (score > getScoreForLevel(level)) {
            postToLeaderboard(level, score);
            gameGlobals().getNotificationLoader().notifyPassedFriendScore(level, score, getScoreForLevel(level));
        }
        mData.getOrAddLevel(level).score = score;
    }
    save(Change::Progress);
}

unsigned LevelProgressionManager::getNumberOfMasteryEarnedForCity(const std::string& city) const {
    const int first = getStartingLevelNumberForCity(city);
    const int last = getHighestUnlockedLevelNumber(city);
    unsigned stars = 0;
    for (const auto& [level, results] : mData.levels) {
        const int number = convertLevelNameToNumber(level);
        // Comparing the rebuilt name keeps out levels of other cities, and names without a number,
        // which would count as level 1. For a locked city the last number is 1, so the range is
        // empty when the city starts later.
        if (number >= first && number <= last && level == convertLevelNumberToName(city, number))
            stars += results->starsEarned;
    }
    return stars;
}

void LevelProgressionManager::setNumberOfMasteryEarnedForLevel(const std::string& level, unsigned stars) {
    if (level.empty()) return;
    // Stores the new stars and takes the difference to the old ones, in signed 64 bits so that a
    // lower count gives a negative number instead of wrapping. Going from 1 star to 3 with a
    // multiplier of 5 pays 2 * 5 = 10 tokens. The multiplier is that of the current city, whatever
    // city the level name holds.
    const std::int64_t newStars = std::int64_t{stars} - std::exchange(mData.getOrAddLevel(level).starsEarned, stars);
    const std::int64_t tokens = newStars * getCityMapData().getCityMasteryGrantMultiplier(getCurrentCityName());
    if (tokens > 0) globals().getPaymentsManager().grantTokenAmount(tokens, MASTERY_GRANT_REASON);
    save(Change::Progress);
}

unsigned LevelProgressionManager::getNumberOfSuccessfulAttemptsForLevel(const std::string& level) const {
    return mData.getLevel(level).successfulAttempts;
}

unsigned LevelProgressionManager::getNumberOfFailedAttemptsForLevel(const std::string& level) const {
    const LevelProgressionData& results = mData.getLevel(level);
    // The minimum keeps the unsigned result from wrapping if there are ever more wins than
    // attempts: 5 attempts with 2 wins give 3, and 2 with 3 give 0.
    return results.attempts - std::min(results.successfulAttempts, results.attempts);
}

unsigned LevelProgressionManager::getNumberOfAttemptsSinceLastSuccessForLevel(const std::string& level) const {
    return mData.getLevel(level).attemptsSinceLastSuccess;
}

void LevelProgressionManager::incrementAttemptsForLevel(const std::string& level, bool won) {
    if (level.empty()) return;
    LevelProgressionData& results = mData.getOrAddLevel(level);
    ++results.attempts;
    // A loss leaves the win count alone, because the increment stands behind the "won" test.
    // Counting comes before paying, so the save made with the grant already holds this win.
    // Without a grant nothing is saved here, and the counts wait for a later save.
    if (won && ++results.successfulAttempts == 1) payFirstWinGrant();
}

void LevelProgressionManager::payFirstWinGrant() const {
    // The grant is looked up by the bare level number as text, such as "23".
    const unsigned tokens = getCityMapData().getLevelCompleteGrant(std::to_string(getLastPlayedLevelNumber()));
    if (tokens == 0) return;
    globals().getPaymentsManager().grantTokenAmount(tokens, FIRST_WIN_GRANT_REASON);
    // The score is saved only after the finale; quitting before that must not earn the grant again.
    save(Change::Bookkeeping);
}

void LevelProgressionManager::incrementAttemptsSinceLastSuccessForLevel(const std::string& level) {
    if (level.empty()) return;
    ++mData.getOrAddLevel(level).attemptsSinceLastSuccess;
    save(Change::Bookkeeping);
}

void LevelProgressionManager::resetAttemptsSinceLastSuccessForLevel(const std::string& level) {
    // Asks for no save, unlike the increment above, so the zero reaches storage with the next one.
    if (!level.empty()) mData.getOrAddLevel(level).attemptsSinceLastSuccess = 0;
}

bool LevelProgressionManager::hasCompletedWithMoreThanThreeMovesRemainingForLevel(const std::string& level) const {
    const std::string marks = engine::valueOr(mData.threeRemainingMovesMarks, getCityNameFromLevelName(level));
    // Leaves before getMarkIndex, so a city that has no marks is not checked against the city map.
    if (marks.empty()) return false;
    const int index = getMarkIndex(level);
    // The marks reach only as far as the highest marked level, so an index past the end means
    // unmarked.
    return index >= 0 && index < std::ssize(marks) && marks[index] == LevelProgressionManagerData::MARKED;
}

void LevelProgressionManager::addCompletedWithMoreTHanThreeMovesRemainingForLevel(const std::string& level) {
    if (level.empty()) return;
    mData.getOrAddLevel(level);
    const int index = getMarkIndex(level);
    // Stands before the lookup below, which would otherwise add an empty entry for the city.
    if (index < 0) return;

    std::string& marks = mData.threeRemainingMovesMarks[getCityNameFromLevelName(level)];
    // Only ever grows the text, so earlier marks stay. Index 2 on an empty text makes three
    // characters: two unmarked, and the third marked below.
    if (index >= std::ssize(marks)) marks.resize(index + 1, LevelProgressionManagerData::UNMARKED);
    marks[index] = LevelProgressionManagerData::MARKED;
    save(Change::Progress);
}

}  // namespace game
