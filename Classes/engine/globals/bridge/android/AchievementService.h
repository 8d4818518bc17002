#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/globals/BaseGlobal.h"

namespace engine {

/// How far each achievement has come, by its id: from 0 to 1.
using AchievementProgressMap = std::unordered_map<std::string, float>;

/// The store's achievement service: signing in, its screens, and the progress that it keeps.
class AchievementService : public BaseGlobal {
public:
    using StatusDelegate = Delegate<AchievementProgressMap>;

    AchievementService();
    ~AchievementService() override;

    void setupInitializationPhases(InitializationManagerComponent* component) override;

    bool isAuthenticatedForAchievements() const;
    void surfaceAchievementsLoginScreen();
    void signOutOfAchievementService();
    void surfaceAchievementsSummaryScreen();

    /// Carries whether the player is signed in now.
    const SignalDispatcher<bool>& getAchievementAuthenticationStatusChangedSignal() const {
        return mAuthenticationStatusChangedSignal;
    }
    void notifyAchievementAuthenticationStatusHasChanged();

    /// Answers in a later frame; with an empty map when the service could not be asked.
    void retrieveAchievementStatus(std::weak_ptr<StatusDelegate> caller);
    void reportAchievementsStatus(const AchievementProgressMap& progress);

    // This platform's service has no use for these.
    void setAchievementsSuccessfullyDownloaded(bool) {}
    void onExperimentsFetched() {}
    void authenticate() {}

private:
    class Impl;

    void initialize();
    void checkExperimentAndDoAutoSignIn();

    std::unique_ptr<Impl> mImpl;
    SignalDispatcher<bool> mAuthenticationStatusChangedSignal;
};

}  // namespace engine
