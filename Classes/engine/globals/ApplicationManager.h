#pragma once

#include "engine/globals/BaseGlobal.h"
#include "engine/messages/SignalDispatcher.h"

namespace engine {

/// Turns the application's life cycle into signals and start-up analytics.
class ApplicationManager : public BaseGlobal {
public:
    ~ApplicationManager() override;

    void setupInitializationPhases(InitializationManagerComponent* component) override;

    /// A cold start needs nothing beyond `becomeActive`, which the platform sends as well.
    void becomeActiveOnColdStart() {}
    void becomeActive();
    void becomeInactive();
    void becomeBackgrounded();

    const SignalDispatcher<>& getApplicationBecomeActiveSignal() const { return mBecomeActiveSignal; }
    const SignalDispatcher<>& getApplicationBecomeInactiveSignal() const { return mBecomeInactiveSignal; }
    const SignalDispatcher<>& getApplicationBecomeBackgroundedSignal() const { return mBecomeBackgroundedSignal; }

private:
    void initialize();
    void logStartup();
    void logDemographic();
    void delayedLogDemographic(bool fetched);

    SignalDispatcher<> mBecomeActiveSignal;
    SignalDispatcher<> mBecomeInactiveSignal;
    SignalDispatcher<> mBecomeBackgroundedSignal;
};

}  // namespace engine
