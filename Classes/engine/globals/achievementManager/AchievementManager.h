#pragma once

#include <memory>
#include <string>

#include "engine/globals/BaseGlobal.h"
#include "engine/globals/bridge/android/AchievementService.h"

namespace engine {

class AchievementManagerData;
class BaseAchievement;

/// Reports to the achievement service what it has not heard yet, waiting while it is out of reach.
class AchievementManager : public BaseGlobal {
public:
    static constexpr float NOTHING_TO_REPORT = -1.0f;

    void setupInitializationPhases(InitializationManagerComponent* component) override;

    /// The achievements that are being watched.
    const AchievementManagerData& getAchievementData();

    /// Fires after each report, with what was reported.
    const SignalDispatcher<AchievementProgressMap>& getProgressReportedSignal() const {
        return mProgressReportedSignal;
    }

    bool hasFetchedAchievments() const { return !mReportedAchievementsMap.empty(); }
    /// The fraction that the service knows of. An unknown id is fatal.
    float getReportedPercentComplete(const std::string& achievementID) const;

    /// `fraction` rounded down to a multiple of `interval`, or `NOTHING_TO_REPORT` unless that is news to the service.
    float calculateProgressToReportToAchievementService(const std::string& achievementID, float fraction,
                                                        float interval) const;

    bool canCommunicateWithAchievementService() const;

private:
    void initialize();
    void startup();
    void onFacebookLogin(const std::string& result);

    void onAchievementsStatusFetched(const AchievementProgressMap& status);
    void onAchievementProgressMade(BaseAchievement* achievement);
    /// False when the achievement has nothing to report.
    bool addToPendingReport(const BaseAchievement& achievement);

    /// The argument is whatever a connectivity signal carries, and is not used.
    void tryPerformQueuedCommunicationWithAchievementService(bool);
    void setWaitingForConnectivity(bool waiting);
    void reportToAchievementService();

    const AchievementManagerData* mData = nullptr;  ///< The config cache's; it outlasts a clearing of that cache.
    AchievementProgressMap mReportedAchievementsMap;
    AchievementProgressMap mPendingAchievementsMap;
    bool mIsStatusFetchQueued = false;
    bool mIsReportQueued = false;
    bool mIsWaitingForConnectivity = false;
    SignalDispatcher<AchievementProgressMap> mProgressReportedSignal;
    std::shared_ptr<AchievementService::StatusDelegate> mStatusDelegate;
};

}  // namespace engine
