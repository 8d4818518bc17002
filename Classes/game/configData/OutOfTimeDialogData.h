#pragma once

#include "game/configData/BaseLoseEndConditionDialogData.h"

namespace game {

/// Offers more turns on every bomb when one is about to go off, and moves with them if those are short too.
class OutOfTimeDialogData : public BaseLoseEndConditionDialogData {
public:
    std::string getTitle() const override { return isBelowMovesThreshold() ? mTitleNotEnoughMoves : mTitle; }
    std::string getSubtitle() const override { return mSubtitle; }
    std::string getBuyButtonLabel() const override;
    int getTokenCost() const override { return getTokenCostFromConfig(); }
    std::string getTaxonomyKingdom() const override;
    void onBuyButtonTapped() override;

protected:
    void registerSerializedMembers() override;

private:
    bool isBelowMovesThreshold() const;
    int getTokenCostFromConfig() const;
    void tryPurchaseExtras();
    void onPurchasedExtras();
    void addTurnsToBombs() const;

    std::string mTitle;
    std::string mTitleNotEnoughMoves;
    std::string mSubtitle;
    int mNumberOfItemsToAdd = 0;
    int mNotEnoughMovesThreshold = 0;
    std::string mTimeCostPath;
    std::string mTimeMovesCostPath;
    std::string mTimeTaxonomyKingdom;
    std::string mMovesTimeTaxonomyKingdom;
};

}  // namespace game
