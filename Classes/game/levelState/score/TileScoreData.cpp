/*
 * Looks up letter and bonus tile scores in lists loaded from serialized data.
 */
#include "game/levelState/score/TileScoreData.h"

#include <algorithm>

namespace game {

REGISTER_SERIALIZED_TYPE(TileScoreData);

void TileScoreData::registerSerializedMembers() {
    registerMember<&TileScoreData::mLetterScoreGrouping>("LetterScoreGrouping");
    registerMember<&TileScoreData::mTileScoreValues>("TileScoreValues");
    registerMember<&TileScoreData::mBonusTileScoreList>("BonusTileScoreList");
}

int TileScoreData::getScoreForLetter(char letter) const {
    const auto holdsLetter = [letter](const std::string& group) { return group.find(letter) != std::string::npos; };
    // The group's position picks the value: with groups "AE" and "BC" and values 1 and 3, 'C' is
    // in group 1 and scores 3. Case matters.
    const auto group = std::ranges::find_if(mLetterScoreGrouping, holdsLetter);
    return mTileScoreValues.at(group == mLetterScoreGrouping.end() ? 0 : group - mLetterScoreGrouping.begin());
}

}  // namespace game
