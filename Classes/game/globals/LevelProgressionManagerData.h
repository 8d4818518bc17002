#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/globals/blobStorageManager/IResettable.h"
#include "engine/messages/SignalDispatcher.h"
#include "engine/serialization/Serialized.h"

namespace game {

/// The player's results on one level.
class LevelProgressionData : public engine::Serialized {
public:
    /// Keeps the larger of each figure.
    void mergeIn(const LevelProgressionData& other);

    unsigned score = 0;  ///< The best; above 0 once the level is beaten.
    unsigned starsEarned = 0;
    unsigned attempts = 0;
    unsigned successfulAttempts = 0;
    unsigned attemptsSinceLastSuccess = 0;

protected:
    void registerSerializedMembers() override;
};

/// The saved record of the `LevelProgressionManager`.
class LevelProgressionManagerData : public engine::Serialized, public engine::IResettable {
public:
    static constexpr char MARKED = '1';
    static constexpr char UNMARKED = '0';

    /// A level without an entry has all figures at 0.
    const LevelProgressionData& getLevel(const std::string& level) const;
    LevelProgressionData& getOrAddLevel(const std::string& level);

    /// Keeps the further progress of the two copies, in everything but the current city.
    void mergeIn(const LevelProgressionManagerData& other);
    void reset() override;
    const engine::SignalDispatcher<>& getDataResetSignal() const { return mDataResetSignal; }

    std::map<std::string, std::unique_ptr<LevelProgressionData>> levels;
    std::map<std::string, std::string> highestUnlockedLevels;  ///< By city.
    std::map<std::string, unsigned> zoneGatesUnlocked;         ///< By city.
    std::map<std::string, unsigned> zoneGateRequirements;
    /// By city: a mark for each level from its first, telling of a win with more than three moves left.
    std::map<std::string, std::string> threeRemainingMovesMarks;
    std::string lastCityPlayedName;

protected:
    void registerSerializedMembers() override;

private:
    engine::SignalDispatcher<> mDataResetSignal;
};

}  // namespace game
