/*
 * Keeps the difference between a web server's clock and the device's, and adds it to the device's
 * time on request. Refreshes are started by a timer, by a login, by a change of connection and by
 * a caller that finds the last reading too old. A refresh sends at most one request at a time, and
 * its answer, handled on the UI thread, replaces the reading.
 */
#include "engine/globals/ServerTimeManager.h"

#include "engine/globals/CacheManager/CacheManager.h"
#include "engine/globals/CacheManager/Caches/NetClientCache.h"
#include "engine/globals/Globals.h"
#include "engine/globals/bridge/android/BridgeDeviceInfoManager.h"
#include "engine/globals/newAuthManager/AuthManager.h"
#include "engine/utilities/Logger.h"
#include "engine/utilities/TimeUtilities.h"
#include "engine/utilities/UIUtilities.h"
#include "qpx/net/Client.h"
#include "stage/core/Settings.h"
#include "stage/scene/Director.h"

namespace engine {
namespace {

/// The setting that holds the time server's address.
constexpr char TIME_SERVER_URL[] = "timeUrl";
constexpr char DATE_HEADER[] = "Date";
constexpr char DATE_FORMAT[] = "%a, %d %b %Y %H:%M:%S GMT";

constexpr float REFRESH_INTERVAL_SECONDS = 600.0f;
// Three refresh intervals long, so two refreshes in a row may bring nothing before the reading is
// too old.
constexpr std::int64_t TRUSTED_FOR_SECONDS = 1800;

bool hasSession() {
    return globals().getCacheManager().getCache<NetClientCache>().get<QPX::Net::Client>(
               NetClientCache::AuthorizationType::SessionToken) != nullptr;
}

}  // namespace

// The scheduled callback holds a plain pointer to this object, so it must not outlast it.
ServerTimeManager::~ServerTimeManager() { stage::Director::getInstance().getScheduler().unscheduleAll(this); }

void ServerTimeManager::setupInitializationPhases(InitializationManagerComponent* component) {
    registerPhase(component, initializationPhases::LoadLocalBlob, &ServerTimeManager::initialize,
                  globals().getDeviceInfoManager());
}

void ServerTimeManager::initialize() {
    // The first refresh finds no session yet, and the daily gift needs the time by the first screen.
    AuthManager::getLoginSignal().connect<&ServerTimeManager::refreshServerTime>(this);
    globals()
        .getDeviceInfoManager()
        .getNetworkConnectionStatusChangedSignal()
        .connect<&ServerTimeManager::refreshServerTime>(this);
    refreshServerTime();
    stage::Director::getInstance().getScheduler().schedule(
        this, "ServerTimeManager", std::bind_front(&ServerTimeManager::update, this), REFRESH_INTERVAL_SECONDS);
    completeInitializationForPhase(initializationPhases::LoadLocalBlob);
}

void ServerTimeManager::update(float) { refreshServerTime(); }

std::int64_t ServerTimeManager::getOffsetSeconds() const {
    return mLastReading ? mLastReading->serverTime - mLastReading->deviceTime : 0;
}

std::int64_t ServerTimeManager::getServerTime() const { return TimeUtilities::getCurrentTime() + getOffsetSeconds(); }

bool ServerTimeManager::isServerTimeAvailable() {
    // Say the server read 1060 when the device read 1000. At device time 2800 the server time is
    // 2860, which 1060 + 1800 just reaches; a second later the reading has expired.
    if (mLastReading && mLastReading->serverTime + TRUSTED_FOR_SECONDS >= getServerTime()) return true;
    refreshServerTime();
    return false;
}

void ServerTimeManager::refreshServerTime() {
    if (!globals().getDeviceInfoManager().isOnline() || mIsRequestInFlight) return;
    // Checked before the flag is set: after an early return no answer would come to clear it, and
    // later refreshes would all be turned away.
    if (!hasSession()) return;
    mIsRequestInFlight = true;

    // The shared client carries the player's token, which a public server must never see.
    QPX::Net::Client client(stage::Settings::get(TIME_SERVER_URL));
    client.submitRequest(client.createRequest(QPX::Net::HttpMethod::GET, "",
                                              UIUtilities::onUiThread(this, &ServerTimeManager::onAnswer)));
}

void ServerTimeManager::onAnswer(const QPX::Net::Response& response) {
    // Cleared first, so that an answer without a usable date still lets the next request out.
    mIsRequestInFlight = false;
    const auto date = response.headers.find(DATE_HEADER);
    if (date == response.headers.end()) return;

    const std::int64_t serverTime = TimeUtilities::getTimeInGMT(date->second, DATE_FORMAT);
    if (serverTime > 0) recalculateOffset(serverTime);
}

void ServerTimeManager::recalculateOffset(std::int64_t serverTime) {
    mLastReading = Reading{serverTime, TimeUtilities::getCurrentTime()};
    LOG(Trace) << "Server time recalculated, now " << getOffsetSeconds() << " behind server";
}

}  // namespace engine
