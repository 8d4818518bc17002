#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/globals/BaseGlobal.h"
#include "engine/serialization/Serialized.h"

namespace engine {

class LocalNotificationData;
class NotificationThrottleData;
class PushNotificationData;
class SendaroNotificationDelegate;

/// Schedules local notifications, within the limits of the throttle, and sends push messages to other players.
class NotificationManager : public Serialized, public BaseGlobal {
public:
    static constexpr const char* THROTTLE_PATH = "notifications/throttle/notification_throttle";

    NotificationManager();
    ~NotificationManager() override;

    void setupInitializationPhases(InitializationManagerComponent* component) override;

    /// Replaces a queued one of the same id. The device hears of it at the next flush.
    void queueNotification(std::unique_ptr<LocalNotificationData> notification);
    /// Makes the device's schedule equal to the queue, throttled.
    void flushNotifications();
    /// Drops the past and the disabled, moves the rest until they obey the throttle, and schedules them.
    void throttleSchedule();
    void cancelNotification(const std::string& id);
    /// Null unless one of this id is queued.
    LocalNotificationData* getNotificationData(const std::string& id) const;
    /// The player's choice, which is saved. A notification is enabled until it is switched off.
    bool isNotificationEnabled(const std::string& id) const;
    void setNotificationEnabled(const std::string& id, bool enabled);
    const NotificationThrottleData& getThrottle() const;
    /// This platform needs no permission for them.
    bool hasRequestedLocalNotifPermissions() const { return true; }
    /// The number by which the device knows a notification; the same in every run.
    static int hash(const std::string& id);

    void requestPushPermissions();
    /// Whether setting up push may ask for the permission by itself.
    bool shouldRequestPermissions() const { return mShouldRequestPermissions; }
    void setShouldRequestPermissionsEnabled(bool enabled) { mShouldRequestPermissions = enabled; }
    /// Sets up push, once the player has an identity and has been asked.
    void trySetupPNs();
    bool isPushReady() const { return mIsPushReady; }
    /// These two do nothing until push is ready. The recipients are Qids, separated by commas.
    void subscribeToEvent(int eventId);
    void sendPushNotification(const PushNotificationData& data, const std::string& recipients);

    const SignalDispatcher<>& getPushInitializedSignal() const { return mPushInitializedSignal; }
    /// Carries the event's id.
    const SignalDispatcher<int>& getPushClickedSignal() const { return mPushClickedSignal; }

    void onLocalNotificationClicked(const std::string& id, const std::string& family, const std::string& sendKey);
    /// Any thread may call it.
    void onPushNotificationClicked(int eventId);

protected:
    void registerSerializedMembers() override;

private:
    friend class SendaroNotificationDelegate;

    void initialize();
    void onPostInitialization();
    void onExperimentsFetched();
    void onApplicationBecameActive();
    void clearActiveNotifs();
    void onAnonAuthReadyListener(const std::string& status);
    void onFacebookLogin(const std::string& status);
    void onPushInitialized();

    void dropPastAndDisabled();
    /// One walk over the queue; answers the ids of those that it moved.
    std::set<std::string> applyThrottle();
    std::int64_t firstNotificationTimeInDay(std::int64_t time) const;
    int countNotifcationsInLastPeriod(std::int64_t time) const;
    void directQueueAll();
    void directQueueNotification(const LocalNotificationData& notification);

    std::vector<std::unique_ptr<LocalNotificationData>> mQueue;
    std::map<std::string, bool> mEnabledMap;
    std::unique_ptr<SendaroNotificationDelegate> mPushDelegate;
    bool mIsPushReady = false;
    bool mHasRequestedPushPermissions = false;
    bool mShouldRequestPermissions = true;
    SignalDispatcher<> mPushInitializedSignal;
    SignalDispatcher<int> mPushClickedSignal;
};

}  // namespace engine
