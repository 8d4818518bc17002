/*
 * Registers both ends of an inclusive range; while both are at their initial -1, no count of 0 or
 * more lies within it.
 */
#include "game/configData/StarterPackLevelGateData.h"

namespace game {

REGISTER_SERIALIZED_TYPE(StarterPackLevelGateData);

void StarterPackLevelGateData::registerSerializedMembers() {
    registerMember<&StarterPackLevelGateData::mMinLevelCompletedGate>("MinLevelCompletedGate");
    registerMember<&StarterPackLevelGateData::mMaxLevelCompletedGate>("MaxLevelCompletedGate");
}

}  // namespace game
