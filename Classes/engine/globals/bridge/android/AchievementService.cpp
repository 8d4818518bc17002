/*
 * Passes achievement requests to static Java methods and brings the status answers back as maps
 * from id to progress. A status request travels with a delegate handle and a request number; Java
 * returns the number with a JSON text, which is parsed and handed to whoever that number belongs
 * to. Start-up takes a separate path: it attempts an automatic sign-in, at once or after the
 * experiments have arrived, because one of them can suppress it. A change of sign-in state is
 * announced through a signal that carries the state as Java gives it at that moment.
 */
#include "engine/globals/bridge/android/AchievementService.h"

#include "engine/globals/ExperimentManager.h"
#include "engine/globals/ExperimentNames.h"
#include "engine/globals/Globals.h"
#include "engine/globals/bridge/android/BridgeDeviceInfoManager.h"
#include "engine/globals/bridge/android/JavaDelegate.h"
#include "engine/globals/bridge/android/JavaManager.h"
#include "engine/globals/bridge/android/PendingRequests.h"
#include "engine/utilities/JsonUtilities.h"
#include "engine/utilities/Logger.h"

namespace engine {
namespace {

constexpr char CLASS_NAME[] = "com.mervo.brevark.jni.managers.AchievementService";
constexpr JavaManager JAVA(CLASS_NAME);
/// The sign-in test, whose fatal text is worded apart.
constexpr JavaManager JAVA_SIGN_IN(CLASS_NAME, JavaManager::MissingText::MethodQuoted);

/// Empty for "error", and for any other text that is not an object of numbers.
AchievementProgressMap readProgress(const std::string& text) {
    const auto answer = JsonUtilities::parseObject(text);
    if (!answer) return {};

    AchievementProgressMap progress;
    for (const std::string& id : answer->getMemberNames()) {
        const Json::Value& fraction = (*answer)[id];
        // One value that is not a number discards the whole answer, including the entries already
        // read, so nobody receives a partial map: {"a": 0.5, "b": "x"} gives an empty one.
        if (!fraction.isNumeric()) return {};
        // Keeps the range from 0 to 1 that the map promises: 1.2 is stored as 1, and -0.1 as 0.
        progress[id] = static_cast<float>(std::clamp(fraction.asDouble(), 0.0, 1.0));
        LOG(Info) << "achievement id: " << id << ", progress: " << progress[id];
    }
    return progress;
}

}  // namespace

/// Pairs the answers from Java with those who asked.
class AchievementService::Impl : public virtual Liveness {
public:
    void retrieveAchievementStatus(std::weak_ptr<StatusDelegate> caller) {
        // The request is recorded while the arguments are evaluated, so its entry exists before
        // Java runs and can answer.
        JAVA.callStatic("getAchievementStatus", mCompletion.getHandle(), mRequests.add(std::move(caller)));
    }

private:
    void onAchievementsFetched(int requestId, const std::string& text) {
        LOG(Info) << "bridge Achievements onAchievementsFetched";
        LOG(Info) << "data: " << text;
        // An unreadable text still answers the request, with an empty map, rather than leaving it
        // pending.
        mRequests.answer(requestId, readProgress(text));
    }

    PendingRequests<AchievementProgressMap> mRequests;
    // Declared after the requests, so it is destroyed before them: the delegate that reaches into
    // them goes first.
    JavaDelegate mCompletion{JavaDelegate::Target::create<&Impl::onAchievementsFetched>(this)};
};

AchievementService::AchievementService() : mImpl(std::make_unique<Impl>()) {}

// Stands here because deleting through the unique_ptr needs the full Impl, which the header only
// declares.
AchievementService::~AchievementService() = default;

void AchievementService::setupInitializationPhases(InitializationManagerComponent* component) {
    registerPhase(component, initializationPhases::Main, &AchievementService::initialize, globals().getExperiment());
}

void AchievementService::initialize() {
    LOG(Info) << "bridge Achievements init";
    ExperimentManager& experiment = globals().getExperiment();
    // Waits only when the stored variants have expired and no new ones have been fetched. In every
    // other case the variants at hand decide right away.
    if (experiment.areStoredVariantsExpired() && !experiment.haveExperimentsBeenFetched()) {
        experiment.getExperimentsFetchedSignal().connect<&AchievementService::checkExperimentAndDoAutoSignIn>(this);
    } else {
        checkExperimentAndDoAutoSignIn();
    }
    // The phase completes without waiting for the experiments or the sign-in, so a slow network
    // does not hold up the start here.
    completeInitializationForPhase(initializationPhases::Main);
}

void AchievementService::checkExperimentAndDoAutoSignIn() {
    LOG(Info) << "bridge Achievements doAutoSignIn";
    ExperimentManager& experiment = globals().getExperiment();
    // Makes this a single attempt: a later fetch of experiments does not start another sign-in.
    // The direct call from initialize passes through here too, with nothing connected.
    experiment.getExperimentsFetchedSignal().disconnect<&AchievementService::checkExperimentAndDoAutoSignIn>(this);

    const BridgeDeviceInfoManager& device = globals().getDeviceInfoManager();
    if (!device.isOnline() || device.installationSource() == BridgeDeviceInfoManager::AMAZON_APP_STORE) return;
    if (experiment.isEnabled(experiments::GOOGLEPLAY_LOGIN_HIDE)) return;
    JAVA.callStatic("beginAutoSignIn");
}

bool AchievementService::isAuthenticatedForAchievements() const {
    LOG(Info) << "bridge Achievements isAuthenticated?";
    return JAVA_SIGN_IN.callStatic<bool>("isAuthenticatedForAchievements");
}

void AchievementService::surfaceAchievementsLoginScreen() {
    LOG(Info) << "bridge Achievements surface GP login";
    JAVA.callStatic("surfaceAchievementsLoginScreen");
}

void AchievementService::signOutOfAchievementService() {
    LOG(Info) << "bridge Achievements sign out platform service";
    JAVA.callStatic("signOutAchievementsService");
}

void AchievementService::surfaceAchievementsSummaryScreen() {
    LOG(Info) << "bridge Achievements screen service";
    JAVA.callStatic("surfaceAchievementsScreen");
}

void AchievementService::notifyAchievementAuthenticationStatusHasChanged() {
    LOG(Info) << "bridge Achievements auth status changed";
    // Asks Java for the state instead of taking it from the notifier, so listeners hear what holds
    // now.
    mAuthenticationStatusChangedSignal(isAuthenticatedForAchievements());
}

void AchievementService::retrieveAchievementStatus(std::weak_ptr<StatusDelegate> caller) {
    LOG(Info) << "bridge Achievements getAchievementStatus";
    mImpl->retrieveAchievementStatus(std::move(caller));
}

void AchievementService::reportAchievementsStatus(const AchievementProgressMap& progress) {
    LOG(Info) << "bridge Achievements reportAchievementStatus";
    // Starting from an object value makes an empty map an empty JSON object rather than null.
    Json::Value report(Json::objectValue);
    for (const auto& [id, fraction] : progress) report[id] = fraction;
    JAVA.callStatic("reportAchievementStatus", JsonUtilities::write(report));
}

}  // namespace engine
