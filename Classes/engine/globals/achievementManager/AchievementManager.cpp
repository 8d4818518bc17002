/*
 * Keeps the achievement service informed of the player's progress. startup() loads the
 * achievements and queues a fetch of what the service already knows; the answer fills
 * mReportedAchievementsMap, and only then are the achievements listened to. A rise that reaches a
 * new report step goes into mPendingAchievementsMap and is sent in a batch. Queued work that finds
 * the service out of reach stays flagged until a connectivity signal retries it. A Facebook login
 * drops the listeners and the pending progress and starts over.
 */
#include "engine/globals/achievementManager/AchievementManager.h"

#include "engine/globals/CacheManager/CacheManager.h"
#include "engine/globals/CacheManager/Caches/ConfigCache.h"
#include "engine/globals/Config.h"
#include "engine/globals/Globals.h"
#include "engine/globals/achievementManager/AchievementManagerData.h"
#include "engine/globals/bridge/android/BridgeDeviceInfoManager.h"
#include "engine/globals/newAuthManager/AuthManager.h"
#include "engine/utilities/UIUtilities.h"

namespace engine {
namespace {

constexpr char ACHIEVEMENT_DATA_KEY[] = "achievements/achievementManagerData";
constexpr long COMPLETE_PERCENT = 100;

// Whole percents let steps be compared and divided exactly. Rounding to the nearest keeps 0.29,
// which a float cannot hold exactly, at 29.
long toPercent(float fraction) { return std::lround(fraction * COMPLETE_PERCENT); }

}  // namespace

void AchievementManager::setupInitializationPhases(InitializationManagerComponent* component) {
    registerPhase(component, initializationPhases::Main, &AchievementManager::initialize);
}

void AchievementManager::initialize() {
    startup();
    completeInitializationForPhase(initializationPhases::Main);
}

void AchievementManager::startup() {
    // Loading afresh picks up a patched file, and has each achievement look at the present player's progress.
    globals().getCacheManager().getCache<ConfigCache>().remove(ACHIEVEMENT_DATA_KEY);
    mData = &config<AchievementManagerData>(ACHIEVEMENT_DATA_KEY);

    // A new delegate, so that an answer still under way for the previous player is dropped.
    mStatusDelegate =
        AchievementService::StatusDelegate::create<&AchievementManager::onAchievementsStatusFetched>(this);
    // Raised before the attempt: if the service is out of reach, the flag stays up and a later
    // connectivity signal carries out the fetch.
    mIsStatusFetchQueued = true;
    tryPerformQueuedCommunicationWithAchievementService(false);
    globals().getAuthManager().getFacebookLoginSignal().connectOnce<&AchievementManager::onFacebookLogin>(this);
}

void AchievementManager::onFacebookLogin(const std::string&) {
    for (const auto& achievement : mData->getAllAchievements()) {
        achievement->getProgressMadeSignal().disconnect<&AchievementManager::onAchievementProgressMade>(this);
        // The cache keeps a replaced record alive, and it would go on listening beside its successor.
        achievement->expire();
    }
    mPendingAchievementsMap.clear();
    startup();
}

// Loads the data for callers that come before startup(). A later startup() points mData at a fresh
// record, so ask again instead of keeping the reference.
const AchievementManagerData& AchievementManager::getAchievementData() {
    if (!mData) mData = &config<AchievementManagerData>(ACHIEVEMENT_DATA_KEY);
    return *mData;
}

float AchievementManager::getReportedPercentComplete(const std::string& achievementID) const {
    ENGINE_ASSERT(mReportedAchievementsMap.count(achievementID), "No achievement found for ID: " + achievementID);
    return mReportedAchievementsMap.at(achievementID);
}

float AchievementManager::calculateProgressToReportToAchievementService(const std::string& achievementID,
                                                                        float fraction, float interval) const {
    const long reported = toPercent(getReportedPercentComplete(achievementID));
    const long progress = toPercent(fraction);
    // At least 1, since an interval that rounds to 0 would make the remainder below a division by
    // zero.
    const long step = std::max(toPercent(interval), 1L);

    // With an interval of 0.25, a fraction of 0.6 gives 60 - 60 % 25 = 50, which is returned as
    // 0.5 if 25 was reported and as NOTHING_TO_REPORT if 50 was. Completion skips the rounding, or
    // an interval of 0.3 would hold it at 90.
    const long reached = progress == COMPLETE_PERCENT ? progress : progress - progress % step;
    return reached > reported ? static_cast<float>(reached) / COMPLETE_PERCENT : NOTHING_TO_REPORT;
}

void AchievementManager::onAchievementsStatusFetched(const AchievementProgressMap& status) {
    mReportedAchievementsMap = status;
    for (const auto& achievement : mData->getAllAchievements()) {
        // Achievements the service did not mention start at 0. This must come before
        // addToPendingReport(), which looks up the reported value and asserts that the id is
        // there.
        mReportedAchievementsMap.try_emplace(achievement->getID(), 0.0f);
        addToPendingReport(*achievement);
        achievement->getProgressMadeSignal().connect<&AchievementManager::onAchievementProgressMade>(this);
    }
    if (!mPendingAchievementsMap.empty()) reportToAchievementService();
}

void AchievementManager::onAchievementProgressMade(BaseAchievement* achievement) {
    // The pending entry is updated first, even when a report is already queued, so that report
    // carries the newest progress.
    if (!addToPendingReport(*achievement) || mIsReportQueued) return;

    // All that one frame achieves goes into one report.
    mIsReportQueued = true;
    UIUtilities::runOnUiThread(this, [this] { tryPerformQueuedCommunicationWithAchievementService(false); });
}

bool AchievementManager::addToPendingReport(const BaseAchievement& achievement) {
    const float progress = calculateProgressToReportToAchievementService(
        achievement.getID(), achievement.getPercentComplete(), achievement.getReportInterval());
    if (progress <= 0.0f) return false;
    // Overwrites an earlier entry that is still waiting, so one report holds a single value per
    // achievement.
    mPendingAchievementsMap[achievement.getID()] = progress;
    return true;
}

bool AchievementManager::canCommunicateWithAchievementService() const {
    return globals().getDeviceInfoManager().isOnline() &&
           globals().getAchievementService().isAuthenticatedForAchievements();
}

void AchievementManager::tryPerformQueuedCommunicationWithAchievementService(bool) {
    setWaitingForConnectivity(!canCommunicateWithAchievementService());
    if (mIsWaitingForConnectivity) return;

    // Each flag is lowered as its work begins, so a further retry does not repeat it. While the
    // service is out of reach, the return above leaves both flags standing.
    if (std::exchange(mIsStatusFetchQueued, false))
        globals().getAchievementService().retrieveAchievementStatus(mStatusDelegate);
    if (std::exchange(mIsReportQueued, false)) reportToAchievementService();
}

void AchievementManager::setWaitingForConnectivity(bool waiting) {
    // Goes on only when the state changes, so repeated failed attempts do not connect the retry
    // again.
    if (std::exchange(mIsWaitingForConnectivity, waiting) == waiting) return;

    constexpr auto retry = &AchievementManager::tryPerformQueuedCommunicationWithAchievementService;
    // Being online and being authenticated are both required, so a change in either one is a
    // reason to try again.
    for (const auto* signal : {&globals().getDeviceInfoManager().getNetworkConnectionStatusChangedSignal(),
                               &globals().getAchievementService().getAchievementAuthenticationStatusChangedSignal()}) {
        if (waiting) {
            signal->connect<retry>(this);
        } else {
            signal->disconnect<retry>(this);
        }
    }
}

void AchievementManager::reportToAchievementService() {
    // Taken first, so that progress which a listener causes waits for the next report instead of being lost.
    const AchievementProgressMap report = std::exchange(mPendingAchievementsMap, {});
    globals().getAchievementService().reportAchievementsStatus(report);
    // Recorded as soon as it is sent and before the listeners run, so the same step is not queued
    // twice. The next status fetch replaces these values with the service's own.
    for (const auto& [id, progress] : report) mReportedAchievementsMap[id] = progress;
    mProgressReportedSignal(report);
}

}  // namespace engine
