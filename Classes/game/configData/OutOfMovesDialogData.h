/*
 * Holds the texts, the number of moves and the price path of the out-of-moves offer, and answers
 * the base dialog's questions from them.
 */
#pragma once

#include "game/configData/BaseLoseEndConditionDialogData.h"

namespace game {

/// Offers more moves when the last one is spent.
class OutOfMovesDialogData : public BaseLoseEndConditionDialogData {
public:
    std::string getTitle() const override { return mTitle; }
    std::string getSubtitle() const override { return mSubtitle; }
    std::string getBuyButtonLabel() const override;
    int getTokenCost() const override { return getTokenCostFromConfig(); }
    std::string getTaxonomyKingdom() const override { return mTaxonomyKingdom; }
    void onBuyButtonTapped() override;

protected:
    void registerSerializedMembers() override;

private:
    int getTokenCostFromConfig() const;
    void tryPurchaseMoves();
    void onMovesPurchased();

    std::string mTitle;
    std::string mSubtitle;
    // Used for the button's label and for the moves granted, so the two agree.
    int mNumberOfExtraMoves = 0;
    // The config path of a SerializedInt that holds the price, not the price itself.
    std::string mTokenCostPath;
    std::string mTaxonomyKingdom;
};

}  // namespace game
