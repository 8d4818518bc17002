#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/globals/BaseGlobal.h"
#include "engine/globals/ExperimentData.h"
#include "engine/globals/ExperimentNames.h"
#include "engine/globals/blobConflictManager/BaseMergeableMembers.h"

namespace QPX::Net {
struct Response;
}

namespace engine {

/// Says which variant of each A/B experiment the player is in. The service's last answer is kept on the device, and
/// overrides in the saved game win over it. Most features are switched on by variant 2.
class ExperimentManager : public BaseGlobal, public Serialized, public BaseMergeableMembers {
public:
    static constexpr char BLOB_KEY[] = "ExperimentManager";
    static constexpr char EXPERIMENT_STORAGE_KEY[] = "ExperimentStorageKey";
    static constexpr char EXPERIMENT_URL_PATH[] = "/experiment/logAndGetMultiWithVariantName";
    static constexpr char KEY_VARIANT[] = "variant";
    static constexpr char KEY_VARIANT_NAME[] = "variant_name";
    static constexpr char JSON_KEY_CLIENT_ID[] = "clientId";
    static constexpr char JSON_KEY_QID[] = "qid";
    static constexpr char JSON_KEY_EXPERIMENTS[] = "experiments";

    /// The variant that switches a feature on.
    static constexpr int ENABLED_VARIANT = 2;

    ~ExperimentManager() override;

    void setupInitializationPhases(InitializationManagerComponent* component) override;

    /// These three may be called on any thread. An unknown experiment has the number 0 and an empty name.
    int getVariantNumber(const std::string& experiment) const;
    std::string getVariantName(const std::string& experiment) const;
    bool isEnabled(const std::string& experiment) const { return getVariantNumber(experiment) == ENABLED_VARIANT; }

    /// Goes into the next save; `ExperimentData::NO_VARIANT` takes an override back.
    void overrideExperimentVariant(const std::string& experiment, int variantNumber);

    /// Without a session nothing is sent, and no signal follows.
    void fetchVariantsforExperiments(const std::vector<std::string>& experiments);
    /// Whether start-up asks the service at all.
    bool areStoredVariantsExpired() const;
    /// Both tell of a failed answer too.
    bool haveExperimentsBeenFetched() const { return mHaveExperimentsBeenFetched; }
    const SignalDispatcher<>& getExperimentsFetchedSignal() const { return mExperimentsFetchedSignal; }

    void mergeIn(const Json::Value& blob) override;
    void reset() override;

protected:
    void registerSerializedMembers() override;
    void onSerializedMembersAssigned() override { publishVariants(); }

private:
    using Variants = std::map<std::string, ExperimentData>;

    void initializeLoadLocalBlob();
    void initializeMain();
    void onAuthReady(const std::string& result);
    void startup();

    void getExperimentCallback(const QPX::Net::Response& response);
    void loadStoredVariants();
    void storeVariants(const std::string& answer);
    bool parseJsonVariants(const Json::Value& root);
    void publishVariants();

    Variants mFetchedVariants;
    std::map<std::string, std::unique_ptr<ExperimentData>> mOverrideDataMap;
    bool mHaveExperimentsBeenFetched = false;
    bool mIsVariantNameSource = false;
    SignalDispatcher<> mExperimentsFetchedSignal;

    mutable std::mutex mPublishedMutex;
    Variants mPublishedVariants;  ///< The fetched variants under the overrides: all that other threads see.
};

}  // namespace engine
