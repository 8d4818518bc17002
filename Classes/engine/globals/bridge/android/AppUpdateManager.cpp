/*
 * Decides whether the player has to update, by comparing the installed version code, which Java
 * supplies, with the limits in the app update config record. The minimum version is also published
 * as a global value, and the store is opened through Java.
 */
#include "engine/globals/bridge/android/AppUpdateManager.h"

#include "engine/globals/Config.h"
#include "engine/globals/Globals.h"
#include "engine/globals/bridge/android/BridgeDeviceInfoManager.h"
#include "engine/globals/bridge/android/JavaManager.h"
#include "game/configData/AppUpdateData.h"

namespace engine {
namespace {

constexpr JavaManager JAVA("com.mervo.brevark.jni.managers.AppUpdateManager", JavaManager::MissingText::StaticBare);
constexpr char MINIMUM_VERSION_KEY[] = "AppUpdateManager::getMinimumAppVersion";

/// A text that is not a number counts as 0.
int versionCodeOf(const std::string& text) { return std::atoi(text.c_str()); }

}  // namespace

void AppUpdateManager::setupInitializationPhases(InitializationManagerComponent* component) {
    registerPhase(component, initializationPhases::Main, &AppUpdateManager::initialize,
                  globals().getDeviceInfoManager());
}

void AppUpdateManager::initialize() {
    // Registered as a function, so the minimum is looked up in the config record at each call.
    mGlobalValues.addText(MINIMUM_VERSION_KEY, [this] { return getMinimumAppVersion(); });
    getAppUpdateData();  // Loads the record behind the loading screen.
    completeInitializationForPhase(initializationPhases::Main);
}

bool AppUpdateManager::doesAppRequireForceUpdate() const {
    const int installed = JAVA.callStatic<int>("getVersionCode");
    // With a minimum of "120", version 119 must update and 120 need not, unless the record lists
    // "120" among the forced versions. Those entries are texts as well, and each is turned into a
    // number before it is compared.
    return installed < versionCodeOf(getMinimumAppVersion()) ||
           std::ranges::count(getAppUpdateData().getForceVersions(DEVICE_TYPE), installed, versionCodeOf) > 0;
}

std::string AppUpdateManager::getMinimumAppVersion() const { return getAppUpdateData().getMinVersion(DEVICE_TYPE); }

const game::AppUpdateData& AppUpdateManager::getAppUpdateData() const {
    return config<game::AppUpdateData>("appUpdateData");
}

void AppUpdateManager::openAppStore() { JAVA.callStatic("openAppStore"); }

}  // namespace engine
