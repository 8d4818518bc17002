/*
 * Declares the dialog component that shows a power-up item, carries out its purchase and hands it
 * over. The item and the pregame flag are set when the dialog enters the scene, and the other
 * methods build on them.
 */
#pragma once

#include "engine/components/messages/triggers/BaseTriggerComponent.h"

namespace engine {
class TouchComponent;
}

namespace game {

class PowerUpItem;

/// Offers one power-up: for tokens, from friends or for a tweet. One bought during a level is used at once.
class PowerUpPurchaseDialogComponent : public engine::BaseTriggerComponent {
public:
    static constexpr char POWER_UP_NAME_VALUE[] = "PowerUpPurchaseDialogComponent::getPowerUpName";
    static constexpr char MESSAGE_GRANT_TWEET_POWER_UP[] = "PowerUpPurchaseDialogComponent::onGrantTweetPowerUp";

    std::string getPowerUpName() const;

protected:
    void onRegisterSerializedMembers() override;
    void onInitialize() override;
    void onAddedToScene() override;
    void onRemovedFromScene() override;

private:
    void requireMembers() const;
    void describePowerUp() const;
    void showWaysToGetIt();
    // Asserts that the button has a TouchComponent, so callers need no null check.
    engine::TouchComponent& getPurchaseTouch() const;

    void onTapped();
    void tryPurchasePowerup();
    void onPowerupPurchased(bool fromTemporaryTokens);
    void onSceneStatePopped(engine::SceneState* state);
    // Only stores the state; the next purchase attempt reads it.
    void onUpdateNetworkStatus(bool online) { mIsOnline = online; }
    void overrideNetworkButtonComponentForTempCurrency();

    bool mIsPregame = false;
    // Not owned; null until onAddedToScene.
    const PowerUpItem* mPowerUpItem = nullptr;
    bool mIsOnline = true;

    engine::SceneObject* mQuantityLabel = nullptr;
    engine::SceneObject* mDescriptionLabel = nullptr;
    engine::SceneObject* mTitleLabel = nullptr;
    engine::SceneObject* mPurchaseButton = nullptr;
    engine::SceneObject* mPowerUpViewContainer = nullptr;
    engine::SceneObject* mNumTokensLabel = nullptr;
    // Weak, unlike the pointers above, because this container and the tweet one may be removed
    // from the dialog while it is open.
    engine::WeakPtr<engine::SceneObject> mRequestElementsContainer;
    engine::WeakPtr<engine::SceneObject> mAskFriendsButton;
    engine::WeakPtr<engine::SceneObject> mTweetButtonContainer;
    engine::MessageTriggers mPurchaseAttemptTriggers;
    // Set anew by each purchase attempt, null before the first.
    std::shared_ptr<engine::Delegate<bool>> mPurchaseDelegate;
};

}  // namespace game
