#pragma once

#include <string>
#include <vector>

#include "engine/serialization/Serialized.h"

namespace game {

/// What each letter is worth.
class TileScoreData : public engine::Serialized {
public:
    static constexpr char CONFIG_KEY[] = "gameboard/tileScoreData";

    /// A letter that no group lists is worth as much as the first group's.
    int getScoreForLetter(char letter) const;
    int getScoreForNumberOfBonusTiles(unsigned count) const { return mBonusTileScoreList.at(count); }

protected:
    void registerSerializedMembers() override;

private:
    std::vector<std::string> mLetterScoreGrouping;
    std::vector<int> mTileScoreValues;  ///< One for each group.
    std::vector<int> mBonusTileScoreList;
};

}  // namespace game
