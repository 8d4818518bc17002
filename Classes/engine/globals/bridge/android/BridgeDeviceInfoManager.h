#pragma once

#include <map>
#include <mutex>
#include <string_view>

#include "engine/globals/BaseDeviceInfoManager.h"

namespace engine {

/// Asks the Java side for the device's facts. Any thread may ask for these.
class BridgeDeviceInfoManager : public BaseDeviceInfoManager {
public:
    /// Answers of `installationSource`.
    static constexpr int GOOGLE_PLAY_STORE = 0;
    static constexpr int AMAZON_APP_STORE = 1;
    /// The answer of `pushNotificationTransport` for Amazon's messaging.
    static constexpr int ADM_TRANSPORT = 1;

    bool isOnline() const override;
    bool isTablet() const override;
    bool isApplicationActive() const override;
    std::string clientID() const override;
    std::string OSVersion() const override;
    std::string deviceType() const override { return "android"; }
    std::string devicePlatform() const override;
    std::string carrierNetwork() const override;
    std::string internetConnectionSource() const override;
    std::string deviceID() const override;
    std::string advertisingID() const override;
    std::string appVersion() const override;
    std::string appVersionLong() const override { return appVersion(); }
    std::string appVersionWithBuildNumber() const override;
    std::string deviceLanguage() const override;
    /// The platform gives no such figure.
    double getUsedMemoryInBytes() const override { return 0.0; }

    int pushNotificationTransport() const;
    int installationSource() const;

private:
    /// Calls the Java method until it has once given a text that is not empty.
    std::string cachedText(const char* method) const;

    mutable std::mutex mCacheMutex;
    mutable std::map<std::string_view, std::string> mCachedTexts;  ///< By Java method.
};

}  // namespace engine
