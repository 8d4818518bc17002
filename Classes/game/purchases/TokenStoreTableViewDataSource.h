#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/globals/paymentsManager/PaymentsManager.h"
#include "game/UI/SceneCellDataSource.h"
#include "game/purchases/TokenStoreTableViewCellComponent.h"

namespace game {

/// The rows of the token store, and the purchase that a tap on one of them starts.
class TokenStoreTableViewDataSource : public SceneCellDataSource {
public:
    TokenStoreTableViewDataSource();

    int numberOfCellsInTableView(RotatableTableView* table) override;
    RotatableTableViewCell* tableCellAtIndex(RotatableTableView* table, int row) override;
    void tableCellTouched(RotatableTableView* table, RotatableTableViewCell* cell) override;

    /// Tags the first package that covers the need.
    void setTokensNeeded(std::int64_t tokensNeeded);

    const engine::SignalDispatcher<>& getPurchaseAttemptBeganSignal() const { return mAttemptBeganSignal; }

    /// Carries whether the store should close.
    const engine::SignalDispatcher<bool>& getPurchaseAttemptFinishedSignal() const { return mAttemptFinishedSignal; }

private:
    using Item = engine::PaymentsManager::SendaroPaymentsItem;

    void populatePurchasableItems();
    void addPurchasableItem(const Item& item);
    TokenStoreTableViewCellComponent::ValueDescriptionType getTagOfRow(int row) const;

    void onEconomyStartup(bool hasStarted);
    void onPurchaseFinished();
    void onPurchaseCanceled();
    void onPurchaseError();
    void onPurchaseWarning();

    /// False when there was none, and the outcome is therefore somebody else's.
    bool endPurchase() { return std::exchange(mIsPurchaseInProgress, false); }

    static void pushErrorDialog();
    static void pushProcessingDialog();

    std::vector<Item> mPurchasableItems;
    std::int64_t mTokensNeeded = 0;
    std::optional<int> mYouNeedRow;

    bool mIsPurchaseInProgress = false;
    int mWarningCount = 0;
    bool mShowsProcessingDialog;

    engine::SignalDispatcher<> mAttemptBeganSignal;
    engine::SignalDispatcher<bool> mAttemptFinishedSignal;
};

}  // namespace game
