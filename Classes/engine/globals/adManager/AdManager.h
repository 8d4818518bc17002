#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/globals/BaseGlobal.h"

namespace engine {

/// Shows the house ads and the rewarded videos, each only to players whose experiment variants allow it.
class AdManager : public BaseGlobal {
public:
    AdManager();
    ~AdManager() override;

    void setupInitializationPhases(InitializationManagerComponent* component) override;

    void showBannerAd();
    void hideBannerAd();
    void showInterstitialAd();
    void precacheInterstitialAd();
    void showPrestitialAd();
    void precachePrestitialAd();
    void showMoreGamesList();

    bool isAdColonyAdAvailable(const std::string& zoneId) const;
    void showAdColonyAd(const std::string& zoneId);
    /// Carries whether the zone has a video, and the zone's id.
    const SignalDispatcher<bool, std::string>& getAdColonyAdAvailabilityChangedSignal() const;
    /// Carries whether the video was shown, and the zone's id.
    const SignalDispatcher<bool, std::string>& getAdColonyAdAttemptFinishedSignal() const;

    /// Each store has identifiers of its own; these are of the store that the game came from.
    static std::string getAdColonyAppId();
    static std::string getAdColonyZoneToken();
    static std::vector<std::string> getAdColonyZoneIds() { return {getAdColonyZoneToken()}; }

private:
    class Impl;

    void initialize();
    void onLogin(const std::string& result);
    void startup();

    bool mayShow(const char* experimentName) const;

    std::unique_ptr<Impl> mImpl;
    bool mIsInitialized = false;
};

}  // namespace engine
