/*
 * Registers the reference to the gate under the key "ZoneGate", so that serialized parameters can
 * fill it.
 */
#include "game/mapState/ZoneGateDialogParameters.h"

namespace game {

REGISTER_SERIALIZED_TYPE(ZoneGateDialogParameters);

void ZoneGateDialogParameters::registerSerializedMembers() {
    registerMember<&ZoneGateDialogParameters::mZoneGate>("ZoneGate");
}

}  // namespace game
