/*
 * Runs the rewarded videos through a Java class and turns its callbacks into signals. initialize()
 * waits for two things, the login and the experiments, and whichever arrives last starts the Java
 * side, provided the experiment is enabled. From then on Java reports through three delegates:
 * availability is passed on by the object itself, the course of a video steers the game's sound
 * and ends in the attempt signal, and a reward refreshes the balance.
 */
#include "engine/globals/adManager/AdColonyManager.h"

#include "engine/globals/ExperimentManager.h"
#include "engine/globals/ExperimentNames.h"
#include "engine/globals/Globals.h"
#include "engine/globals/TrackManager.h"
#include "engine/globals/adManager/AdManager.h"
#include "engine/globals/audioManager/AudioManager.h"
#include "engine/globals/newAuthManager/AuthManager.h"
#include "engine/globals/paymentsManager/PaymentsManager.h"
#include "engine/utilities/Logger.h"
#include "stage/java/JavaClass.h"

namespace engine {
namespace {

/// A build may leave the ad networks out, so a missing method is skipped.
constexpr stage::JavaClass JAVA("com.mervo.brevark.jni.managers.AdColonyManager");

// Event codes that the Java side passes to onAttemptLifeCycle(), so the numbers must match on both
// sides.
constexpr int VIDEO_STARTED = 1;
constexpr int VIDEO_FINISHED = 2;
constexpr int VIDEO_NOT_SHOWN = 3;  ///< Refused, as when the network has none to give or the player declines it.

}  // namespace

AdColonyManager::AdColonyManager()
    : mAvailabilityDelegate(JavaDelegate::Target::create<&AdColonyManager::onAvailabilityChanged>(this)),
      mLifeCycleDelegate(JavaDelegate::Target::create<&AdColonyManager::onAttemptLifeCycle>(this)),
      mRewardDelegate(JavaDelegate::Target::create<&AdColonyManager::onReward>(this)) {}

// Each condition is read first and its signal connected only if it is still open. When both
// already hold, the network starts within this call.
void AdColonyManager::initialize() {
    AuthManager& auth = globals().getAuthManager();
    mIsLoginDone = auth.isAuthenticationComplete();
    if (!mIsLoginDone) auth.getAnonLoginSignal().connectOnce<&AdColonyManager::onAnonLogin>(this);

    ExperimentManager& experiment = globals().getExperiment();
    mAreExperimentsFetched = experiment.haveExperimentsBeenFetched();
    if (!mAreExperimentsFetched)
        experiment.getExperimentsFetchedSignal().connectOnce<&AdColonyManager::onExperimentsFetched>(this);

    initializeWhenReady();
}

void AdColonyManager::onAnonLogin(const std::string& result) {
    globals().getAuthManager().getAnonLoginSignal().disconnect<&AdColonyManager::onAnonLogin>(this);
    // Any other result leaves the flag down, and the network stays off unless initialize() is run
    // again.
    mIsLoginDone = result == AuthManager::FACEBOOK_LOGIN_SUCCESS_MSG;
    initializeWhenReady();
}

void AdColonyManager::onExperimentsFetched() {
    globals().getExperiment().getExperimentsFetchedSignal().disconnect<&AdColonyManager::onExperimentsFetched>(this);
    mAreExperimentsFetched = true;
    initializeWhenReady();
}

void AdColonyManager::initializeWhenReady() {
    // Reached from three places in no fixed order. mIsInitialized keeps the Java side from being
    // started twice, as AdManager can call initialize() more than once.
    if (!mIsInitialized && mIsLoginDone && mAreExperimentsFetched) initializeInternal();
}

void AdColonyManager::initializeInternal() {
    const ExperimentManager& experiment = globals().getExperiment();
    // Asked only once the experiments are fetched. A player outside the experiment leaves
    // mIsInitialized false, so isAdColonyAdAvailable() keeps answering false.
    if (!experiment.isEnabled(experiments::AD_COLONY)) {
        LOG(Trace) << "AdColony Not on experiment, variant is " << experiment.getVariantNumber(experiments::AD_COLONY);
        return;
    }
    // The handles go in the order availability, life cycle, reward, which the Java method has to
    // expect.
    JAVA.callStatic("initialize", AdManager::getAdColonyAppId(), AdManager::getAdColonyZoneToken(),
                    mAvailabilityDelegate.getHandle(), mLifeCycleDelegate.getHandle(), mRewardDelegate.getHandle());
    mIsInitialized = true;
}

bool AdColonyManager::isAdColonyAdAvailable(const std::string& zoneId) const {
    return mIsInitialized && JAVA.callStatic<bool>("isAdColonyAdAvailable", zoneId);
}

void AdColonyManager::displayAdColonyAd(const std::string& zoneId) { JAVA.callStatic("showAdColonyAd", zoneId); }

// Calling the object fires it as a signal: 1 becomes true, while 0 and negative numbers become
// false.
void AdColonyManager::onAvailabilityChanged(int available, const std::string& zoneId) {
    (*this)(available > 0, zoneId);
}

void AdColonyManager::onAttemptLifeCycle(int event, const std::string& zoneId) {
    if (event == VIDEO_STARTED) {
        globals().getAudioManager().pauseAllSound();
    } else if (event == VIDEO_FINISHED) {
        globals().getAudioManager().resumeAllSound();
        mAttemptFinishedSignal(true, zoneId);
    } else if (event == VIDEO_NOT_SHOWN) {
        // The sound is left alone here, because it is VIDEO_STARTED that pauses it. Listeners
        // still get an answer, so they need not wait for a video that will not come.
        mAttemptFinishedSignal(false, zoneId);
    }
}

void AdColonyManager::onReward(int amount, const std::string& currency) {
    // Without a payment there is no balance to refresh and no income to track.
    if (amount <= 0) return;

    // The network has paid into the player's account; the game only has to look.
    PaymentsManager& payments = globals().getPaymentsManager();
    payments.syncBalanceAndInventory();
    globals().getTrackManager().logEconomy(currency, amount, "", tracking::FREE_CREDIT, "", "", tracking::INFLOW,
                                           tracking::W2E_GRANT, static_cast<int>(payments.getRealTokenBalance()), 0);
}

}  // namespace engine
