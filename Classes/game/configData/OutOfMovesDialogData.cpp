/*
 * Sells extra moves to a player who has run out. A tap goes through schedulePurchase to
 * tryPurchaseMoves, which hands tryPurchase the callback onMovesPurchased. That callback grants
 * the moves, counts the purchase, tells the listeners and logs the event, in this order.
 */
#include "game/configData/OutOfMovesDialogData.h"

#include "engine/globals/Config.h"
#include "engine/globals/Globals.h"
#include "engine/globals/TrackManager.h"
#include "engine/serialization/SerializedValues.h"
#include "game/globals/GameGlobals.h"
#include "game/globals/LevelProgressionManager.h"
#include "game/levelState/LevelStatusManagerComponent.h"

namespace game {
namespace {

namespace tracking = engine::tracking;

constexpr char EXTRA_MOVES[] = "extra_moves";

}  // namespace

REGISTER_SERIALIZED_TYPE(OutOfMovesDialogData);

void OutOfMovesDialogData::registerSerializedMembers() {
    registerReadOnlyMember<&OutOfMovesDialogData::mTitle>("Title");
    registerReadOnlyMember<&OutOfMovesDialogData::mSubtitle>("Subtitle");
    registerReadOnlyMember<&OutOfMovesDialogData::mNumberOfExtraMoves>("NumberOfExtraMoves");
    registerReadOnlyMember<&OutOfMovesDialogData::mTokenCostPath>("TokenCostPath");
    registerReadOnlyMember<&OutOfMovesDialogData::mTaxonomyKingdom>("TaxonomyKingdom");
}

std::string OutOfMovesDialogData::getBuyButtonLabel() const {
    return "+" + std::to_string(mNumberOfExtraMoves) + " Moves";
}

int OutOfMovesDialogData::getTokenCostFromConfig() const {
    // The path is looked up at each call, so no copy of the price is kept here.
    return engine::config<engine::SerializedInt>(mTokenCostPath).getValue();
}

void OutOfMovesDialogData::onBuyButtonTapped() {
    schedulePurchase([this] { tryPurchaseMoves(); });
}

void OutOfMovesDialogData::tryPurchaseMoves() {
    tryPurchase(EXTRA_MOVES, engine::Delegate<bool>::create<&OutOfMovesDialogData::onMovesPurchased>(this));
}

void OutOfMovesDialogData::onMovesPurchased() {
    // A listener of the signal below may drop the last other reference to this dialog data, yet
    // mTaxonomyKingdom is still read after it. This reference keeps the object alive until the
    // method returns.
    const auto keepAlive = shared_from_this();
    LevelStatusManagerComponent& status = getLevelStatus();
    // Sets the count and does not add to it, since the offer comes when no move is left.
    status.setNumberOfMoves(mNumberOfExtraMoves);
    status.incrementNumExtrasPurchased(EXTRA_MOVES);
    mPurchaseCompletedSignal();

    // Logged after incrementNumExtrasPurchased, so that the latest extra purchase and the level's
    // statistics are read with this purchase included.
    engine::globals().getTrackManager().logCount(
        tracking::FLOWS, mTaxonomyKingdom, tracking::BUY_BUTTON, tracking::CLICK,
        gameGlobals().getLevelProgressionManager().getLastPlayedLevelName(), status.getLatestExtraPurchase(),
        tracking::ONE, status.getLevelStatsAttribute());
}

}  // namespace game
