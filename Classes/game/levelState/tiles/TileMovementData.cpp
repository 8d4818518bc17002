/*
 * Ties the pacing values to their keys in the config record, so a key renamed here must be renamed
 * in the record too; the defaults stand in the class.
 */
#include "game/levelState/tiles/TileMovementData.h"

namespace game {

REGISTER_SERIALIZED_TYPE(TileMovementData);

void TileMovementData::registerSerializedMembers() {
    registerMember<&TileMovementData::mFallStepDuration>("FallStepDuration");
    registerMember<&TileMovementData::mCascadeDelayDuration>("CascadeDelayDuration");
    registerMember<&TileMovementData::mTileFallStartDelay>("TileFallStartDelay");
    registerMember<&TileMovementData::mTileFallInterval>("TileFallInterval");
    registerMember<&TileMovementData::mTileFallColumnSpacing>("TileFallColumnSpacing");
    registerMember<&TileMovementData::mClearDelay>("ClearDelay");
}

}  // namespace game
