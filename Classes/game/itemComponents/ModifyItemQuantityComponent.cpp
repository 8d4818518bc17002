/*
 * Changes an item's quantity through the item manager, either directly or after tokens have been
 * paid. A purchase stores its item, quantity and cost in members, asks the spend manager for the
 * tokens, and grants the item only when the delegate reports the payment. The latest cost is also
 * offered to the scene through the owner's value registry, if it has one.
 */
#include "game/itemComponents/ModifyItemQuantityComponent.h"

#include "engine/components/utility/ValueRegistryComponent.h"
#include "engine/globals/Config.h"
#include "engine/serialization/SerializedValues.h"
#include "engine/utilities/StringUtilities.h"
#include "game/globals/GameGlobals.h"
#include "game/globals/ItemManager.h"
#include "game/globals/VirtualCurrencySpendManager.h"

namespace game {

namespace {

constexpr char COST_VALUE_KEY[] = "ModifyItemQuantityComponent::getMostRecentItemCost";
constexpr char PURCHASE_REASON[] = "token_spend";

}  // namespace

REGISTER_SERIALIZED_TYPE(ModifyItemQuantityComponent);

void ModifyItemQuantityComponent::onRegisterSerializedMembers() {
    SceneComponent::onRegisterSerializedMembers();
    registerMember<&ModifyItemQuantityComponent::mModifyOnInitialize>("ModifyOnInitialize");
    registerMember<&ModifyItemQuantityComponent::mItemName>("ItemName");
    registerMember<&ModifyItemQuantityComponent::mQuantity>("Quantity");
    registerMember<&ModifyItemQuantityComponent::mReason>("Reason");
}

ModifyItemQuantityComponent::~ModifyItemQuantityComponent() {
    // The registered function captures this component, so it must not outlive it. The weak pointer
    // covers a registry that is destroyed first.
    if (mValueRegistry) mValueRegistry->unregisterValue(COST_VALUE_KEY);
}

void ModifyItemQuantityComponent::onInitialize() {
    registerMessage<&ModifyItemQuantityComponent::grantItem>(MESSAGE_GRANT_ITEM_QUANTITY);
    registerMessage<&ModifyItemQuantityComponent::purchaseItemQuantity>(MESSAGE_PURCHASE_ITEM_QUANTITY);
    // Two handlers share this message and differ in their third argument: an integer is the cost
    // itself, a string is the config key to read it from.
    registerMessage<&ModifyItemQuantityComponent::purchaseAtConfiguredCost>(MESSAGE_PURCHASE_ITEM_QUANTITY);

    if (mModifyOnInitialize) grantItem(mReason, mItemName, mQuantity);

    mValueRegistry = getOwner()->getComponent<engine::ValueRegistryComponent>();
    if (mValueRegistry) mValueRegistry->registerValue<int>(COST_VALUE_KEY, [this] { return getMostRecentItemCost(); });
}

void ModifyItemQuantityComponent::grantItem(const std::string& reason, const std::string& item, int quantity) {
    gameGlobals().getItemManager().addToQuantity(item, quantity, reason);
}

void ModifyItemQuantityComponent::purchaseAtConfiguredCost(const std::string& item, int quantity,
                                                           const std::string& costKey, bool deferred) {
    purchaseItemQuantity(item, quantity, engine::config<engine::SerializedInt>(costKey).getValue(), deferred);
}

void ModifyItemQuantityComponent::purchaseItemQuantity(const std::string& item, int quantity, int cost, bool deferred) {
    mItemName = item;
    mQuantity = quantity;
    mCost = cost;
    mIsDeferred = deferred;
    // Checked after the members are set, so even a request with an empty item changes what
    // getMostRecentItemCost returns.
    if (item.empty()) return;

    if (deferred) {
        runAtNextStep([this] { performCurrencySpend(); });
    } else {
        performCurrencySpend();
    }
}

void ModifyItemQuantityComponent::performCurrencySpend() {
    // The spend manager holds the delegate weakly, so this member keeps it alive while the store
    // is open, and it does not keep the component alive.
    mPurchasedDelegate = engine::Delegate<bool>::create<&ModifyItemQuantityComponent::onItemPurchased>(this);
    std::vector<std::string> description = engine::StringUtilities::split(mReason, "/");
    // Guarantees two entries: "a/b" gives "a" and "b", "a" gives "a" and an empty name, and parts
    // after the second are dropped.
    description.resize(2);
    // The result is not needed: payment may come later from the store, and the grant hangs on the
    // delegate alone.
    gameGlobals().getVirtualCurrencySpendManager().trySpendCurrency(mCost, description[0], description[1],
                                                                    mPurchasedDelegate, true, mIsDeferred);
}

// mReason describes the token spend, so the item's gain is recorded under a reason of its own.
void ModifyItemQuantityComponent::onItemPurchased() { grantItem(PURCHASE_REASON, mItemName, mQuantity); }

}  // namespace game
