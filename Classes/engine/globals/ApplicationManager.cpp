#include "engine/globals/ApplicationManager.h"

#include "engine/globals/Globals.h"
#include "engine/globals/PreferencesManager.h"
#include "engine/globals/TrackManager.h"
#include "engine/globals/adManager/AdManager.h"
#include "engine/globals/bridge/android/AchievementService.h"
#include "engine/globals/bridge/android/BridgeDeviceInfoManager.h"
#include "engine/globals/bridge/android/BridgeTwitterManager.h"
#include "engine/globals/newAuthManager/AuthManager.h"
#include "engine/utilities/Logger.h"
#include "engine/utilities/MapUtilities.h"
#include "engine/utilities/StringUtilities.h"

namespace engine {
namespace {

constexpr int VISIT_PRIORITY = 300;
constexpr int UNKNOWN_AGE = -1;

TrackManager& tracker() { return globals().getTrackManager(); }
BridgeDeviceInfoManager& device() { return globals().getDeviceInfoManager(); }

void logDevice(const char* occasion) {
    tracker().logAssociate(occasion, device().deviceID(), device().devicePlatform(), "", "",
                           device().appVersionWithBuildNumber(), device().OSVersion(), 0);
}

void logSku() {
    tracker().logCount(tracking::SKU, device().appVersionWithBuildNumber(),
                       device().deviceType() + device().OSVersion(), device().devicePlatform(),
                       device().carrierNetwork(), device().internetConnectionSource(), tracking::ONE);
}

void logNetwork(const char* network, bool isLoggedIn) {
    tracker().logCount(tracking::SETTINGS, network, isLoggedIn ? tracking::LOGGED_IN : tracking::LOGGED_OUT,
                       device().deviceStartType());
}

void logPreferences() {
    const std::map<std::string, std::string> reportedNames{{preferences::SOUND_ENABLED, tracking::SOUND_EFFECTS},
                                                           {preferences::MUSIC_ENABLED, tracking::BACKGROUND_MUSIC}};
    for (const auto& [name, isOn] : globals().getPreferencesManager().getAllPreferences()) {
        tracker().logCount(tracking::SETTINGS, valueOr(reportedNames, name, name), isOn ? tracking::ON : tracking::OFF);
    }
}

void logLanguage() {
    std::string language = device().deviceLanguage();
    StringUtilities::convertToLower(language);
    tracker().logCount(tracking::SETTINGS, tracking::LANGUAGE, language);
}

}  // namespace

ApplicationManager::~ApplicationManager() { LOG(Trace) << "ApplicationManager deallocated:" << this; }

void ApplicationManager::setupInitializationPhases(InitializationManagerComponent* component) {
    registerPhase(component, initializationPhases::Main, &ApplicationManager::initialize, device());
}

void ApplicationManager::initialize() {
    logDevice(tracking::DEVICE_LAUNCH);
    completeInitializationForPhase(initializationPhases::Main);
}

void ApplicationManager::becomeActive() {
    logStartup();
    globals().getAdManager().showPrestitialAd();
    mBecomeActiveSignal();
}

void ApplicationManager::becomeInactive() { mBecomeInactiveSignal(); }

void ApplicationManager::becomeBackgrounded() { mBecomeBackgroundedSignal(); }

void ApplicationManager::logStartup() {
    tracker().logVisit(VISIT_PRIORITY);
    if (device().countryCodeHasBeenFetched()) {
        logDemographic();
    } else {
        device().getCountryCodeFetchFinishedSignal().connectOnce<&ApplicationManager::delayedLogDemographic>(this);
    }
    logDevice(tracking::DEVICE_START);
    logSku();
    logNetwork(tracking::FACEBOOK, globals().getAuthManager().isFBAuthenticated());
    logNetwork(tracking::TWITTER, globals().getTwitterManager().hasSession());
    logNetwork(tracking::GOOGLEPLUS, globals().getAchievementService().isAuthenticatedForAchievements());
    logPreferences();
    logLanguage();
}

void ApplicationManager::logDemographic() {
    tracker().logDemographic("", "", UNKNOWN_AGE, globals().getAuthManager().getCurrentUserFBName(), "", "", "",
                             device().countryCode(), VISIT_PRIORITY);
}

void ApplicationManager::delayedLogDemographic(bool) {
    device().getCountryCodeFetchFinishedSignal().disconnect<&ApplicationManager::delayedLogDemographic>(this);
    logDemographic();
}

}  // namespace engine
