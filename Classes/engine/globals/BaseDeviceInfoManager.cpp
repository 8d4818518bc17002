#include "engine/globals/BaseDeviceInfoManager.h"

#include "engine/globals/Globals.h"
#include "engine/globals/SessionStatsManager.h"
#include "engine/globals/TrackingVocabulary.h"
#include "engine/globals/globalValueRegistry/GlobalValueRegistry.h"
#include "engine/utilities/JsonUtilities.h"
#include "engine/utilities/Logger.h"
#include "engine/utilities/StringUtilities.h"
#include "engine/utilities/UIUtilities.h"
#include "qpx/net/Location.h"

namespace engine {
namespace {

constexpr char APP_VERSION_KEY[] = "DeviceInfoManager::appVersion";
constexpr char APP_VERSION_WITH_BUILD_NUMBER_KEY[] = "DeviceInfoManager::appVersionWithBuildNumber";
constexpr double BYTES_PER_MEGABYTE = 1024.0 * 1024.0;

bool isTextOrAbsent(const Json::Value& value) { return value.isString() || value.isNull(); }

}  // namespace

BaseDeviceInfoManager::~BaseDeviceInfoManager() {
    if (!Globals::isDestructing() && isFullyInitialized()) {
        globals().getGlobalValueRegistry().unregisterValue(APP_VERSION_KEY);
        globals().getGlobalValueRegistry().unregisterValue(APP_VERSION_WITH_BUILD_NUMBER_KEY);
    }
    LOG(Trace) << "BaseDeviceInfoManager deallocated:" << this;
}

void BaseDeviceInfoManager::setupInitializationPhases(InitializationManagerComponent* component) {
    registerPhase(component, initializationPhases::Main, &BaseDeviceInfoManager::initialize);
}

void BaseDeviceInfoManager::initialize() {
    GlobalValueRegistry& values = globals().getGlobalValueRegistry();
    values.registerValue<std::string>(APP_VERSION_KEY, [this] { return appVersion(); });
    values.registerValue<std::string>(APP_VERSION_WITH_BUILD_NUMBER_KEY,
                                      [this] { return appVersionWithBuildNumber(); });
    findIP();
    completeInitializationForPhase(initializationPhases::Main);
}

void BaseDeviceInfoManager::findIP() {
    QPX::Net::Location().getIp("", UIUtilities::onUiThread(this, &BaseDeviceInfoManager::findIPCallback));
}

void BaseDeviceInfoManager::findIPCallback(const QPX::Net::Response& response) {
    const auto answer = response.succeeded() ? JsonUtilities::parseObject(response.body) : std::nullopt;
    if (!answer) return countryCodeFetchFinished(false);

    const Json::Value& ip = (*answer)["ip"];
    const Json::Value& country = (*answer)["countryCode"];
    if (!isTextOrAbsent(ip) || !isTextOrAbsent(country)) return countryCodeFetchFinished(false);

    if (ip.isString()) mIpAddress = ip.asString();
    if (country.isString()) {
        mCountryCode = country.asString();
        StringUtilities::convertToUpper(mCountryCode);
    }
    countryCodeFetchFinished(true);
}

void BaseDeviceInfoManager::countryCodeFetchFinished(bool succeeded) {
    mCountryCodeHasBeenFetched = true;
    mCountryCodeFetchFinishedSignal(succeeded);
}

std::string BaseDeviceInfoManager::deviceStartType() const {
    return globals().getSessionStatsManager().isThisSessionColdStart() ? tracking::COLD_START : tracking::WARM_START;
}

double BaseDeviceInfoManager::getUsedMemoryInMegaBytes() const { return getUsedMemoryInBytes() / BYTES_PER_MEGABYTE; }

void BaseDeviceInfoManager::update(float) {
    mPeakUsedMegaBytes = std::max(mPeakUsedMegaBytes, getUsedMemoryInMegaBytes());
}

}  // namespace engine
