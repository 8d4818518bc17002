/*
 * Collects events in a queue and posts them to the server as one JSON batch. The timer, the return
 * of the network, the application going inactive and a full queue all lead to `logMultiToServer`,
 * which empties the queue into a request. The batch travels with the answer callback, so a failed
 * one is queued again. A copy in storage, written when the application goes inactive and read at
 * initialization, carries events over a restart. The mutex guards the queue alone.
 */
#include "engine/globals/TrackManager.h"

#include "engine/globals/ApplicationManager.h"
#include "engine/globals/CacheManager/CacheManager.h"
#include "engine/globals/CacheManager/Caches/NetClientCache.h"
#include "engine/globals/Globals.h"
#include "engine/globals/bridge/android/BridgeDeviceInfoManager.h"
#include "engine/globals/bridge/android/CrittercismManager.h"
#include "engine/globals/bridge/android/Storage.h"
#include "engine/globals/newAuthManager/AuthManager.h"
#include "engine/utilities/JsonUtilities.h"
#include "engine/utilities/Logger.h"
#include "engine/utilities/TimeUtilities.h"
#include "engine/utilities/UIUtilities.h"
#include "qpx/net/Client.h"
#include "stage/core/Settings.h"
#include "stage/scene/Director.h"

namespace engine {
namespace {

constexpr char TIMER_KEY[] = "TrackManager";
constexpr float SEND_INTERVAL_SECONDS = 120.0f;
constexpr float FIRST_SEND_DELAY_SECONDS = 30.0f;

/// A queue of this length is sent without waiting for the timer.
constexpr std::size_t FULL_QUEUE_LENGTH = 500;
constexpr std::size_t MAX_STORED_EVENTS = 1000;

// An event whose priority is missing or not an integer ranks as 0.
int priorityOf(const Json::Value& event) {
    const Json::Value& priority = event["priority"];
    return priority.isInt() ? priority.asInt() : 0;
}

}  // namespace

// The scheduled lambda holds a plain `this`, so it must not outlive the object.
TrackManager::~TrackManager() { stage::Director::getInstance().getScheduler().unschedule(this, TIMER_KEY); }

void TrackManager::setupInitializationPhases(InitializationManagerComponent* component) {
    registerPhase(component, initializationPhases::Main, &TrackManager::initialize, globals().getDeviceInfoManager(),
                  globals().getApplicationManager(), globals().getStorage());
}

void TrackManager::initialize() {
    globals()
        .getDeviceInfoManager()
        .getNetworkConnectionStatusChangedSignal()
        .connect<&TrackManager::onNetworkConnectionStatusChanged>(this);
    globals()
        .getApplicationManager()
        .getApplicationBecomeInactiveSignal()
        .connect<&TrackManager::onApplicationBecomeInactive>(this);
    loadPending();
    stage::Director::getInstance().getScheduler().schedule(
        this, TIMER_KEY, [this](float) { onTimer(); }, SEND_INTERVAL_SECONDS, FIRST_SEND_DELAY_SECONDS);
    completeInitializationForPhase(initializationPhases::Main);
}

void TrackManager::onTimer() {
    LOG(Info) << "TrackManager timer fired, going to flush stats";
    logMultiToServer();
}

void TrackManager::onNetworkConnectionStatusChanged(bool isOnline) {
    if (!isOnline) return;
    LOG(Info) << "TrackManager - network is online, flushing the cache";
    logMultiToServer();
}

void TrackManager::onApplicationBecomeInactive() {
    LOG(Info) << "TrackManager - application is inactive, saving cache";
    // Saving comes first because sending empties the queue: the other way round, an empty list
    // could be stored.
    savePending();
    logMultiToServer();
}

void TrackManager::logMultiToLocal(Json::Value& event) {
    event["clientDeviceTs"] = Json::Int64{TimeUtilities::getCurrentTime()};
    {
        // The lock ends with this block, because `logMultiToServer` takes the same mutex again in
        // `takeBatch` and would block itself.
        const std::lock_guard lock(mQueueMutex);
        mQueue.push_back(event);
        // With 499 events queued the call returns here; the 500th goes on to send. While sending
        // is not possible, each further event tries again.
        if (mQueue.size() < FULL_QUEUE_LENGTH) return;
    }
    if (UIUtilities::isOstraThread()) {
        logMultiToServer();
    } else {
        UIUtilities::runOnUiThread(this, [this] { logMultiToServer(); });
    }
}

std::vector<Json::Value> TrackManager::getPendingEvents() const {
    const std::lock_guard lock(mQueueMutex);
    return mQueue;
}

void TrackManager::logMultiToServer() {
    auto* client = globals().getCacheManager().getCache<NetClientCache>().get<QPX::Net::Client>(
        NetClientCache::AuthorizationType::SessionToken);
    // These conditions are checked before `takeBatch`, so events that cannot go out now stay in
    // the queue.
    if (!client || !globals().getDeviceInfoManager().isOnline()) return;
    if (!globals().getAuthManager().isAuthenticationComplete()) return;

    Json::Value batch = takeBatch();
    if (batch.empty()) return;

    const std::string note = "TrackManager::logMultiToServer about to send num entries=" + std::to_string(batch.size());
    CrittercismManager::leaveBreadcrumb(note);
    LOG(Trace) << note;

    // The body must be written before `batch` is moved into the callback below.
    const std::string body = JsonUtilities::write(envelopeOf(batch));
    client->setBaseUrl(stage::Settings::get("restUrl"));
    auto request =
        client->createRequest(QPX::Net::HttpMethod::POST, "/track/logMulti",
                              UIUtilities::onUiThread(this, &TrackManager::onBatchAnswered, std::move(batch)));
    request.setHeader("Content-type", "application/json");
    request.setHttpBody(body);
    client->submitRequest(request);
}

Json::Value TrackManager::envelopeOf(const Json::Value& batch) {
    Json::Value envelope;
    envelope["clientId"] = globals().getDeviceInfoManager().clientID();
    envelope["overrideAppId"] = stage::Settings::get("appId");
    envelope["overrideSnid"] = AuthManager::FACEBOOK_QID_NETWORK_ID;
    envelope["qid"] = globals().getAuthManager().getCurrentUserPlayerID();
    envelope["primarySn"] = AuthManager::ANONYMOUS_NETWORK_ID;
    envelope["primaryQid"] = globals().getAuthManager().getCurrentUserPrimaryQID();
    envelope["data"] = batch;
    return envelope;
}

void TrackManager::onBatchAnswered(const Json::Value& batch, const QPX::Net::Response& response) {
    LOG(Info) << "TrackManager logMultiToServer response statusCode=" << response.status << ", data=" << response.body;
    // The stored copy may hold these same events, and would bring them back at the next start if
    // it stayed.
    if (AuthManager::checkStatusCode(response.status)) {
        globals().getStorage().remove(PENDING_CACHE_KEY);
        return;
    }
    LOG(Error) << "TrackManager::logMultiToServer failed num=" << batch.size() << ", statusCode=" << response.status
               << ", data=" << response.body;
    // The failed events go behind those logged in the meantime.
    enqueueAll(batch);
}

Json::Value TrackManager::takeBatch() {
    const std::lock_guard lock(mQueueMutex);
    // Typed as an array from the start, so that an empty queue gives an empty list. Filling and
    // clearing share one lock, so an event logged meanwhile waits for the next batch.
    Json::Value batch(Json::arrayValue);
    for (Json::Value& event : mQueue) batch.append(std::move(event));
    mQueue.clear();
    return batch;
}

std::size_t TrackManager::enqueueAll(const Json::Value& events) {
    const std::lock_guard lock(mQueueMutex);
    // Entries that are not objects are dropped, since `priorityOf` reads a member by name.
    std::copy_if(events.begin(), events.end(), std::back_inserter(mQueue), std::mem_fn(&Json::Value::isObject));
    return mQueue.size();
}

void TrackManager::savePending() {
    Json::Value stored(Json::arrayValue);
    {
        const std::lock_guard lock(mQueueMutex);
        // Sorts the queue itself, highest priority first, with equal ones in their old order. Of
        // 1200 events the first 1000 are stored; the other 200 stay in memory only.
        std::ranges::stable_sort(mQueue, std::greater(), priorityOf);
        for (std::size_t i = 0; i < std::min(mQueue.size(), MAX_STORED_EVENTS); ++i) stored.append(mQueue[i]);
    }
    globals().getStorage().store(PENDING_CACHE_KEY, JsonUtilities::write(stored), Storage::EXPIRES_AT_ONCE);
}

void TrackManager::loadPending() {
    const auto stored = JsonUtilities::parse(globals().getStorage().getString(PENDING_CACHE_KEY));
    // Text that does not hold an array leaves the queue as it is. Loading does not remove the
    // stored copy; it stays until a batch succeeds or the next save replaces it.
    if (!stored || !stored->isArray()) return;

    const std::size_t queueLength = enqueueAll(*stored);
    LOG(Trace) << "TrackManager loaded " << stored->size() << " entries from cache, new cache size=" << queueLength;
}

}  // namespace engine
