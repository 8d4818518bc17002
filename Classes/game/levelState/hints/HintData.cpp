/*
 * Binds the hint settings to the names used in the configuration; until loaded, the times are 10,
 * 5 and 0 seconds.
 */
#include "game/levelState/hints/HintData.h"

namespace game {

REGISTER_SERIALIZED_TYPE(HintData);

void HintData::registerSerializedMembers() {
    registerMember<&HintData::mWordLengthSelectionOrder>("WordLengthSelectionOrder");
    registerMember<&HintData::mTimeUntilHint>("TimeUntilHint");
    registerMember<&HintData::mTimeBetweenHintAnimations>("TimeBetweenHintAnimations");
    registerMember<&HintData::mTimeBetweenTileAnimations>("TimeBetweenTileAnimations");
}

}  // namespace game
