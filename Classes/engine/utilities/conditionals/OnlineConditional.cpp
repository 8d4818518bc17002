/*
 * Asks the device info manager at each check, so a result may differ from the one before.
 */
#include "engine/utilities/conditionals/OnlineConditional.h"

#include "engine/globals/Globals.h"
#include "engine/globals/bridge/android/BridgeDeviceInfoManager.h"

namespace engine {

REGISTER_SERIALIZED_TYPE(OnlineConditional);

bool OnlineConditional::checkCondition() { return globals().getDeviceInfoManager().isOnline(); }

}  // namespace engine
