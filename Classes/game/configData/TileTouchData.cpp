/*
 * Registers the touch areas and the two-letter delay of the letter tiles. The areas are shared
 * pointers to the IBounds interface, so each may have its own kind of shape; they start as null
 * and the getters return them unchecked.
 */
#include "game/configData/TileTouchData.h"

namespace game {

REGISTER_SERIALIZED_TYPE(TileTouchData);

void TileTouchData::registerSerializedMembers() {
    registerMember<&TileTouchData::mFirstTouchBounds>("FirstTouchBounds");
    registerMember<&TileTouchData::mUnselectedBounds>("UnselectedBounds");
    registerMember<&TileTouchData::mSelectedBounds>("SelectedBounds");
    registerMember<&TileTouchData::mDiagonalAdjacentBounds>("DiagonalAdjacentBounds");
    registerMember<&TileTouchData::mTunnellingBounds>("TunnellingBounds");
    registerMember<&TileTouchData::mTwoLetterWordValidAfterTileDeselectDelay>(
        "TwoLetterWordValidAfterTileDeselectDelay");
}

}  // namespace game
