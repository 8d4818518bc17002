#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/globals/BaseGlobal.h"
#include "engine/globals/blobConflictManager/BaseMergeableMembers.h"
#include "engine/globals/leaderboardManager/LeaderboardManager.h"
#include "engine/serialization/Serialized.h"

namespace engine {
class LocalNotificationData;
class PushNotificationData;
}  // namespace engine

namespace game {

/// Chooses the game's notifications and fills in their texts: reminders for the player when a session ends, and news
/// for the friends whom the player overtakes.
class NotificationLoader : public engine::BaseGlobal, public engine::Serialized, public engine::BaseMergeableMembers {
public:
    /// Texts by placeholder.
    using Replacements = std::map<std::string, std::string>;

    static constexpr char NOTIFICATION_LOADER_KEY[] = "NotificationLoader";
    static constexpr char NOTIFICATION_DIRECTORY_LOCAL[] = "notifications/local/";
    static constexpr char NOTIFICATION_DIRECTORY_PUSH[] = "notifications/push/";

    static constexpr char REACT_SET[] = "notifications/notificationSets/reactNotifications";
    static constexpr char DAILY_SET[] = "notifications/notificationSets/dailyNotifications";
    static constexpr char RETENTION_SET[] = "notifications/notificationSets/retentionNotifications";
    static constexpr char PUSH_SET[] = "notifications/notificationSets/pushNotifications";

    static constexpr char NOTIFICATION_WELCOME_WAGON[] = "pushWelcomeWagon";
    static constexpr char NOTIFICATION_ZONE_HELP[] = "pushZoneHelp";
    static constexpr char NOTIFICATION_PASSED_SCORE[] = "pushPassedScore";
    static constexpr char NOTIFICATION_PASSED_LEVEL[] = "pushPassedLevel";
    static constexpr char NOTIFICATION_PASSED_CITY[] = "pushNewCity";

    static constexpr char SYMBOL_FRIEND_NAME[] = "[friend name]";
    static constexpr char SYMBOL_CITY_NAME[] = "[city name]";
    static constexpr char SYMBOL_LEVEL_N[] = "[Level n]";

    NotificationLoader();
    ~NotificationLoader() override;

    void setupInitializationPhases(engine::InitializationManagerComponent* component) override;

    std::unique_ptr<engine::LocalNotificationData> createLocalFromFile(const std::string& name) const;
    /// The record's own time counts from `delay`, which is in seconds since the epoch.
    void loadAndQueue(const std::string& name, std::int64_t delay) const;

    engine::PushNotificationData createPushFromFile(const std::string& name) const;
    void loadAndSendPush(const std::string& name, const std::string& recipientQid,
                         const Replacements& replacements) const;
    void pushToFbFriend(const std::string& name, const std::vector<std::string>& fbIds,
                        const Replacements& replacements);

    /// These tell the friends whom the player has just overtaken, and do nothing without Facebook.
    void notifyPassedFriendScore(const std::string& level, int newScore, int oldScore);
    void notifyPassedFriendLevel(const std::string& level);
    /// Goes by the last played level, whatever the city.
    void notifyPassedFriendCity(const std::string& city);

    /// Tells all friends that the player has joined. False when it is too early in start-up.
    bool sendWelcomeWagon();

    void mergeIn(const Json::Value& blob) override;
    void reset() override;

protected:
    void registerSerializedMembers() override;

private:
    class FriendPush;

    void initialize();

    void onSessionEnd();
    void queueDailyNotification(std::int64_t now) const;
    void queueRetentionNotifications(std::int64_t now) const;

    void onFacebookLogin(const std::string& status);
    void onPushInitialized();
    void subscribeToPush();
    void onPushClicked(int eventType);
    void onWelcomeWagonQids(int found, const engine::LeaderboardManager::TextMap& qidsByFbId);

    void pushToFriendsBetween(const std::string& name, const std::string& level, const std::string& board, int lower,
                              int upper);
    FriendPush& beginFriendPush(const std::string& name, Replacements replacements);

    bool mNeverConnectedToFacebook = true;
    bool mSentWelcomeWagon = false;

    std::map<int, std::string> mSubscribedEvents;  ///< The push's id by its event type.
    std::vector<std::unique_ptr<FriendPush>> mFriendPushes;
    std::shared_ptr<engine::LeaderboardManager::QidMapDelegate> mWelcomeWagonDelegate;
};

}  // namespace game
