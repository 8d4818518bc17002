/*
 * Combines two sources of variants, the service's answer and the overrides from the saved game,
 * into one published map that lookups read under a lock. The first phase loads the stored answer,
 * so lookups have values before any network traffic; the main phase waits for a login and then
 * asks the service if the stored answer has expired. Stored and fresh answers take the same way
 * through `parseJsonVariants()`. Whoever changes either source must call `publishVariants()`
 * afterwards, or lookups keep returning the old variants.
 */
#include "engine/globals/ExperimentManager.h"

#include <optional>

#include "engine/globals/CacheManager/CacheManager.h"
#include "engine/globals/CacheManager/Caches/NetClientCache.h"
#include "engine/globals/Globals.h"
#include "engine/globals/blobStorageManager/BlobStorageManager.h"
#include "engine/globals/bridge/android/BridgeDeviceInfoManager.h"
#include "engine/globals/bridge/android/Storage.h"
#include "engine/globals/newAuthManager/AuthManager.h"
#include "engine/utilities/FileUtilities.h"
#include "engine/utilities/JsonUtilities.h"
#include "engine/utilities/StringUtilities.h"
#include "engine/utilities/UIUtilities.h"
#include "qpx/net/Experiment.h"

namespace engine {
namespace {

/// The number in one experiment's answer, which may be written as a text. Nothing when it has the wrong shape.
std::optional<int> variantOf(const Json::Value& answer) {
    // Both {"variant": 2} and {"variant": "2"} give 2.
    if (!answer.isObject()) return std::nullopt;
    const Json::Value& variant = answer[ExperimentManager::KEY_VARIANT];
    if (variant.isString()) {
        // A text that `parse` leaves unread therefore counts as variant 0 and does not reject the
        // answer.
        int number = 0;
        StringUtilities::parse(variant.asString(), number);
        return number;
    }
    // JsonCpp would convert `true` to 1, hence the separate test for booleans. It also converts
    // null to 0, so an object without a "variant" member yields 0, not nothing.
    if (variant.isBool() || !variant.isConvertibleTo(Json::intValue)) return std::nullopt;
    return variant.asInt();
}

std::string describeHeaders(const QPX::Net::Response& response) {
    std::string text;
    for (const auto& [name, value] : response.headers) text += name + ": " + value + ", ";
    return text;
}

}  // namespace

// Only the instance that installed itself may clear the source. `mergeIn()` creates a short-lived
// second manager, whose destruction would otherwise cut off the real one.
ExperimentManager::~ExperimentManager() {
    if (mIsVariantNameSource) FileUtilities::setVariantNameSource(nullptr);
}

// Only the overrides belong to the saved game; the service's answer is kept in the device storage
// instead.
void ExperimentManager::registerSerializedMembers() {
    registerMember<&ExperimentManager::mOverrideDataMap>("OverrideDataMap");
}

void ExperimentManager::setupInitializationPhases(InitializationManagerComponent* component) {
    registerPhase(component, initializationPhases::LoadLocalBlob, &ExperimentManager::initializeLoadLocalBlob);
    registerPhase(component, initializationPhases::Main, &ExperimentManager::initializeMain,
                  globals().getAuthManager());
}

void ExperimentManager::initializeLoadLocalBlob() {
    connectToBlobConflictManagerSignals();
    // Registered before the stored answer is read, because reading it adds override entries and
    // ends in `saveBlob()`.
    globals().getBlobStorageManager().registerSerializedObject(BLOB_KEY, this);
    loadStoredVariants();

    // Set after the stored variants are in place, so that file lookups see them from the first
    // call. The callable holds `this`, which is why the destructor has to remove it.
    FileUtilities::setVariantNameSource(std::bind_front(&ExperimentManager::getVariantName, this));
    mIsVariantNameSource = true;
    completeInitializationForPhase(initializationPhases::LoadLocalBlob);
}

void ExperimentManager::initializeMain() {
    if (globals().getAuthManager().isAuthenticationComplete()) {
        startup();
    } else {
        AuthManager::getLoginSignal().connect<&ExperimentManager::onAuthReady>(this);
    }
    // The phase completes without waiting for the login or the answer, so variants can still
    // change after initialization.
    completeInitializationForPhase(initializationPhases::Main);
}

// Other results leave the connection in place, so a later successful login still starts the fetch.
// Disconnecting then keeps further logins from repeating it.
void ExperimentManager::onAuthReady(const std::string& result) {
    if (result != AuthManager::FACEBOOK_LOGIN_SUCCESS_MSG) return;
    AuthManager::getLoginSignal().disconnect<&ExperimentManager::onAuthReady>(this);
    startup();
}

void ExperimentManager::startup() {
    if (!areStoredVariantsExpired()) return;
    fetchVariantsforExperiments(
        {std::begin(experiments::EXPERIMENTS_TO_FETCH), std::end(experiments::EXPERIMENTS_TO_FETCH)});
}

// A result of 0 does not tell an unknown experiment from variant 0. The name does: it is empty for
// the first and "Variant0" for the second.
int ExperimentManager::getVariantNumber(const std::string& experiment) const {
    const std::lock_guard lock(mPublishedMutex);
    const auto found = mPublishedVariants.find(experiment);
    return found == mPublishedVariants.end() ? 0 : found->second.getVariantNumber();
}

std::string ExperimentManager::getVariantName(const std::string& experiment) const {
    const std::lock_guard lock(mPublishedMutex);
    const auto found = mPublishedVariants.find(experiment);
    return found == mPublishedVariants.end() ? "" : found->second.getVariantName();
}

// A negative number keeps the entry but lets the fetched variant show through again.
void ExperimentManager::overrideExperimentVariant(const std::string& experiment, int variantNumber) {
    mOverrideDataMap[experiment] = std::make_unique<ExperimentData>(variantNumber);
    publishVariants();
}

// Negative overrides are skipped: fetched {A: 1, B: 2} with overrides {A: 2, B: -1, C: 0}
// publishes {A: 2, B: 2, C: 0}. The lock covers just the swap, and the old map is destroyed after
// its release, since `variants` was declared first. The two source maps have no lock, so they must
// not be changed from several threads at once.
void ExperimentManager::publishVariants() {
    Variants variants = mFetchedVariants;
    for (const auto& [experiment, forced] : mOverrideDataMap) {
        if (forced->getVariantNumber() >= 0) variants[experiment] = *forced;
    }
    const std::lock_guard lock(mPublishedMutex);
    mPublishedVariants.swap(variants);
}

bool ExperimentManager::areStoredVariantsExpired() const {
    return globals().getStorage().isTTLExpired(EXPERIMENT_STORAGE_KEY);
}

void ExperimentManager::fetchVariantsforExperiments(const std::vector<std::string>& experiments) {
    const auto* const service = globals().getCacheManager().getCache<NetClientCache>().get<QPX::Net::Experiment>(
        NetClientCache::AuthorizationType::SessionToken);
    if (!service) {
        LOG(Error) << "Unable to fetch experiments from server";
        return;
    }

    const AuthManager& auth = globals().getAuthManager();
    service->logAndGetMultiVariantName({.clientId = globals().getDeviceInfoManager().clientID(),
                                        .experiments = experiments,
                                        .overrideSnid = AuthManager::FACEBOOK_QID_NETWORK_ID,
                                        .partitionId = auth.getCurrentUserPlayerID(),
                                        .primarySn = AuthManager::ANONYMOUS_NETWORK_ID,
                                        .primaryQid = auth.getCurrentUserPrimaryQID(),
                                        .SNUid = auth.getCurrentUserPlayerID(),
                                        .logWithSNUid = true},
                                       UIUtilities::onUiThread(this, &ExperimentManager::getExperimentCallback));
}

void ExperimentManager::getExperimentCallback(const QPX::Net::Response& response) {
    if (response.succeeded()) {
        LOG(Info) << "Experiment retrieved. statusCode: " << response.status << ", response data=" << response.body;
        storeVariants(response.body);
    } else {
        const bool isOffline = globals().getDeviceInfoManager().isOfflineAnswer(response.status);
        LOG_AT(isOffline ? logging::Info : logging::Fatal)
            << "Failed to retrieve experiments. statusCode: " << response.status
            << ", response headers: " << describeHeaders(response) << ", response data: " << response.body;
    }
    // Set for failures too, and before the signal, so that a listener that checks the flag finds
    // it true. A good answer is already published by now.
    mHaveExperimentsBeenFetched = true;
    mExperimentsFetchedSignal();
}

void ExperimentManager::loadStoredVariants() {
    if (const auto root = JsonUtilities::parseObject(globals().getStorage().getString(EXPERIMENT_STORAGE_KEY))) {
        parseJsonVariants(*root);
    }
}

// The answer is stored as received, and only after it has parsed, so a malformed one does not
// overwrite the last usable one.
void ExperimentManager::storeVariants(const std::string& answer) {
    if (const auto root = JsonUtilities::parseObject(answer); root && parseJsonVariants(*root)) {
        // Expired at once, so that every launch asks again and uses this answer meanwhile.
        globals().getStorage().store(EXPERIMENT_STORAGE_KEY, answer, Storage::EXPIRES_AT_ONCE);
    } else {
        LOG(Fatal) << "Failed to parse experiments json.";
    }
}

// All or nothing: one malformed entry, or an empty object, returns false before any member is
// touched. A good answer replaces the fetched variants as a whole, so an experiment it leaves out
// loses its fetched variant.
bool ExperimentManager::parseJsonVariants(const Json::Value& root) {
    Variants fetched;
    for (auto experiment = root.begin(); experiment != root.end(); ++experiment) {
        const std::optional<int> variant = variantOf(*experiment);
        if (!variant) return false;
        fetched.emplace(experiment.name(), *variant);
    }
    if (fetched.empty()) return false;

    // Every experiment gets an entry in the saved game, for the support tool to fill in.
    for (const auto& [experiment, variant] : fetched) {
        // `operator[]` creates a null pointer for a new experiment, hence the null test below. An
        // override of 0 or more is left as it is.
        auto& forced = mOverrideDataMap[experiment];
        if (!forced || forced->getVariantNumber() < 0) {
            forced = std::make_unique<ExperimentData>(ExperimentData::NO_VARIANT);
        }
    }
    mFetchedVariants = std::move(fetched);
    publishVariants();
    globals().getBlobStorageManager().saveBlob();
    return true;
}

// An incoming "no variant" erases a local override: that is how the support tool takes one back.
void ExperimentManager::mergeIn(const Json::Value& blob) {
    // Read into a separate object, so that overrides missing from the blob survive: local {A: 2,
    // B: 1} with incoming {A: -1} becomes {A: -1, B: 1}.
    ExperimentManager incoming;
    if (!readRecord(blob, BLOB_KEY, incoming)) return;
    for (auto& [experiment, forced] : incoming.mOverrideDataMap) mOverrideDataMap[experiment] = std::move(forced);
    publishVariants();
}

// Takes back the overrides but keeps their entries; the fetched variants stay and show through.
void ExperimentManager::reset() {
    for (const auto& [experiment, forced] : mOverrideDataMap) forced->setVariantNumber(ExperimentData::NO_VARIANT);
    publishVariants();
}

}  // namespace engine
