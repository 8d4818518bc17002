#pragma once

#include <string>
#include <vector>

#include "engine/globals/bridge/android/AppUpdateManager.h"
#include "engine/serialization/Serialized.h"

namespace game {

/// For each kind of device: the lowest version that may be played, and later ones that must update all the same.
class AppUpdateData : public engine::Serialized {
public:
    using DeviceType = engine::AppUpdateManager::DeviceType;
    using Versions = std::vector<std::string>;

    const std::string& getMinVersion(DeviceType deviceType) const;
    const Versions& getForceVersions(DeviceType deviceType) const;

protected:
    void registerSerializedMembers() override;

private:
    std::string mIPhoneMinVersion = "0.0";
    std::string mIPadMinVersion = "0.0";
    std::string mAndroidMinVersion = "0.0";
    Versions mIPhoneForceVersions;
    Versions mIPadForceVersions;
    Versions mAndroidForceVersions;
};

}  // namespace game
