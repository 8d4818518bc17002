#include "game/globals/LevelProgressionManager.h"

#include <algorithm>

#include "engine/globals/Globals.h"
#include "engine/globals/bridge/android/BridgeDeviceInfoManager.h"
#include "engine/globals/newAuthManager/AuthManager.h"
#include "engine/utilities/Logger.h"
#include "game/configData/CityMapData.h"

namespace game {

namespace {

using engine::LeaderboardManager;

LeaderboardManager& leaderboards() { return engine::globals().getLeaderboardManager(); }

/// The player's entry on the friend board of a level or a city, or null.
const LeaderboardManager::LeaderboardUserData* findEntry(const LeaderboardManager::Records& records,
                                                         const std::string& board) {
    const auto found = records.find(LeaderboardManager::fullyQualifiedleaderboardName(board, true));
    return found == records.end() ? nullptr : &found->second;
}

}  // namespace

void LevelProgressionManager::mergeIn(const Json::Value& blob) {
    doBlobMerge(blob);
    mProgressionMergedSignal();
}

void LevelProgressionManager::replaceWith(const Json::Value& blob) {
    mData.reset();
    doBlobMerge(blob);
    mProgressionReplacedSignal();
}

void LevelProgressionManager::reset() {
    mData.reset();
    mProgressionReplacedSignal();
}

std::shared_ptr<const void> LevelProgressionManager::holdCurrentCity() {
    std::shared_ptr<const void> hold = mCurrentCityHold.lock();
    if (!hold) mCurrentCityHold = hold = std::make_shared<const bool>(true);
    return hold;
}

void LevelProgressionManager::doBlobMerge(const Json::Value& blob) {
    LOG(Notable) << "Starting level progression merge";
    LevelProgressionManagerData other;
    if (!readRecord(blob, BLOB_KEY, other)) return;

    // A player who stands in the furthest city they have reached has not chosen it over the cities beyond: it is all
    // they had, as on a new device or after a reset. When the other copy has gone further, they go on with it.
    // One who went back to an earlier city stays there, unless the login that brought the copy leads on to the map.
    // A screen that holds the city, and every screen over it, keeps the city it was built for.
    const bool mayGoOnUnasked = mData.lastCityPlayedName == getHighestUnlockedCityName() && mCurrentCityHold.expired();
    mData.mergeIn(other);
    if (std::exchange(mShouldMergeCurrentCity, false) || mayGoOnUnasked) {
        const CityMapData& cities = getCityMapData();
        const std::string theirCity = getCityToGoOnTo(other);
        if (cities.getCityIndex(theirCity) > cities.getCityIndex(mData.lastCityPlayedName)) {
            mData.lastCityPlayedName = theirCity;
        }
    }
    LOG(Notable) << "Finished level progression merge";
    updateLeaderboards();
}

// A copy that names no current city stands, as on loading, in the furthest city that the merged levels reach.
std::string LevelProgressionManager::getCityToGoOnTo(const LevelProgressionManagerData& other) const {
    return other.lastCityPlayedName.empty() ? getHighestUnlockedCityName() : other.lastCityPlayedName;
}

void LevelProgressionManager::postToLeaderboard(const std::string& board, std::int64_t score) {
    if (leaderboards().isFullyInitialized()) leaderboards().setScore(score, board);
}

void LevelProgressionManager::onFacebookLogin(const std::string& result) {
    if (result != engine::AuthManager::FACEBOOK_LOGIN_SUCCESS_MSG) return;
    engine::AuthManager::getFacebookLoginSignal().disconnect<&LevelProgressionManager::onFacebookLogin>(this);
    updateLeaderboards();
}

void LevelProgressionManager::updateLeaderboards() {
    const engine::AuthManager& auth = engine::globals().getAuthManager();
    if (leaderboards().isFullyInitialized() && auth.isFBAuthenticated()) {
        leaderboards().getPlayerData(auth.getCurrentUserFBQID(), true, mPlayerDataDelegate);
    }
}

void LevelProgressionManager::onLeaderboardPlayerDataFetched(int status, const LeaderboardRecords& records) {
    if (status == engine::RESULT_FAILURE) {
        // Offline, the leaderboards cannot answer, and the player knows why.
        const bool isOnline = engine::globals().getDeviceInfoManager().isOnline();
        LOG_AT(isOnline ? logging::Warning : logging::Info)
            << "LevelProgressionManager could not fetch player leaderboard data";
        return;
    }
    correctLevelLeaderboards(records);
    correctCityLeaderboards(records);
}

void LevelProgressionManager::correctLevelLeaderboards(const LeaderboardRecords& records) const {
    for (const auto& [level, results] : mData.levels) {
        const auto* const entry = findEntry(records, level);
        if (results->score == 0 && entry) {
            LOG(Info) << "LevelProgressionManager deleting leaderboard entry level=" << level;
            leaderboards().deleteLeaderboardEntry(level);
        } else if (results->score > 0 && (!entry || entry->score < results->score)) {
            LOG(Info) << "LevelProgressionManager updating leaderboard entry level=" << level
                      << ", score=" << results->score;
            postToLeaderboard(level, results->score);
        }
    }
}

// Friends see the player on one map only: that of the furthest city.
void LevelProgressionManager::correctCityLeaderboards(const LeaderboardRecords& records) const {
    std::map<std::string, int> highestBeatenByCity;
    for (const auto& [level, results] : mData.levels) {
        if (results->score == 0) continue;
        int& highest = highestBeatenByCity.try_emplace(getCityNameFromLevelName(level), 1).first->second;
        highest = std::max(highest, convertLevelNameToNumber(level));
    }

    const std::string furthestCity = getHighestUnlockedCityName();
    for (const auto& [city, number] : highestBeatenByCity) {
        const auto* const entry = findEntry(records, city);
        if (!entry) continue;
        if (city != furthestCity) {
            LOG(Info) << "LevelProgressionManager deleting progression leaderboard city=" << city;
            leaderboards().deleteLeaderboardEntry(city);
        } else if (entry->score != number) {
            LOG(Info) << "LevelProgressionManager updating progression leaderboard city=" << city
                      << ", level=" << number;
            postToLeaderboard(city, number);
        }
    }
}

}  // namespace game
