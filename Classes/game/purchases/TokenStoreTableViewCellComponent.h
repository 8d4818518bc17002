/*
 * Declares the token store's row, which shows a package and answers touches with one of two sets
 * of triggers. Populating the cell decides which set applies, so it has to happen before touches
 * can play the right one.
 */
#pragma once

#include <string>

#include "engine/components/messages/triggers/BaseTriggerComponent.h"
#include "engine/globals/paymentsManager/PaymentsManager.h"

namespace game {

/// One row of the token store: a package's picture, amount and price, and perhaps a tag that recommends it.
class TokenStoreTableViewCellComponent : public engine::BaseTriggerComponent {
public:
    // The values are indexes into TAG_TEXTS in the source file, so a new tag needs a text at the
    // matching position.
    enum class ValueDescriptionType { None = 0, YouNeed = 1, MostPopular = 2, BestValue = 3 };

    void populateDataForPaymentsItem(const engine::PaymentsManager::SendaroPaymentsItem& item, ValueDescriptionType tag,
                                     const std::string& spriteFileName, const std::string& atlasName);

    const std::string& getVaspPackageId() const { return mPackageCode; }

protected:
    void onRegisterSerializedMembers() override;
    void onInitialize() override;

private:
    void onTapped() { trigger(mHasDescriptor ? mHasDescriptorTappedTriggers : mTappedTriggers); }
    void onTapCancelled() { trigger(mHasDescriptor ? mHasDescriptorTapCancelledTriggers : mTapCancelledTriggers); }
    void onTouchBeganInside() {
        trigger(mHasDescriptor ? mHasDescriptorTouchBeganInsideTriggers : mTouchBeganInsideTriggers);
    }

    // Empty until the cell is first populated, then replaced on each reuse.
    std::string mPackageCode;
    // Chooses the trigger set for tap, cancelled tap and touch began alike, so a row never mixes
    // the two sets.
    bool mHasDescriptor = false;

    engine::SceneObject* mValueDescriptorObject = nullptr;
    engine::SceneObject* mNumTokensObject = nullptr;
    engine::SceneObject* mTokenImageObject = nullptr;
    engine::SceneObject* mPriceObject = nullptr;
    engine::SceneObject* mCellBackgroundObject = nullptr;

    engine::MessageTriggers mTappedTriggers;
    engine::MessageTriggers mTapCancelledTriggers;
    engine::MessageTriggers mTouchBeganInsideTriggers;
    engine::MessageTriggers mHasDescriptorTappedTriggers;
    engine::MessageTriggers mHasDescriptorTapCancelledTriggers;
    engine::MessageTriggers mHasDescriptorTouchBeganInsideTriggers;
};

}  // namespace game
