/*
 * Keeps a queue of local notifications, shifts their times until they fit the throttle, and hands
 * them to the device; it also sets up and uses push messaging. Callers queue notifications and
 * then flush, which empties the device's schedule and builds it again from the queue. Push setup
 * can be tried from several places, namely startup, either login and the permission request, and
 * goes ahead only when authentication is complete and the permission flag is set. Sending and
 * subscribing stay shut until onPushInitialized has run.
 */
#include "engine/globals/notificationManager/NotificationManager.h"

#include <algorithm>

#include "engine/globals/ApplicationManager.h"
#include "engine/globals/Config.h"
#include "engine/globals/ExperimentManager.h"
#include "engine/globals/Globals.h"
#include "engine/globals/InitializationManagerComponent.h"
#include "engine/globals/TrackManager.h"
#include "engine/globals/blobStorageManager/BlobStorageManager.h"
#include "engine/globals/bridge/android/BridgeDeviceInfoManager.h"
#include "engine/globals/newAuthManager/AuthManager.h"
#include "engine/globals/notificationManager/LocalNotificationData.h"
#include "engine/globals/notificationManager/NotificationMessages.h"
#include "engine/globals/notificationManager/NotificationThrottleData.h"
#include "engine/globals/notificationManager/PushNotificationData.h"
#include "engine/globals/notificationManager/SendaroNotificationDelegate.h"
#include "engine/utilities/TimeUtilities.h"
#include "engine/utilities/UIUtilities.h"
#include "qpx/push/LocalNotification.h"
#include "qpx/push/PushNotification.h"
#include "stage/core/Settings.h"

namespace engine {
namespace {

constexpr char BLOB_KEY[] = "NotificationManager";

/// Some throttles can never be satisfied: a cap of 0, or rules that move a notification back and forth.
constexpr int MAX_THROTTLE_PASSES = 1000;

constexpr std::int64_t MINUTE = TimeUtilities::SECONDS_PER_MINUTE;
constexpr std::int64_t HOUR = TimeUtilities::SECONDS_PER_HOUR;
constexpr std::int64_t DAY = TimeUtilities::SECONDS_PER_DAY;

QPX::LocalNotification& device() { return *QPX::LocalNotification::sharedInstance(); }

QPX::PushNotification& pushService() { return *QPX::PushNotification::sharedInstance(); }

std::string pushSenderId() {
    if (globals().getDeviceInfoManager().pushNotificationTransport() != BridgeDeviceInfoManager::ADM_TRANSPORT) {
        return stage::Settings::get("pushSenderId");
    }
    LOG(Info) << "C2DM returning back ADM sender id";
    return stage::Settings::get("pushClientId");
}

/// `time` itself, or else the end of the quiet period that it falls in.
std::int64_t firstWakingTime(std::int64_t time, const NotificationThrottleData& throttle) {
    // The blackout is given in minutes after midnight and is expected to span midnight, its start
    // being later in the day than its end. With a start of 1320 and an end of 480, 23:00 becomes
    // 08:00 of the next day, 03:00 becomes 08:00 of the same day, and noon stays as it is.
    const std::int64_t morning = throttle.getBlackoutEndMinutes() * MINUTE;
    const std::int64_t midnight = TimeUtilities::getMidnight(time);
    if (TimeUtilities::isAfterToday(time, throttle.getBlackoutStartMinutes() * MINUTE)) {
        // By way of tomorrow's noon, since a day on which the clocks change is not 24 hours long.
        return TimeUtilities::getMidnight(midnight + DAY + DAY / 2) + morning;
    }
    return TimeUtilities::isBeforeToday(time, morning) ? midnight + morning : time;
}

}  // namespace

// Both are defined here because the header only declares LocalNotificationData and
// SendaroNotificationDelegate, and destroying the unique_ptr members needs the full types.
NotificationManager::NotificationManager() = default;

NotificationManager::~NotificationManager() = default;

// The queue itself is not saved. After a restart it is empty until callers queue their
// notifications again, while the player's choices and the permission flag come back.
void NotificationManager::registerSerializedMembers() {
    registerMember<&NotificationManager::mEnabledMap>("NotificationsEnabledMap");
    registerMember<&NotificationManager::mHasRequestedPushPermissions>("HasRequestedPushPermissions");
}

void NotificationManager::setupInitializationPhases(InitializationManagerComponent* component) {
    registerPhase(component, initializationPhases::LoadLocalBlob, &NotificationManager::initialize,
                  globals().getApplicationManager(), globals().getBlobStorageManager());
}

void NotificationManager::initialize() {
    globals().getBlobStorageManager().registerSerializedObject(BLOB_KEY, this);

    AuthManager::getAnonLoginSignal().connect<&NotificationManager::onAnonAuthReadyListener>(this);
    AuthManager::getFacebookLoginSignal().connect<&NotificationManager::onFacebookLogin>(this);
    // Without a startup component onPostInitialization is not connected, and push setup then rests
    // on the login signals and on requestPushPermissions.
    if (const auto* const startup = InitializationManagerComponent::findInCurrentState()) {
        startup->getPostInitializationSequenceSignal().connect<&NotificationManager::onPostInitialization>(this);
    }

    getThrottle();  // Loaded now, so that the way into the background reads no file.
    completeInitializationForPhase(initializationPhases::LoadLocalBlob);
}

void NotificationManager::onPostInitialization() {
    if (const auto* const startup = InitializationManagerComponent::findInCurrentState()) {
        startup->getPostInitializationSequenceSignal().disconnect<&NotificationManager::onPostInitialization>(this);
    }

    const ExperimentManager& experiment = globals().getExperiment();
    // Whether to clear old notifications depends on an experiment, so the first check waits until
    // the experiments are known.
    if (experiment.haveExperimentsBeenFetched()) {
        onExperimentsFetched();
    } else {
        experiment.getExperimentsFetchedSignal().connect<&NotificationManager::onExperimentsFetched>(this);
    }
    globals()
        .getApplicationManager()
        .getApplicationBecomeActiveSignal()
        .connect<&NotificationManager::onApplicationBecameActive>(this);
    // Does nothing while authentication is incomplete; the login signals try again later.
    trySetupPNs();
}

// Reached through the signal, or directly when the experiments were there already; in the second
// case no connection was made.
void NotificationManager::onExperimentsFetched() {
    globals().getExperiment().getExperimentsFetchedSignal().disconnect<&NotificationManager::onExperimentsFetched>(
        this);
    onApplicationBecameActive();
}

void NotificationManager::onApplicationBecameActive() {
    if (globals().getExperiment().isEnabled(experiments::NOTIF_ANDROID_CLEAR)) clearActiveNotifs();
}

// Touches the device alone. mQueue keeps its entries, so a later flush can still schedule them.
void NotificationManager::clearActiveNotifs() {
    LOG(Info) << "NotificationManager clearing all existing notifications";
    device().clearAllNotifications();
}

// Cancelling first keeps at most one entry per id, on which getNotificationData relies when it
// returns the first match. The enabled flag is overwritten with the player's choice, whatever the
// record said. A disabled notification is queued too, and goes at the next scheduling unless it is
// switched on before.
void NotificationManager::queueNotification(std::unique_ptr<LocalNotificationData> notification) {
    cancelNotification(notification->getID());
    notification->setEnabled(isNotificationEnabled(notification->getID()));
    mQueue.push_back(std::move(notification));
}

void NotificationManager::cancelNotification(const std::string& id) {
    // Done even when nothing of this id is queued, since the device may still hold it from an
    // earlier run.
    device().clearNotification(hash(id));
    // By address, since `id` may belong to the notification that goes.
    const LocalNotificationData* const cancelled = getNotificationData(id);
    // A null `cancelled` matches nothing, as the queue holds no null entries. After this line `id`
    // may refer to a destroyed string, so it must not be read again.
    std::erase_if(mQueue, [cancelled](const auto& queued) { return queued.get() == cancelled; });
}

// The queue keeps ownership. The pointer survives sorting, which moves only the unique_ptrs, but
// not a cancel or a replacement under the same id.
LocalNotificationData* NotificationManager::getNotificationData(const std::string& id) const {
    const auto found = std::ranges::find(mQueue, id, &LocalNotificationData::getID);
    return found == mQueue.end() ? nullptr : found->get();
}

bool NotificationManager::isNotificationEnabled(const std::string& id) const {
    const auto choice = mEnabledMap.find(id);
    return choice == mEnabledMap.end() || choice->second;
}

void NotificationManager::setNotificationEnabled(const std::string& id, bool enabled) {
    // Stored even when nothing of this id is queued, so that queueNotification can apply the
    // choice later.
    mEnabledMap[id] = enabled;
    globals().getBlobStorageManager().saveBlob();

    LocalNotificationData* const queued = getNotificationData(id);
    if (!queued || queued->isEnabled() == enabled) return;
    queued->setEnabled(enabled);
    // Switching on needs the whole throttle, since the newcomer may crowd others. Switching off
    // only clears the device; the entry stays queued until the next scheduling drops it, and can
    // be switched on again until then.
    if (enabled) {
        throttleSchedule();
    } else {
        device().clearNotification(hash(id));
    }
}

const NotificationThrottleData& NotificationManager::getThrottle() const {
    return config<NotificationThrottleData>(THROTTLE_PATH);
}

// FNV-1a. The device keeps these numbers across updates of the game, so the function must never change.
int NotificationManager::hash(const std::string& id) {
    constexpr std::uint32_t OFFSET_BASIS = 2166136261u;
    constexpr std::uint32_t PRIME = 16777619u;
    std::uint32_t value = OFFSET_BASIS;
    // The cast to an unsigned byte matters where char is signed: 0xE9 would otherwise widen to
    // 0xFFFFFFE9 and give another number. The product wraps modulo 2^32 by design.
    for (const char byte : id) value = (value ^ static_cast<std::uint8_t>(byte)) * PRIME;
    // Values above 2147483647 come out negative, as 2166136261 becomes -2128831035. Callers must
    // not take a negative number for an error.
    return static_cast<int>(value);
}

void NotificationManager::flushNotifications() {
    // Clears what the device holds but the queue no longer knows, such as notifications from an
    // earlier run.
    device().cancelNotifications();
    throttleSchedule();
}

void NotificationManager::throttleSchedule() {
    // Goes first, so that entries which will not be shown use up neither the cap nor the spacing.
    dropPastAndDisabled();

    std::set<std::string> moved = applyThrottle();
    // A move can cause a new conflict, so passes repeat until one moves nothing. Counting the one
    // above, there are at most 1000; whatever the last of them still moved is dropped.
    for (int passes = 1; !moved.empty() && passes < MAX_THROTTLE_PASSES; ++passes) moved = applyThrottle();
    for (const std::string& id : moved) {
        LOG(Error) << "Dropping notification " << id << ", for which the throttle finds no time";
        cancelNotification(id);
    }
    directQueueAll();
}

// The ids are copied out first, because cancelNotification erases from mQueue and would break a
// loop running over it. A notification due exactly now is kept.
void NotificationManager::dropPastAndDisabled() {
    const std::int64_t now = TimeUtilities::getCurrentTime();
    std::vector<std::string> dropped;
    for (const auto& queued : mQueue) {
        if (queued->getTimeInSeconds() < now || !queued->isEnabled()) dropped.push_back(queued->getID());
    }
    for (const std::string& id : dropped) {
        LOG(Trace) << "Removing past or disabled notification " << id;
        cancelNotification(id);
    }
}

std::set<std::string> NotificationManager::applyThrottle() {
    const NotificationThrottleData& throttle = getThrottle();
    const std::int64_t spacing = throttle.getDelayThrottleMinutes() * MINUTE;

    std::set<std::string> moved;
    const auto moveTo = [&moved](LocalNotificationData& notification, std::int64_t time) {
        // An unchanged time is not recorded as a move. The loop in throttleSchedule ends on an
        // empty set, so this is what lets it settle.
        if (time == notification.getTimeInSeconds()) return;
        LOG(Trace) << "Moving notification " << notification.getID() << " to " << time;
        notification.setTime(time);
        moved.insert(notification.getID());
    };

    // The spacing test compares neighbours and so needs time order. Moves made during the walk can
    // upset that order, which the next pass restores. A pass that moves nothing leaves the queue
    // sorted for directQueueAll.
    std::ranges::stable_sort(mQueue, LocalNotificationData::compareNotifications,
                             [](const auto& queued) -> const LocalNotificationData& { return *queued; });
    LocalNotificationData* previous = nullptr;
    for (const auto& queued : mQueue) {
        std::int64_t time = queued->getTimeInSeconds();
        // With a cap of 2 in 24 hours and entries at 09:00, 12:00 and 18:00, the last finds two
        // before it and goes to 09:00 the next day, where only the 12:00 one still counts. Exempt
        // entries skip this test, but they count against others and obey the quiet period and the
        // spacing.
        if (!queued->isThrottleExempt() && countNotifcationsInLastPeriod(time) >= throttle.getThrottleMaxPerPeriod()) {
            time = firstNotificationTimeInDay(time) + DAY;
        }
        // Comes after the cap, whose new time may itself fall in the quiet period.
        time = firstWakingTime(time, throttle);
        moveTo(*queued, time);

        // With a spacing of 60 minutes, an entry at 10:30 following one at 10:00 sends the loser
        // to 11:30, counted from the later time. On equal priority the later entry moves. If the
        // previous entry has just been moved beyond this one, the gap is negative and also counts
        // as too close.
        if (previous && time - previous->getTimeInSeconds() < spacing) {
            // The greater number gives way: priority 0 is the most urgent.
            moveTo(queued->getPriority() < previous->getPriority() ? *previous : *queued, time + spacing);
        }
        previous = queued.get();
    }
    return moved;
}

// Both bounds are strict, so the notification being tested does not count itself, nor others due
// at the same second or exactly one period earlier.
int NotificationManager::countNotifcationsInLastPeriod(std::int64_t time) const {
    const std::int64_t periodStart = time - getThrottle().getPeriodLengthHours() * HOUR;
    return static_cast<int>(std::ranges::count_if(mQueue, [=](const auto& queued) {
        return periodStart < queued->getTimeInSeconds() && queued->getTimeInSeconds() < time;
    }));
}

// The day is the 24 hours up to `time`, not a calendar day. The result is later than `time` minus
// a day and never later than `time`, so adding a day in applyThrottle always moves the
// notification forward.
std::int64_t NotificationManager::firstNotificationTimeInDay(std::int64_t time) const {
    std::int64_t first = time;
    for (const auto& queued : mQueue) {
        if (queued->getTimeInSeconds() > time - DAY) first = std::min(first, queued->getTimeInSeconds());
    }
    return first;
}

// Badges rise in queue order and stop at the maximum: with a maximum of 3, four notifications get
// 1, 2, 3, 3. The entries stay in mQueue, so the next scheduling can throttle them again.
void NotificationManager::directQueueAll() {
    int badge = 1;
    for (const auto& queued : mQueue) {
        queued->setBadgeNumber(badge);
        queued->setQueuedTimestamp();
        if (badge < getThrottle().getMaxBadgeNumber()) ++badge;
        LOG(Trace) << "Scheduling notification " << queued->getID() << " for " << queued->getTimeInSeconds();
        directQueueNotification(*queued);
    }
}

// Tracking is written at each call, so scheduling an unchanged queue again logs its notifications
// again.
void NotificationManager::directQueueNotification(const LocalNotificationData& notification) {
    device().queueNotification(makeLocalMessage(notification));

    const std::int64_t time = notification.getTimeInSeconds();
    globals().getTrackManager().logMessage({globals().getAuthManager().getCurrentUserPrimaryQID()}, tracking::NOTIF,
                                           tracking::SCHEDULED, time, tracking::LOCAL, notification.getFamily(),
                                           notification.getID(), "", std::to_string(time), 0);
}

void NotificationManager::onLocalNotificationClicked(const std::string& id, const std::string& family,
                                                     const std::string& sendKey) {
    globals().getTrackManager().logMessageClick(sendKey, tracking::NOTIF, tracking::LOCAL, family, id, "", "", 0);
}

// Listens until the first success and then disconnects; a failed attempt leaves it connected. The
// status is compared with the same constant as for Facebook.
void NotificationManager::onAnonAuthReadyListener(const std::string& status) {
    if (status != AuthManager::FACEBOOK_LOGIN_SUCCESS_MSG) return;
    AuthManager::getAnonLoginSignal().disconnect<&NotificationManager::onAnonAuthReadyListener>(this);
    trySetupPNs();
}

// Stays connected, so a later Facebook login runs the setup again and can replace the anonymous
// identity given to the push service.
void NotificationManager::onFacebookLogin(const std::string& status) {
    if (status == AuthManager::FACEBOOK_LOGIN_SUCCESS_MSG) trySetupPNs();
}

void NotificationManager::requestPushPermissions() {
    if (mHasRequestedPushPermissions) return;
    // Must be set before trySetupPNs, which calls back into this method while the flag is false;
    // the two would otherwise call each other without end. If authentication is still incomplete,
    // the saved flag lets a later login finish the setup.
    mHasRequestedPushPermissions = true;
    globals().getBlobStorageManager().saveBlob();
    trySetupPNs();
}

void NotificationManager::trySetupPNs() {
    const AuthManager& auth = globals().getAuthManager();
    if (!auth.isAuthenticationComplete()) return;
    if (!mHasRequestedPushPermissions) {
        // requestPushPermissions sets the flag and calls this method again, so that inner call
        // does the setup and this one has to return. When asking is turned off, nothing happens
        // until someone calls requestPushPermissions.
        if (shouldRequestPermissions()) requestPushPermissions();
        return;
    }

    // Never replaced, since a Java thread may be inside it.
    if (!mPushDelegate) mPushDelegate = std::make_unique<SendaroNotificationDelegate>();
    // Set before initialize, so that the delegate is in place for whatever the service reports.
    pushService().setDelegate(mPushDelegate.get());
    pushService().initialize(stage::Settings::get("appId"),
                             auth.isFBAuthenticated() ? QPX::SNIDType::Facebook : QPX::SNIDType::Anonymous,
                             globals().getDeviceInfoManager().deviceID(), pushSenderId(), nullptr);
}

void NotificationManager::onPushInitialized() {
    // Set before the signal, whose listeners may subscribe at once and would be turned away while
    // it is false.
    mIsPushReady = true;
    mPushInitializedSignal();
}

// An early call is not remembered. The caller has to repeat it once getPushInitializedSignal has
// fired.
void NotificationManager::subscribeToEvent(int eventId) {
    if (!mIsPushReady) {
        LOG(Trace) << "Not registering for " << eventId << ", pushnotif not ready";
        return;
    }
    pushService().subscribeToPushNotification(true, eventId, nullptr);
}

void NotificationManager::sendPushNotification(const PushNotificationData& data, const std::string& recipients) {
    if (!mIsPushReady) {
        LOG(Trace) << "Skipped push notif, QPX manager not initialized";
        return;
    }
    LOG(Trace) << "Sending PN " << data.getEventType() << " to " << recipients;
    // The type is Anonymous whichever login trySetupPNs used, as the recipients are given by Qid.
    pushService().sendPushNotification(QPX::SNIDType::Anonymous, recipients, makePushMessage(data), nullptr);

    const std::int64_t now = TimeUtilities::getCurrentTime();
    // The whole comma-separated list is logged as one entry, not one per recipient.
    globals().getTrackManager().logMessage({recipients}, tracking::NOTIF, tracking::SENT, now, tracking::PUSH,
                                           data.getID(), "", "", std::to_string(now), 0);
}

void NotificationManager::onPushNotificationClicked(int eventId) {
    // On the right thread the listeners run before this returns; from another thread they run
    // later, with the id copied into the posted call. Either way they need no locking of their own
    // against this caller.
    if (UIUtilities::isOstraThread()) {
        mPushClickedSignal(eventId);
    } else {
        UIUtilities::runOnUiThread(this, [this, eventId] { mPushClickedSignal(eventId); });
    }
}

}  // namespace engine
