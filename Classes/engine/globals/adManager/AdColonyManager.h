#pragma once

#include <string>

#include "engine/globals/bridge/android/JavaDelegate.h"
#include "engine/messages/SignalDispatcher.h"

namespace engine {

/// The rewarded-video network. It is itself the signal that a zone's videos have become available, or unavailable.
class AdColonyManager : public SignalDispatcher<bool, std::string>, public virtual Liveness {
public:
    /// Carries a flag and a zone id.
    using ZoneSignal = SignalDispatcher<bool, std::string>;

    AdColonyManager();

    /// Starts the network once the player is logged in and the experiments are known, if they allow it.
    void initialize();

    bool isAdColonyAdAvailable(const std::string& zoneId) const;
    void displayAdColonyAd(const std::string& zoneId);

    const ZoneSignal& getAttemptFinishedSignal() const { return mAttemptFinishedSignal; }

private:
    void onAnonLogin(const std::string& result);
    void onExperimentsFetched();
    void initializeWhenReady();
    void initializeInternal();

    void onAvailabilityChanged(int available, const std::string& zoneId);
    void onAttemptLifeCycle(int event, const std::string& zoneId);
    void onReward(int amount, const std::string& currency);

    bool mIsInitialized = false;
    bool mIsLoginDone = false;
    bool mAreExperimentsFetched = false;
    ZoneSignal mAttemptFinishedSignal;
    JavaDelegate mAvailabilityDelegate;
    JavaDelegate mLifeCycleDelegate;
    JavaDelegate mRewardDelegate;
};

}  // namespace engine
