#pragma once

#include <memory>
#include <string>

#include "engine/componentsCore/SceneComponent.h"
#include "engine/utilities/WeakPtr.h"

namespace engine {
class ValueRegistryComponent;
}  // namespace engine

namespace game {

/// Lets a scene file give, take or sell an item: once when it is built, or on a message.
class ModifyItemQuantityComponent : public engine::SceneComponent {
public:
    static constexpr char MESSAGE_GRANT_ITEM_QUANTITY[] = "GrantItemQuantity";
    static constexpr char MESSAGE_PURCHASE_ITEM_QUANTITY[] = "PurchaseItemQuantity";

    ~ModifyItemQuantityComponent() override;

    /// A negative quantity takes items away.
    void grantItem(const std::string& reason, const std::string& item, int quantity);
    /// Opens the store when tokens are short. `deferred` waits a frame, and closes the current state once paid.
    void purchaseItemQuantity(const std::string& item, int quantity, int cost, bool deferred);
    int getMostRecentItemCost() const { return mCost; }

protected:
    void onRegisterSerializedMembers() override;
    void onInitialize() override;

private:
    void purchaseAtConfiguredCost(const std::string& item, int quantity, const std::string& costKey, bool deferred);
    void performCurrencySpend();
    void onItemPurchased();

    bool mModifyOnInitialize = false;
    std::string mItemName;
    int mQuantity = 0;
    std::string mReason;  ///< For a purchase, the economy's category and name, joined by "/".

    int mCost = 50;
    bool mIsDeferred = false;
    std::shared_ptr<engine::Delegate<bool>> mPurchasedDelegate;
    engine::WeakPtr<engine::ValueRegistryComponent> mValueRegistry;
};

}  // namespace game
