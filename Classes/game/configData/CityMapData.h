#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/serialization/Serialized.h"

namespace game {

/// The journey: the cities in order, where their level numbers start, and the tokens that they pay.
///
/// A city goes by the name of its map's state, such as "states/maps/progression/paris", unless a short name is asked
/// for.
class CityMapData : public engine::Serialized {
public:
    static constexpr int NOT_FOUND = -1;

    const std::string& getStartingCityState() const;
    const std::vector<std::string>& getCityList() const { return mCityProgressionOrder; }
    /// The place in the order, or `NOT_FOUND`.
    int getCityIndex(const std::string& city) const;
    /// The number of the city's first level, or `NOT_FOUND`.
    int getCityStartIndex(const std::string& city) const;
    /// Empty after the last city, and for an unknown one.
    std::string getNextCityState(const std::string& city) const;
    /// The name to show. `shortName` may be in any case; an unknown one is fatal.
    const std::string& getFullCityName(const std::string& shortName) const;

    /// The tokens for each new mastery star.
    unsigned getCityMasteryGrantMultiplier(const std::string& city) const;
    /// The tokens for the first win of the level whose number is given in decimal.
    unsigned getLevelCompleteGrant(const std::string& levelNumber) const;

    /// The cities whose first level is open without passing a gate.
    const std::vector<std::string>& getAutoUnlockCity() const { return mAutoUnlockCity; }
    const std::string& getHighestUnlockedLevelNodeParticleObjectName() const {
        return mHighestUnlockedLevelNodeParticleObjectName;
    }

protected:
    void registerSerializedMembers() override;

private:
    std::vector<std::string> mCityProgressionOrder;
    std::string mHighestUnlockedLevelNodeParticleObjectName;
    std::vector<int> mCityStartIndex;
    std::map<std::string, std::string> mCityFullNameMap;
    std::map<std::string, unsigned> mCityMasteryGrantMultiplier;
    std::map<std::string, unsigned> mLevelCompleteGrant;
    std::vector<std::string> mAutoUnlockCity;
};

}  // namespace game
