/*
 * Answers which minimum version and which forced versions apply to a kind of device. Both getters
 * hand their three members to one chooser, so the mapping from device to value is written only
 * once.
 */
#include "game/configData/AppUpdateData.h"

#include "engine/utilities/Logger.h"

namespace game {
namespace {

// Returns one of its own arguments by reference. Callers must pass objects that outlive the
// result, as the members here do; a temporary would leave it dangling.
template <typename T>
const T& chooseFor(AppUpdateData::DeviceType deviceType, const T& iPhone, const T& iPad, const T& android) {
    using DeviceType = AppUpdateData::DeviceType;
    if (deviceType == DeviceType::iPhone) return iPhone;
    if (deviceType == DeviceType::iPad) return iPad;
    // Android is the case that remains, so a device type added to the enum fails here until it
    // gets a branch above.
    ENGINE_ASSERT(deviceType == DeviceType::Android, "Device type is invalid");
    return android;
}

}  // namespace

REGISTER_SERIALIZED_TYPE(AppUpdateData);

void AppUpdateData::registerSerializedMembers() {
    registerMember<&AppUpdateData::mIPhoneMinVersion>("iPhoneMinVersion");
    registerMember<&AppUpdateData::mIPadMinVersion>("iPadMinVersion");
    registerMember<&AppUpdateData::mAndroidMinVersion>("AndroidMinVersion");
    registerMember<&AppUpdateData::mIPhoneForceVersions>("iPhoneForceVersions");
    registerMember<&AppUpdateData::mIPadForceVersions>("iPadForceVersions");
    registerMember<&AppUpdateData::mAndroidForceVersions>("AndroidForceVersions");
}

const std::string& AppUpdateData::getMinVersion(DeviceType deviceType) const {
    return chooseFor(deviceType, mIPhoneMinVersion, mIPadMinVersion, mAndroidMinVersion);
}

const AppUpdateData::Versions& AppUpdateData::getForceVersions(DeviceType deviceType) const {
    return chooseFor(deviceType, mIPhoneForceVersions, mIPadForceVersions, mAndroidForceVersions);
}

}  // namespace game
