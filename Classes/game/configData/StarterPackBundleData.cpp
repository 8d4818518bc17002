/*
 * Registers the package's id, which StarterPackSpawnData::isEligible checks before its other
 * conditions.
 */
#include "game/configData/StarterPackBundleData.h"

namespace game {

REGISTER_SERIALIZED_TYPE(StarterPackBundleData);

void StarterPackBundleData::registerSerializedMembers() { registerMember<&StarterPackBundleData::mVaspId>("VaspId"); }

}  // namespace game
