#pragma once

#include <memory>
#include <string>

#include "engine/globals/BaseGlobal.h"
#include "engine/globals/blobConflictManager/BaseMergeableMembers.h"
#include "engine/globals/globalValueRegistry/GlobalValues.h"
#include "engine/serialization/Serialized.h"

namespace game {

/// The tokens that an account is given, once, for connecting to Facebook.
class FacebookIncentiveManager : public engine::Serialized,
                                 public engine::BaseGlobal,
                                 public engine::BaseMergeableMembers {
public:
    /// Whether the tokens were granted, and a text for the log.
    using GrantDelegate = engine::Delegate<bool, std::string>;

    static constexpr char BLOB_KEY[] = "FacebookIncentiveManager";
    static constexpr char LEVEL_GATE_DATA_FILE[] = "facebookIncentive/fbIncentiveLevelGateData";
    static constexpr char TOKEN_GRANT_DATA_FILE[] = "facebookIncentive/fbIncentiveTokenGrantData";

    void setupInitializationPhases(engine::InitializationManagerComponent* component) override;

    /// Whether screens should advertise it.
    bool isEligibleForIncentive() const;
    int getIncentiveRewardAmount() const;
    bool hasIncentiveBeenRewarded() const { return mHasBeenGrantedIncentive; }

    /// Answers at once, or when the economy has moved to the Facebook account.
    void tryGrantIncentiveReward(std::weak_ptr<GrantDelegate> delegate);

    void mergeIn(const Json::Value& blob) override;
    void reset() override { mHasBeenGrantedIncentive = false; }

protected:
    void registerSerializedMembers() override;

private:
    void initialize();
    void onPaymentsAccountSwitched(int code);
    void performTokenGrant();

    bool mHasBeenGrantedIncentive = false;
    std::weak_ptr<GrantDelegate> mResultDelegate;
    engine::GlobalValues mValues;
};

}  // namespace game
