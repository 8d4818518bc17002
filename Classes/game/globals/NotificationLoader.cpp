/*
 * Queues reminders when a session ends and sends pushes to friends when the player gets ahead of
 * them, with names and texts taken from config. `initialize` connects the signals that set this
 * going. Reminders are queued in one pass from `onSessionEnd`, while a friend push goes by stages:
 * `beginFriendPush` makes a `FriendPush`, which looks up scores if need be, then QIDs, and calls
 * back into `loadAndSendPush` for each friend found. The two saved flags keep Facebook login and
 * push set-up, whichever comes first, from both sending the greeting to all friends.
 */
#include "game/globals/NotificationLoader.h"

#include <algorithm>
#include <optional>

#include "engine/globals/Config.h"
#include "engine/globals/Globals.h"
#include "engine/globals/SessionStatsManager.h"
#include "engine/globals/TrackManager.h"
#include "engine/globals/blobStorageManager/BlobStorageManager.h"
#include "engine/globals/newAuthManager/AuthManager.h"
#include "engine/globals/notificationManager/LocalNotificationData.h"
#include "engine/globals/notificationManager/NotificationManager.h"
#include "engine/globals/notificationManager/NotificationThrottleData.h"
#include "engine/globals/notificationManager/PushNotificationData.h"
#include "engine/serialization/SerializedValues.h"
#include "engine/utilities/Chance.h"
#include "engine/utilities/TimeUtilities.h"
#include "game/globals/GameGlobals.h"
#include "game/globals/ItemManager.h"
#include "game/globals/LevelProgressionManager.h"

namespace game {
namespace {

using engine::globals;
using engine::LeaderboardManager;
using engine::TimeUtilities;
namespace tracking = engine::tracking;

// 64 bits wide, so that products with hours and days, added to seconds since the epoch, do not
// overflow an int.
constexpr std::int64_t HOUR = TimeUtilities::SECONDS_PER_HOUR;
constexpr std::int64_t DAY = TimeUtilities::SECONDS_PER_DAY;

engine::NotificationManager& notifications() { return globals().getNotificationManager(); }

const LevelProgressionManager& progression() { return gameGlobals().getLevelProgressionManager(); }

const std::vector<std::string>& namesOf(const char* set) {
    return engine::config<engine::SerializedVectorString>(set).getStrings();
}

/// When the reminder for that day after the install is due; nothing once its time has passed.
std::optional<std::int64_t> findRetentionTime(std::int64_t day, std::int64_t now) {
    const engine::NotificationThrottleData& throttle = notifications().getThrottle();
    // A negative age counts as an install just now.
    const std::int64_t sinceInstall = std::max(globals().getAuthManager().getCachedSecondsSinceInstall(), 0);
    if (day == 0) {
        const std::int64_t delay = throttle.getRetentionD0RelativeHours() * HOUR;
        if (delay < sinceInstall) return std::nullopt;
        return now + delay;
    }
    // Only whole days of 24 hours count. For the reminder of day 3, an age of 30 hours is 1 day,
    // which leaves 2; from 72 hours on nothing is left and the reminder is dropped.
    const std::int64_t daysLeft = day - sinceInstall / DAY;
    if (daysLeft <= 0) return std::nullopt;
    // At least one day is left here. The hour of the day comes from the throttle settings, not
    // from the hour of the install.
    return TimeUtilities::getMidnight(now + daysLeft * DAY) + throttle.getRetentionAbsoluteHour() * HOUR;
}

}  // namespace

/// One push on its way to friends, which has to find out who they are and then where they can be reached. Several may
/// be under way at once. Any answer may come inside the call that asks for it.
class NotificationLoader::FriendPush : public virtual engine::Liveness {
public:
    FriendPush(NotificationLoader& loader, std::string name, Replacements replacements)
        : mLoader(loader), mName(std::move(name)), mReplacements(std::move(replacements)) {}

    // A finished push stays in the loader's list until the next `beginFriendPush` sweeps it out.
    bool isFinished() const { return mIsFinished; }

    void sendToFriendsBetween(const std::string& board, int lower, int upper) {
        globals().getLeaderboardManager().getScoresBetween(board, lower, upper, mScoresDelegate);
    }

    // The second stage, and the first one for callers who know the ids already. The ids must be
    // stored before the map is asked for, since `onQids` reads them and may run inside that call.
    void sendTo(std::vector<std::string> fbIds) {
        mFbIds = std::move(fbIds);
        globals().getLeaderboardManager().getFbIdToQidMap(mQidsDelegate);
    }

private:
    void onScores(int status, const LeaderboardManager::Ranking& scores) {
        if (status != engine::RESULT_SUCCESS) {
            LOG(Trace) << "Skipping PNs, could not fetch scores from leaderboard, status " << status;
        }
        // An empty ranking ends the push as a failure does, since there is nobody to tell.
        // Otherwise it stays unfinished until `onQids` has run.
        mIsFinished = status != engine::RESULT_SUCCESS || scores.empty();
        if (mIsFinished) return;

        std::vector<std::string> fbIds;
        for (const auto& score : scores) fbIds.push_back(score.userId);
        sendTo(std::move(fbIds));
    }

    void onQids(int found, const LeaderboardManager::TextMap& qidsByFbId) {
        if (found) {
            // One map serves all the friends, so a single request is enough however many there
            // are.
            for (const std::string& fbId : mFbIds) sendToFriend(fbId, qidsByFbId);
        } else {
            LOG(Trace) << "Skipping PNs, could not fetch QID list";
        }
        // Set last and on failure too. From here on the loader may destroy this object, and
        // without it the push would stay in the list for good.
        mIsFinished = true;
    }

    // A friend without a QID is passed over, and the others still get their push.
    void sendToFriend(const std::string& fbId, const LeaderboardManager::TextMap& qidsByFbId) const {
        const auto qid = qidsByFbId.find(fbId);
        if (qid != qidsByFbId.end()) return mLoader.loadAndSendPush(mName, qid->second, mReplacements);
        LOG(Trace) << "Skipping notif to friend " << fbId << ", could not find qid for fbid";
    }

    // The loader owns its pushes, so a plain reference is enough.
    NotificationLoader& mLoader;
    std::string mName;
    Replacements mReplacements;
    std::vector<std::string> mFbIds;
    bool mIsFinished = false;
    // Both delegates are bound to this object's address, so it must not be moved. The loader
    // therefore holds each push by `unique_ptr`, and its list can grow without moving the pushes
    // themselves.
    std::shared_ptr<LeaderboardManager::RankingDelegate> mScoresDelegate =
        LeaderboardManager::RankingDelegate::create<&FriendPush::onScores>(this);
    std::shared_ptr<LeaderboardManager::QidMapDelegate> mQidsDelegate =
        LeaderboardManager::QidMapDelegate::create<&FriendPush::onQids>(this);
};

REGISTER_SERIALIZED_TYPE(NotificationLoader);

// Constructor and destructor are defined here because the list of pushes needs the full
// `FriendPush`, which the header only declares.
NotificationLoader::NotificationLoader() = default;

NotificationLoader::~NotificationLoader() { LOG(Trace) << "NotificationLoader deallocated:" << this; }

// Only the two flags are saved. Subscriptions are made again on each start, and pushes under way
// are not carried over.
void NotificationLoader::registerSerializedMembers() {
    registerMember<&NotificationLoader::mNeverConnectedToFacebook>("NeverConnectedToFacebook");
    registerMember<&NotificationLoader::mSentWelcomeWagon>("SentWelcomeWagon");
}

void NotificationLoader::setupInitializationPhases(engine::InitializationManagerComponent* component) {
    registerPhase(component, engine::initializationPhases::LoadLocalBlob, &NotificationLoader::initialize,
                  globals().getSessionStatsManager(), globals().getBlobStorageManager());
}

void NotificationLoader::initialize() {
    globals().getBlobStorageManager().registerSerializedObject(NOTIFICATION_LOADER_KEY, this);
    globals().getSessionStatsManager().getSessionEndSignal().connect<&NotificationLoader::onSessionEnd>(this);
    engine::AuthManager::getFacebookLoginSignal().connect<&NotificationLoader::onFacebookLogin>(this);
    notifications().getPushClickedSignal().connect<&NotificationLoader::onPushClicked>(this);
    connectToBlobConflictManagerSignals();

    // Push may be ready before this runs, and then waiting for the signal could mean waiting in
    // vain. Either branch leads to `subscribeToPush`.
    if (notifications().isPushReady()) {
        subscribeToPush();
    } else {
        notifications().getPushInitializedSignal().connect<&NotificationLoader::onPushInitialized>(this);
    }
    mWelcomeWagonDelegate = LeaderboardManager::QidMapDelegate::create<&NotificationLoader::onWelcomeWagonQids>(this);
    completeInitializationForPhase(engine::initializationPhases::LoadLocalBlob);
}

// Reminders

std::unique_ptr<engine::LocalNotificationData> NotificationLoader::createLocalFromFile(const std::string& name) const {
    // The city is filled in when the reminder is made, so a reminder shown days later names the
    // city the player was in at that time.
    auto notification = engine::LocalNotificationData::createFromFile(NOTIFICATION_DIRECTORY_LOCAL + name);
    notification->replaceSymbolInStrings(SYMBOL_CITY_NAME, progression().getCurrentCityDisplayName());
    return notification;
}

void NotificationLoader::loadAndQueue(const std::string& name, std::int64_t delay) const {
    auto notification = createLocalFromFile(name);
    // A record of 3600 seconds with a delay of 1700000000 falls due at 1700003600.
    notification->addDelay(delay);
    notifications().queueNotification(std::move(notification));
}

// One reading of the clock serves as the base for the reminders queued here. The flush has to stay
// behind every step that queues something.
void NotificationLoader::onSessionEnd() {
    const std::int64_t now = TimeUtilities::getCurrentTime();
    for (const std::string& name : namesOf(REACT_SET)) loadAndQueue(name, now);
    queueDailyNotification(now);
    queueRetentionNotifications(now);
    gameGlobals().getItemManager().scheduleRegenerationNotifications();
    notifications().flushNotifications();
}

void NotificationLoader::queueDailyNotification(std::int64_t now) const {
    const std::vector<std::string>& names = namesOf(DAILY_SET);
    // The whole set is cancelled, not just one name, because the pick is random and an earlier
    // session may have queued another. An empty set must not reach `randomIndex`.
    for (const std::string& name : names) notifications().cancelNotification(name);
    if (!names.empty()) loadAndQueue(names[engine::randomIndex(names.size())], now);
}

void NotificationLoader::queueRetentionNotifications(std::int64_t now) const {
    for (const std::string& name : namesOf(RETENTION_SET)) {
        auto notification = createLocalFromFile(name);
        // The time in a retention record is not a delay but tells the day after the install:
        // 259200 seconds mean day 3, and anything under 86400 means day 0. It is then replaced by
        // the time worked out, so `addDelay` has no place here.
        const auto time = findRetentionTime(notification->getTimeInSeconds() / DAY, now);
        if (!time) continue;
        notification->setTime(*time);
        notifications().queueNotification(std::move(notification));
    }
}

// Hearing from friends

void NotificationLoader::onPushInitialized() {
    // Disconnected first, so that a repeated signal does not subscribe again.
    notifications().getPushInitializedSignal().disconnect<&NotificationLoader::onPushInitialized>(this);
    subscribeToPush();
    // Makes up for a login that came before push was ready, when `onFacebookLogin` had to leave
    // the greeting out.
    if (globals().getAuthManager().isFBAuthenticated() && !mSentWelcomeWagon) sendWelcomeWagon();
}

void NotificationLoader::subscribeToPush() {
    for (const std::string& name : namesOf(PUSH_SET)) {
        const engine::PushNotificationData push = createPushFromFile(name);
        // The id is kept so that `onPushClicked`, which gets just the event type, can tell
        // analytics which push was followed. If two records share a type, the later id stands.
        mSubscribedEvents[push.getEventType()] = push.getID();
        notifications().subscribeToEvent(push.getEventType());
    }
}

void NotificationLoader::onPushClicked(int eventType) {
    const auto push = mSubscribedEvents.find(eventType);
    if (push == mSubscribedEvents.end()) {
        LOG(Trace) << "Unknown eventType " << eventType;
        return;
    }
    LOG(Trace) << "Received event " << eventType;
    globals().getTrackManager().logMessageClick("", tracking::NOTIF, tracking::PUSH, push->second, "", "", "", 0);
}

// Telling friends

engine::PushNotificationData NotificationLoader::createPushFromFile(const std::string& name) const {
    return engine::PushNotificationData::createFromFile(NOTIFICATION_DIRECTORY_PUSH + name);
}

// The record is loaded afresh for each recipient. A placeholder with no entry in `replacements` is
// not touched.
void NotificationLoader::loadAndSendPush(const std::string& name, const std::string& recipientQid,
                                         const Replacements& replacements) const {
    engine::PushNotificationData push = createPushFromFile(name);
    for (const auto& [symbol, text] : replacements) push.replaceSymbolInStrings(symbol, text);
    notifications().sendPushNotification(push, recipientQid);
}

void NotificationLoader::pushToFbFriend(const std::string& name, const std::vector<std::string>& fbIds,
                                        const Replacements& replacements) {
    beginFriendPush(name, replacements).sendTo(fbIds);
}

NotificationLoader::FriendPush& NotificationLoader::beginFriendPush(const std::string& name,
                                                                    Replacements replacements) {
    // Swept here and not in the callbacks, because a push that removed itself would be destroyed
    // while its own method was still running. Unfinished pushes stay, as their answers are still
    // to come.
    std::erase_if(mFriendPushes, [](const auto& push) { return push->isFinished(); });
    return *mFriendPushes.emplace_back(std::make_unique<FriendPush>(*this, name, std::move(replacements)));
}

void NotificationLoader::notifyPassedFriendScore(const std::string& level, int newScore, int oldScore) {
    // The board is the level's own. After going from 1200 to 1500, a friend with 1300 has been
    // overtaken.
    pushToFriendsBetween(NOTIFICATION_PASSED_SCORE, level, level, oldScore, newScore);
}

void NotificationLoader::notifyPassedFriendLevel(const std::string& level) {
    const int number = LevelProgressionManager::convertLevelNameToNumber(level);
    const std::string city = LevelProgressionManager::getCityNameFromLevelName(level);
    // Here the board is the city's and ranks by level number: for level 12 the bounds are 11 and
    // 13.
    pushToFriendsBetween(NOTIFICATION_PASSED_LEVEL, level, city, number - 1, number + 1);
}

void NotificationLoader::notifyPassedFriendCity(const std::string&) {
    const std::string cityLeft =
        LevelProgressionManager::getCityNameFromLevelName(progression().getLastPlayedLevelName());
    // The empty level keeps the level number out of the texts, and the lower bound of 0 takes in
    // friends from the start of the board.
    pushToFriendsBetween(NOTIFICATION_PASSED_CITY, "", cityLeft, 0, progression().getLastPlayedLevelNumber());
}

void NotificationLoader::pushToFriendsBetween(const std::string& name, const std::string& level,
                                              const std::string& board, int lower, int upper) {
    const engine::AuthManager& auth = globals().getAuthManager();
    // Without a login there is neither a name to put into the text nor a friend to look up.
    if (!auth.isFBAuthenticated()) return;

    Replacements replacements = {{SYMBOL_FRIEND_NAME, auth.getCurrentUserFBName()},
                                 {SYMBOL_CITY_NAME, progression().getCurrentCityDisplayName()}};
    if (!level.empty()) {
        replacements[SYMBOL_LEVEL_N] = std::to_string(LevelProgressionManager::convertLevelNameToNumber(level));
    }
    beginFriendPush(name, std::move(replacements)).sendToFriendsBetween(board, lower, upper);
}

void NotificationLoader::onFacebookLogin(const std::string& status) {
    if (status != engine::AuthManager::FACEBOOK_LOGIN_SUCCESS_MSG) return;
    // The flag is read before it is cleared below, so a later login does not greet again. If push
    // is not ready yet, `onPushInitialized` takes over, and it does not ask for this flag.
    if (mNeverConnectedToFacebook && !mSentWelcomeWagon && notifications().isPushReady()) sendWelcomeWagon();
    mNeverConnectedToFacebook = false;
    globals().getBlobStorageManager().saveBlob();
}

bool NotificationLoader::sendWelcomeWagon() {
    LeaderboardManager& leaderboards = globals().getLeaderboardManager();
    // Left before the flag is set, so that a later attempt is still possible.
    if (!leaderboards.isFullyInitialized()) return false;
    // Marked and saved before the map is asked for, so a login during the wait does not start a
    // second round.
    mSentWelcomeWagon = true;
    globals().getBlobStorageManager().saveBlob();
    leaderboards.getFbIdToQidMap(mWelcomeWagonDelegate);
    return true;
}

void NotificationLoader::onWelcomeWagonQids(int found, const LeaderboardManager::TextMap& qidsByFbId) {
    if (!found) {
        LOG(Trace) << "Skipping PN, could not fetch QID list";
        return;
    }
    const engine::AuthManager& auth = globals().getAuthManager();
    const Replacements replacements = {{SYMBOL_FRIEND_NAME, auth.getCurrentUserFBName()}};
    for (const auto& [fbId, qid] : qidsByFbId) {
        // The map holds the player too.
        if (fbId != auth.getCurrentUserFBID()) loadAndSendPush(NOTIFICATION_WELCOME_WAGON, qid, replacements);
    }
}

// Merging

void NotificationLoader::mergeIn(const Json::Value& blob) {
    NotificationLoader other;
    if (!readRecord(blob, NOTIFICATION_LOADER_KEY, other)) return;
    // What happened in either save counts: connected in one means connected, and sent in one means
    // sent. A new `other` starts with true and false, which change nothing under these two
    // operators. An unreadable record has already returned above.
    mNeverConnectedToFacebook &= other.mNeverConnectedToFacebook;
    mSentWelcomeWagon |= other.mSentWelcomeWagon;
}

// Back to the state of a new player. Subscriptions and pushes under way are left alone.
void NotificationLoader::reset() {
    mNeverConnectedToFacebook = true;
    mSentWelcomeWagon = false;
}

}  // namespace game
