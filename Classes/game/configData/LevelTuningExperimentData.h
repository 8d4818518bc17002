#pragma once

#include <set>
#include <string>

#include "engine/serialization/Serialized.h"

namespace game {

/// An experiment's change to the starting moves of a range of levels.
class LevelTuningExperimentData : public engine::Serialized {
public:
    static constexpr char CONFIG_KEY[] = "experiments/levelTuning";

    bool isLevelImpactedByExperiment(const std::string& levelName) const;
    /// Always differs from `moves`: a change that rounds to nothing is one move, and upwards for a modifier of 0.
    int getAdjustedStartingMoves(int moves) const;

    unsigned getMinLevelNumber() const { return mMinLevelNumber; }
    unsigned getMaxLevelNumber() const { return mMaxLevelNumber; }
    /// A fraction: 0.1 is ten per cent more.
    float getMovesModifierPercentage() const { return mMovesModifierPercentage; }

protected:
    void registerSerializedMembers() override;

private:
    unsigned mMinLevelNumber = 0;
    unsigned mMaxLevelNumber = 0;
    std::set<std::string> mIncludedGameModes;
    float mMovesModifierPercentage = 0.0f;
};

}  // namespace game
