#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/globals/BaseGlobal.h"
#include "engine/globals/blobConflictManager/BaseMergeableMembers.h"
#include "engine/globals/leaderboardManager/LeaderboardManager.h"
#include "game/globals/LevelProgressionManagerData.h"

namespace game {

class CityMapData;

/// The player's way through the cities: results, unlocks and gates, the tokens that they earn, and their leaderboards.
///
/// A city is named like "states/maps/progression/paris" and a level like "states/levels/paris/3"; level numbers run on
/// across the cities. What has no entry answers 0, false or an empty text, and updates ignore an empty level name.
class LevelProgressionManager : public engine::BaseGlobal, public engine::BaseMergeableMembers {
public:
    static constexpr char BLOB_KEY[] = "LevelProgressionManagerData";
    static constexpr char CITY_MAP_DATA_CONFIG_DATA_FILE[] = "cityMapData";
    static constexpr char LEVEL_ALIAS_DATA_fILE[] = "levelAliases/levelAliases";
    /// A highest unlocked level that the map treats as none. It is never written any more.
    static constexpr char UNLOCKED_CITY_LEVEL_NAME[] = "UNLOCKED";

    ~LevelProgressionManager() override;

    void setupInitializationPhases(engine::InitializationManagerComponent* component) override;

    static const CityMapData& getCityMapData();

    /// 1 for a name that does not end in a number.
    static int convertLevelNameToNumber(const std::string& level);
    /// The text before the last "/".
    static std::string convertLevelNameToLevelPath(const std::string& level);
    static std::string convertLevelNumberToName(const std::string& city, int number);
    static std::string getCityNameFromLevelName(const std::string& level);
    /// Empty after a city's last level.
    static std::string getNextLevelName(const std::string& level);

    static std::string getStartingCityName();
    static std::string getHighestAvailableCityName();
    static std::string getFullCityNameFromShortName(const std::string& shortName);
    static int getStartingLevelNumberForCity(const std::string& city);

    unsigned getScoreForLevel(const std::string& level) const { return mData.getLevel(level).score; }
    bool isLevelBeaten(const std::string& level) const { return getScoreForLevel(level) > 0; }
    /// Pass only a score that beats the stored one. 0 forgets everything about the level.
    void setScoreForLevel(const std::string& level, unsigned score);

    unsigned getNumberOfMasteryEarnedForLevel(const std::string& level) const {
        return mData.getLevel(level).starsEarned;
    }
    unsigned getNumberOfMasteryEarnedForCity(const std::string& city) const;
    /// Pays for each new star.
    void setNumberOfMasteryEarnedForLevel(const std::string& level, unsigned stars);

    unsigned getAttemptsForLevel(const std::string& level) const { return mData.getLevel(level).attempts; }
    unsigned getNumberOfSuccessfulAttemptsForLevel(const std::string& level) const;
    unsigned getNumberOfFailedAttemptsForLevel(const std::string& level) const;
    unsigned getNumberOfAttemptsSinceLastSuccessForLevel(const std::string& level) const;
    /// A first win pays the grant of the last played level, so set that before.
    void incrementAttemptsForLevel(const std::string& level, bool won);
    void incrementAttemptsSinceLastSuccessForLevel(const std::string& level);
    void resetAttemptsSinceLastSuccessForLevel(const std::string& level);

    bool hasCompletedWithMoreThanThreeMovesRemainingForLevel(const std::string& level) const;
    void addCompletedWithMoreTHanThreeMovesRemainingForLevel(const std::string& level);

    // The cities, in LevelProgressionManagerCities.cpp

    std::string getHighestUnlockedLevelName(const std::string& city) const;
    /// 1 for a city that is still locked.
    int getHighestUnlockedLevelNumber(const std::string& city) const;
    int getHighestUnlockedLevelNumberOfAllCities() const;
    void setHighestUnlockedLevelName(const std::string& city, const std::string& level);
    bool isLevelUnlocked(const std::string& level) const;
    /// True as soon as the city's last level is unlocked.
    bool areAllLevelsCompletedForCity(const std::string& city) const;
    /// The last of the unbroken run of unlocked cities from the first.
    std::string getHighestUnlockedCityName() const;
    void autoUnlockCities();
    /// Puts the player on the first level of the first city.
    void initializeDefaultCityData();

    unsigned getNumberOfZoneGatesUnlockedForCity(const std::string& city) const;
    /// Asks for no save.
    void setNumberOfZoneGatesUnlockedForCity(const std::string& city, unsigned count);
    unsigned getZoneGateStarRequirement(const std::string& gate) const;
    void setZoneGateStarRequirement(const std::string& gate, unsigned stars);

    std::string getCurrentCityName() const { return mData.lastCityPlayedName; }
    std::string getCurrentCityShortName() const;
    std::string getCurrentCityDisplayName() const;
    std::string getCurrentCityDisplayNameNoSpace() const;
    /// Empty in the last city.
    std::string getNextCityName() const;
    void setCurrentCityName(const std::string& city);

    /// The last played level is not saved.
    const std::string& getLastPlayedLevelName() const { return mLastPlayedLevelName; }
    std::string getLastPlayedLevelNameAsString() const { return mLastPlayedLevelName; }
    int getLastPlayedLevelNumber() const { return convertLevelNameToNumber(mLastPlayedLevelName); }
    void setLastPlayedLevelName(const std::string& level) { mLastPlayedLevelName = level; }

    /// Lets the next merge move the player on to the other copy's city.
    void setShouldMergeCurrentCity(bool shouldMerge) { mShouldMergeCurrentCity = shouldMerge; }
    /// Keeps the current city through the merges that were not asked to move it, for as long as one of the holds that
    /// this hands out is kept: a screen built for the city holds it while it is open.
    [[nodiscard]] std::shared_ptr<const void> holdCurrentCity();
    void mergeIn(const Json::Value& blob) override;
    void replaceWith(const Json::Value& blob) override;
    void reset() override;
    /// Brings a Facebook player's leaderboard entries in line with the saved game.
    void updateLeaderboards();

    const engine::SignalDispatcher<>& getProgressionMergedSignal() const { return mProgressionMergedSignal; }
    const engine::SignalDispatcher<>& getProgressionReplacedSignal() const { return mProgressionReplacedSignal; }
    /// Carries the city and the level.
    const engine::SignalDispatcher<std::string, std::string>& getHighestUnlockedLevelChangedSignal() const {
        return mHighestUnlockedLevelChangedSignal;
    }
    /// Carries "city_exit" and the city that is left.
    const engine::SignalDispatcher<std::string, std::string>& getCityChangedSignal() const {
        return mCityChangedSignal;
    }

private:
    using LeaderboardRecords = engine::LeaderboardManager::Records;

    static constexpr int FIRST_LEVEL_NUMBER = 1;

    /// Screens show a sync only while it carries progress.
    enum class Change { Bookkeeping, Progress };

    static void save(Change change);
    void initialize();
    void registerTextValues();
    void readSavedRecord();
    std::string getCityToGoOnTo(const LevelProgressionManagerData& other) const;
    void onExperimentsFetched();
    void payFirstWinGrant() const;

    // These stand in LevelProgressionManagerSync.cpp.
    void doBlobMerge(const Json::Value& blob);
    static void postToLeaderboard(const std::string& board, std::int64_t score);
    void onFacebookLogin(const std::string& result);
    void onLeaderboardPlayerDataFetched(int status, const LeaderboardRecords& records);
    void correctLevelLeaderboards(const LeaderboardRecords& records) const;
    void correctCityLeaderboards(const LeaderboardRecords& records) const;

    LevelProgressionManagerData mData;
    std::string mLastPlayedLevelName;
    std::string mPreviousCityName;
    bool mShouldMergeCurrentCity = false;
    std::weak_ptr<const void> mCurrentCityHold;  ///< Shared by every hold; expired when none is kept.
    bool mHasRegisteredValues = false;
    std::shared_ptr<engine::LeaderboardManager::PlayerDataDelegate> mPlayerDataDelegate;

    engine::SignalDispatcher<> mProgressionMergedSignal;
    engine::SignalDispatcher<> mProgressionReplacedSignal;
    engine::SignalDispatcher<std::string, std::string> mHighestUnlockedLevelChangedSignal;
    engine::SignalDispatcher<std::string, std::string> mCityChangedSignal;
};

}  // namespace game
