#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/components/messages/triggers/BaseTriggerComponent.h"
#include "game/UI/TapButton.h"
#include "game/facebookConnect/FacebookDialogs.h"

namespace game {

/// Logs in to Facebook when its owner is tapped, may claim the reward for a first login, and tells how it went.
class FacebookLoginButtonComponent : public TapButton<engine::BaseTriggerComponent> {
public:
    /// For analytics: whether the player stands to be rewarded.
    std::string getIncentiveTaxonomyName() const { return mIsEligibleForIncentive ? "incent" : "no_incent"; }

protected:
    void onRegisterSerializedMembers() override;
    void onInitialize() override;
    void onTapped() override;
    void onTouchComponentMissing() const override;

private:
    using IncentiveDelegate = engine::Delegate<bool, std::string>;

    void onFacebookLogin(const std::string& result);
    void onIncentiveAnswered(bool wasGranted, const std::string& text);
    void onProgressionReplaced();
    void finishWithSuccess(std::optional<bool> wasIncentiveGranted);

    bool mShouldPushState = true;  ///< Whether the success dialog leads on to the map, or just closes.
    bool mShouldTriggerIncentiveFlow = false;
    std::string mDefaultStateFileName;  ///< Older content sets it; nothing reads it.
    engine::MessageTriggers mOnTappedTriggers;

    bool mIsEligibleForIncentive = false;
    FacebookConnectingDialog mConnectingDialog;
    std::shared_ptr<IncentiveDelegate> mIncentiveDelegate;
};

}  // namespace game
