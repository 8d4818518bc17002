/*
 * Writes the application's version with its build number into the owner's label, once at
 * initialization; the owner must have a LabelComponent, as requireComponent demands.
 */
#include "engine/components/ui/VersionLabelComponent.h"

#include "engine/components/rendering/LabelComponent.h"
#include "engine/globals/Globals.h"
#include "engine/globals/bridge/android/BridgeDeviceInfoManager.h"

namespace engine {

REGISTER_SERIALIZED_TYPE(VersionLabelComponent);

void VersionLabelComponent::onInitialize() {
    auto& label = getOwner()->requireComponent<LabelComponent>("Owner must have Label Component");
    label.setString("Version: " + globals().getDeviceInfoManager().appVersionWithBuildNumber(), true);
}

}  // namespace engine
