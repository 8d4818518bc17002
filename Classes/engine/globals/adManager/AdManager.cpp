/*
 * Decides who sees which ad and passes the permitted calls on to Impl, which talks to the Java
 * side and owns the AdColonyManager. House ads start only if one of their experiments is enabled
 * and the login has succeeded; after that, each kind is checked against its own experiment when it
 * is shown. Rewarded videos take a separate path, where AdColonyManager applies its own
 * conditions. The initialization phase completes without waiting for the login.
 */
#include "engine/globals/adManager/AdManager.h"

#include "engine/globals/ExperimentManager.h"
#include "engine/globals/ExperimentNames.h"
#include "engine/globals/Globals.h"
#include "engine/globals/adManager/AdColonyManager.h"
#include "engine/globals/blobStorageManager/BlobStorageManager.h"
#include "engine/globals/bridge/android/BridgeDeviceInfoManager.h"
#include "engine/globals/newAuthManager/AuthManager.h"
#include "engine/utilities/Logger.h"
#include "stage/core/Settings.h"
#include "stage/java/JavaClass.h"

namespace engine {
namespace {

/// A build may leave the ad networks out, so a missing method is skipped.
constexpr stage::JavaClass JAVA("com/mervo/brevark/jni/managers/MervoAdManager");

// One enabled entry is enough to start the house ads. mayShow() then checks the experiment of the
// single ad, so starting them does not open all four kinds.
constexpr const char* HOUSE_AD_EXPERIMENTS[] = {experiments::OBLU_BANNER, experiments::OBLU_INTERSTITIALS,
                                                experiments::OBLU_PRESTITIAL, experiments::OBLU_MOREGAMESLIST};

bool isEnabled(const char* experimentName) { return globals().getExperiment().isEnabled(experimentName); }

bool isOnline() { return globals().getDeviceInfoManager().isOnline(); }

bool isFromAmazon() {
    return globals().getDeviceInfoManager().installationSource() == BridgeDeviceInfoManager::AMAZON_APP_STORE;
}

}  // namespace

/// The two networks, with no question asked about who may see what.
class AdManager::Impl {
public:
    void setEnvironment() { JAVA.callStatic("setEnvironment"); }
    void setTargeting(const std::string& audience) { JAVA.callStatic("setTargeting", audience); }

    void initializeAds() {
        // AdManager::initialize() makes this call too. Once the network is running, the repeat
        // does not start it again.
        mAdColony.initialize();
        JAVA.callStatic("initializeAds");
    }

    void displayBannerAd() { JAVA.callStatic("showBannerAd"); }
    void hideBannerAd() { JAVA.callStatic("hideBannerAd"); }
    void displayInterstitialAd() { JAVA.callStatic("showInterstitialAd"); }
    void precacheInterstitialAd() { JAVA.callStatic("precacheInterstitialAd"); }
    void displayPrestitialAd() { JAVA.callStatic("showPrestitialAd"); }
    void precachePrestitialAd() { JAVA.callStatic("precachePrestitialAd"); }
    void displayMoreGamesList() { JAVA.callStatic("showMoreGamesList"); }

    AdColonyManager& getAdColony() { return mAdColony; }

private:
    AdColonyManager mAdColony;
};

AdManager::AdManager() : mImpl(std::make_unique<Impl>()) {}

// Defined here, where Impl is complete, because unique_ptr needs the full type to delete it.
AdManager::~AdManager() = default;

void AdManager::setupInitializationPhases(InitializationManagerComponent* component) {
    // The login manager and the blob storage manager are handed over along with the phase;
    // initialize() asks the former whether the player is logged in.
    registerPhase(component, initializationPhases::Main, &AdManager::initialize, globals().getAuthManager(),
                  globals().getBlobStorageManager());
}

void AdManager::initialize() {
    // Decided once, on the variants stored by the last run, so a first launch shows no house ads.
    if (std::ranges::any_of(HOUSE_AD_EXPERIMENTS, isEnabled)) {
        AuthManager& auth = globals().getAuthManager();
        if (auth.isAuthenticationComplete()) {
            startup();
        } else {
            // The connection lasts until startup() removes it, so a failed login leaves the
            // manager listening for a later success.
            auth.getLoginSignal().connect<&AdManager::onLogin>(this);
        }
    }
    // Outside the condition above, so rewarded videos can run for a player who has no house ad
    // experiment.
    mImpl->getAdColony().initialize();
    completeInitializationForPhase(initializationPhases::Main);
}

void AdManager::onLogin(const std::string& result) {
    if (result != AuthManager::FACEBOOK_LOGIN_SUCCESS_MSG) {
        LOG(Trace) << "Ad Manager not booted, anon auth failed";
        return;
    }
    LOG(Trace) << "Ad Manager notification received anon auth ready";
    startup();
}

void AdManager::startup() {
    // A later login would otherwise run startup() a second time. When initialize() comes here
    // directly, the handler was not connected in that call.
    globals().getAuthManager().getLoginSignal().disconnect<&AdManager::onLogin>(this);
    mImpl->setEnvironment();
    mImpl->setTargeting(globals().getExperiment().getVariantName(experiments::OBLU));
    mImpl->initializeAds();
    // Raised last, so mayShow() refuses every house ad until the environment, the targeting and
    // the ads have been set up.
    mIsInitialized = true;
}

// The experiment is asked on each call, so a variant that changes during the session takes effect
// with the next ad.
bool AdManager::mayShow(const char* experimentName) const { return mIsInitialized && isEnabled(experimentName); }

void AdManager::showBannerAd() {
    if (mayShow(experiments::OBLU_BANNER)) mImpl->displayBannerAd();
}

// Hiding asks for no permission, so a banner already on screen can be removed even if its
// experiment has since been turned off.
void AdManager::hideBannerAd() { mImpl->hideBannerAd(); }

void AdManager::showInterstitialAd() {
    // Unlike the banner and the list of games, full-screen ads also need a connection at the
    // moment they are shown.
    if (isOnline() && mayShow(experiments::OBLU_INTERSTITIALS)) mImpl->displayInterstitialAd();
}

void AdManager::precacheInterstitialAd() { mImpl->precacheInterstitialAd(); }

void AdManager::showPrestitialAd() {
    if (isOnline() && mayShow(experiments::OBLU_PRESTITIAL)) mImpl->displayPrestitialAd();
}

void AdManager::precachePrestitialAd() { mImpl->precachePrestitialAd(); }

void AdManager::showMoreGamesList() {
    if (mayShow(experiments::OBLU_MOREGAMESLIST)) mImpl->displayMoreGamesList();
}

bool AdManager::isAdColonyAdAvailable(const std::string& zoneId) const {
    return mImpl->getAdColony().isAdColonyAdAvailable(zoneId);
}

// The outcome arrives later through getAdColonyAdAttemptFinishedSignal(), with true for a finished
// video and false for one not shown.
void AdManager::showAdColonyAd(const std::string& zoneId) { mImpl->getAdColony().displayAdColonyAd(zoneId); }

const SignalDispatcher<bool, std::string>& AdManager::getAdColonyAdAvailabilityChangedSignal() const {
    // The manager is itself the availability signal, so it is returned as its base class. The
    // reference is valid as long as this AdManager lives.
    return mImpl->getAdColony();
}

const SignalDispatcher<bool, std::string>& AdManager::getAdColonyAdAttemptFinishedSignal() const {
    return mImpl->getAdColony().getAttemptFinishedSignal();
}

std::string AdManager::getAdColonyAppId() {
    // An install from the Amazon store reads "adColonyAmazonAppId" and other installs read
    // "adColonyAppId". The zone below is chosen by the same test, so the two belong together.
    return stage::Settings::get(isFromAmazon() ? "adColonyAmazonAppId" : "adColonyAppId");
}

std::string AdManager::getAdColonyZoneToken() {
    return stage::Settings::get(isFromAmazon() ? "adColonyAmazonZoneId" : "adColonyZoneId");
}

}  // namespace engine
