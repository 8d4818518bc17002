/*
 * Makes the pop location available to serialization under the name "PopLocation".
 */
#include "game/purchases/StarterPackStateParameters.h"

namespace game {

REGISTER_SERIALIZED_TYPE(StarterPackStateParameters);

void StarterPackStateParameters::registerSerializedMembers() {
    registerMember<&StarterPackStateParameters::mPopLocation>("PopLocation");
}

}  // namespace game
