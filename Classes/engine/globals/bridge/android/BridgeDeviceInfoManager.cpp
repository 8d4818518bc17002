/*
 * Answers questions about the device through static Java methods, in two ways. Flags, numbers, the
 * connection source and the language are asked of Java at each call. The identifying texts, such
 * as versions and ids, go through one cache that threads share under a mutex.
 */
#include "engine/globals/bridge/android/BridgeDeviceInfoManager.h"

#include "engine/globals/bridge/android/JavaManager.h"

namespace engine {
namespace {

constexpr JavaManager JAVA("com/mervo/brevark/jni/managers/DeviceInfoManager");

}  // namespace

bool BridgeDeviceInfoManager::isOnline() const { return JAVA.callStatic<bool>("bridgeIsOnline"); }

bool BridgeDeviceInfoManager::isTablet() const { return JAVA.callStatic<bool>("bridgeIsTablet"); }

bool BridgeDeviceInfoManager::isApplicationActive() const { return JAVA.callStatic<bool>("isApplicationActive"); }

std::string BridgeDeviceInfoManager::internetConnectionSource() const {
    return JAVA.callStatic<std::string>("bridgeGetInternetConnectionSource");
}

std::string BridgeDeviceInfoManager::deviceLanguage() const {
    return JAVA.callStatic<std::string>("bridgeDeviceLanguage");
}

int BridgeDeviceInfoManager::pushNotificationTransport() const {
    return JAVA.callStatic<int>("getPushNotificationTransport");
}

int BridgeDeviceInfoManager::installationSource() const { return JAVA.callStatic<int>("getInstallationSource"); }

std::string BridgeDeviceInfoManager::clientID() const { return cachedText("bridgeGetClientID"); }

std::string BridgeDeviceInfoManager::OSVersion() const { return cachedText("getOSVersion"); }

std::string BridgeDeviceInfoManager::devicePlatform() const { return cachedText("getDevicePlatform"); }

std::string BridgeDeviceInfoManager::carrierNetwork() const { return cachedText("bridgeGetCarrierNetwork"); }

std::string BridgeDeviceInfoManager::deviceID() const { return cachedText("bridgeGetDeviceID"); }

std::string BridgeDeviceInfoManager::advertisingID() const { return cachedText("bridgeGetAdvertisingID"); }

std::string BridgeDeviceInfoManager::appVersion() const { return cachedText("bridgeGetAppVersion"); }

std::string BridgeDeviceInfoManager::appVersionWithBuildNumber() const {
    return cachedText("bridgeGetAppVersionWithBuildNumber");
}

std::string BridgeDeviceInfoManager::cachedText(const char* method) const {
    // Held during the Java call as well, so two threads that want the same text do not both fetch
    // it; a slow call also delays requests for other cached texts.
    const std::lock_guard lock(mCacheMutex);
    // The map keeps only a view of the name, so `method` must outlive this object; the callers
    // pass string literals. A first request creates an empty entry.
    std::string& text = mCachedTexts[method];
    // Empty means not known yet: an empty answer is returned, but the next request asks Java
    // again.
    if (text.empty()) text = JAVA.callStatic<std::string>(method);
    return text;
}

}  // namespace engine
