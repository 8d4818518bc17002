/*
 * Binds the per-record tweet counts to the key they are stored under.
 */
#include "engine/globals/twitterManager/TwitterManagerData.h"

namespace engine {

REGISTER_SERIALIZED_TYPE(TwitterManagerData);

void TwitterManagerData::registerSerializedMembers() { registerMember<&TwitterManagerData::mIndexMap>("IndexMap"); }

}  // namespace engine
