/*
 * Declares the component that lets a player pass a gate in three ways, each with its own button
 * and its own update method. The gate is reached through mSceneParams, so the dialog holds no
 * direct link to it. Two flags keep the star and friend routes apart, while the token route takes
 * its price from a config path. Answers about purchases, picture addresses and downloads arrive
 * later, through delegates that the component holds as shared pointers.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/components/rendering/SpriteComponent.h"
#include "engine/globals/friendManager/FriendManager.h"
#include "engine/utilities/DetachableView.h"
#include "game/globals/VirtualCurrencySpendManager.h"

namespace game {

// Forward declarations are enough here, because this header uses the two types just behind a
// shared_ptr and a reference; code that calls into them needs their full headers.
class ZoneGateDialogParameters;
class ZoneGateNodeComponent;

/// On the root of a gate's dialog: offers the three ways through, by stars, by friends and by tokens.
class ZoneGateDialogComponent : public engine::SceneComponent {
public:
    std::string getZoneGateName() const;
    std::string getZoneGateID() const;

    /// How many friends have answered the player's call for help at this gate.
    int getNumberOfZoneGateResponses() const;
    int getTokenCost() const;

    /// Opens the gate with its animation, and closes the dialog.
    void openZoneGate();

    void updateUnlockableStatus();
    void updateButtonStatus();

protected:
    void onRegisterSerializedMembers() override;
    void onInitialize() override;
    void onAddedToScene() override;
    void onRemovedFromScene() override;

private:
    // Returns a non-const reference even from a const method, since getStarsRequired() may fit and
    // save the gate's requirement and setGateOpen() changes its state.
    ZoneGateNodeComponent& getZoneGate() const;

    void updateStarButtons();
    void updateRequestButton();
    void updatePayButton();

    void onStarsUnlockTapped();
    void onPayUnlockTapped();
    void payForGate();
    bool isGatePassed() const;
    void onProgressionMerged() const;
    void onGatePurchased();
    void onFacebookConnectTapped() const;
    void onFacebookLogin(const std::string& result);

    void loadFriendPictures();
    void onPictureUrlFetched(int code, const std::string& url, const std::string& fbid);
    void onPictureDownloaded(int code, const std::string& file, engine::SpriteComponent* sprite);
    void removeUnearnedChecks();

    void track(const char* element, const char* action, const std::string& loginState, int value) const;

    engine::SceneObject* mStarsUnlockButton = nullptr;
    engine::SceneObject* mStarsUnlockLabel = nullptr;
    engine::SceneObject* mStarsCollectButton = nullptr;
    engine::SceneObject* mStarsCheck = nullptr;
    engine::SceneObject* mZoneGateRequestButton = nullptr;
    engine::SceneObject* mZoneGateRequestButtonLabel = nullptr;
    engine::SceneObject* mPayUnlockButton = nullptr;
    engine::SceneObject* mPayUnlockButtonLabel = nullptr;
    engine::SceneObject* mFacebookConnectButton = nullptr;
    std::vector<engine::SpriteComponent*> mPlayerProfilePictureSprites;  ///< One for each answer that is needed.
    // A weak pointer goes null when its check is destroyed, so test an entry before using it.
    std::vector<engine::WeakPtr<engine::SceneObject>> mPlayerProfileCheckSprites;
    std::string mTokenCostConfig = "tokenCosts/unlockZoneGateCost";

    engine::DetachableView mHeldStarsUnlockButton;
    engine::DetachableView mHeldStarsCollectButton;
    engine::DetachableView mHeldStarsCheck;

    // Shared ownership covers the parameters alone: they refer to the gate's object weakly and do
    // not keep it alive.
    std::shared_ptr<ZoneGateDialogParameters> mSceneParams;
    bool mIsUnlockableByStars = false;
    bool mIsUnlockableByFriends = false;
    stage::Size mPictureSize;
    std::size_t mNextPictureIndex = 0;

    std::shared_ptr<VirtualCurrencySpendManager::SpentDelegate> mPurchaseDelegate;
    std::shared_ptr<engine::FriendManager::PictureUrlDelegate> mPictureUrlDelegate;
    std::shared_ptr<engine::SpriteComponent::TextureSetDelegate> mPictureDownloadedDelegate;
};

}  // namespace game
