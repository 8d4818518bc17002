/*
 * Declares the dialog component that presents one offer and follows its purchase to an outcome.
 * There are separate setup paths for tokens alone and for tokens with a bundled item, and the
 * purchase can end in success, cancellation or error. The optional input lock doubles as the
 * purchase state: a purchase counts as running exactly while the lock is held. Code that takes or
 * resets the lock therefore changes what isPurchaseRunning() answers as well.
 */
#pragma once

#include <optional>
#include <string>

#include "engine/components/messages/triggers/BaseTriggerComponent.h"
#include "engine/globals/paymentsManager/PaymentsManager.h"
#include "engine/utilities/InputLock.h"
#include "game/purchases/BundledItem.h"

namespace engine {
class LabelComponent;
class PopStateButtonComponent;
class SceneState;
class SpriteComponent;
class TouchComponent;
}  // namespace engine

namespace game {

/// On the root of the starter pack's dialog: presents the package and sells it. The `BundledItemManager` delivers.
class StarterPackComponent : public engine::BaseTriggerComponent {
protected:
    void onRegisterSerializedMembers() override;
    void onInitialize() override;
    void onAddedToScene() override;
    // The lock must not outlive the dialog's time in the scene, or input would stay off after it
    // has gone. Resetting it does not cancel the payment; it only makes isPurchaseRunning() false
    // from here on.
    void onRemovedFromScene() override { mInputLock.reset(); }

private:
    static const std::string& getVaspIdFromStartPackBundleData();
    static Json::Value parseXDataJson(const std::string& text);
    static void pushErrorState();

    void onStateParametersSet(engine::SceneState* state);
    void tokensOnlySetup();
    void tokensWithItemSetup(const BundledItem& item);
    void commonSetup();

    void setInteractability(bool isInteractable);
    bool isPurchaseRunning() const { return mInputLock.has_value(); }
    void onBuyTapped();
    void onPurchaseFinished(const engine::PaymentsManager::SendaroPaymentsPurchasedItem& purchase);
    void onPurchaseCancel();
    void onPurchaseError();

    engine::LabelComponent* mValuePropTitleTop = nullptr;
    engine::LabelComponent* mValuePropTitleBottom = nullptr;
    engine::LabelComponent* mValuePropPrice = nullptr;
    engine::LabelComponent* mTokensOnlyAmount = nullptr;
    engine::LabelComponent* mTokensWithItemAmount = nullptr;
    engine::LabelComponent* mItemAmount = nullptr;
    engine::LabelComponent* mItemUnlock = nullptr;
    engine::SpriteComponent* mTokensOnlyImg = nullptr;
    engine::SpriteComponent* mTokensWithItemImg = nullptr;
    engine::SpriteComponent* mItemImg = nullptr;
    engine::TouchComponent* mBuyButton = nullptr;
    engine::TouchComponent* mGreyBg = nullptr;
    engine::PopStateButtonComponent* mCloseButton = nullptr;
    engine::SceneObject* mSpinner = nullptr;
    engine::MessageTriggers mPurchaseSuccessfulTriggers;  ///< Accepted from scene files, but never played.

    engine::PaymentsManager::SendaroPaymentsItem mOffer;
    std::string mPopLocation;
    bool mIsSetUp = false;
    // Empty while no purchase runs; there is no separate flag to keep in step with it.
    std::optional<engine::InputLock> mInputLock;
};

}  // namespace game
