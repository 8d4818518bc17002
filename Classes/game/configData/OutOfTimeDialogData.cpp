/*
 * Sells extra turns for the bombs, together with moves when few of those remain.
 * isBelowMovesThreshold chooses between the two offers and is asked anew for the title, label,
 * price, taxonomy and purchase, so the answers follow the current move count. A tap goes through
 * schedulePurchase and tryPurchaseExtras to onPurchasedExtras, which grants the items and then
 * signals completion.
 */
#include "game/configData/OutOfTimeDialogData.h"

#include "engine/components/utility/GroupsManagerComponent.h"
#include "engine/globals/Config.h"
#include "engine/serialization/SerializedValues.h"
#include "game/levelState/LevelNames.h"
#include "game/levelState/LevelStatusManagerComponent.h"
#include "game/levelState/hazards/BombHazardTileComponent.h"

namespace game {

REGISTER_SERIALIZED_TYPE(OutOfTimeDialogData);

void OutOfTimeDialogData::registerSerializedMembers() {
    registerReadOnlyMember<&OutOfTimeDialogData::mTitle>("Title");
    registerReadOnlyMember<&OutOfTimeDialogData::mTitleNotEnoughMoves>("TitleNotEnoughMoves");
    registerReadOnlyMember<&OutOfTimeDialogData::mSubtitle>("Subtitle");
    registerReadOnlyMember<&OutOfTimeDialogData::mNumberOfItemsToAdd>("NumberOfItemsToAdd");
    registerReadOnlyMember<&OutOfTimeDialogData::mNotEnoughMovesThreshold>("NotEnoughMovesThreshold");
    registerReadOnlyMember<&OutOfTimeDialogData::mTimeCostPath>("TimeCostPath");
    registerReadOnlyMember<&OutOfTimeDialogData::mTimeMovesCostPath>("TimeMovesCostPath");
    registerReadOnlyMember<&OutOfTimeDialogData::mTimeTaxonomyKingdom>("TimeTaxonomyKingdom");
    registerReadOnlyMember<&OutOfTimeDialogData::mMovesTimeTaxonomyKingdom>("MovesTimeTaxonomyKingdom");
}

bool OutOfTimeDialogData::isBelowMovesThreshold() const {
    // The comparison is strict: with a threshold of 3, a player with 2 moves gets the combined
    // offer and one with 3 gets timers only. At the initial threshold of 0, no count of 0 or more
    // is below it.
    return std::cmp_less(getLevelStatus().getNumberOfMovesRemaining(), mNotEnoughMovesThreshold);
}

std::string OutOfTimeDialogData::getBuyButtonLabel() const {
    return "+" + std::to_string(mNumberOfItemsToAdd) +
           (isBelowMovesThreshold() ? " to Moves and Timers" : " to all Timers");
}

std::string OutOfTimeDialogData::getTaxonomyKingdom() const {
    return isBelowMovesThreshold() ? mMovesTimeTaxonomyKingdom : mTimeTaxonomyKingdom;
}

int OutOfTimeDialogData::getTokenCostFromConfig() const {
    const std::string& path = isBelowMovesThreshold() ? mTimeMovesCostPath : mTimeCostPath;
    return engine::config<engine::SerializedInt>(path).getValue();
}

void OutOfTimeDialogData::onBuyButtonTapped() {
    schedulePurchase([this] { tryPurchaseExtras(); });
}

void OutOfTimeDialogData::tryPurchaseExtras() {
    tryPurchase(isBelowMovesThreshold() ? "extra_time_and_moves" : "extra_time",
                engine::Delegate<bool>::create<&OutOfTimeDialogData::onPurchasedExtras>(this));
}

void OutOfTimeDialogData::onPurchasedExtras() {
    // Keeps this object alive to the end of the method, even if a listener of the completion
    // signal lets go of it.
    const auto keepAlive = shared_from_this();
    // Read once, before any moves are added, because adding them can lift the count over the
    // threshold. With a threshold of 3, 2 moves left and 5 added, a check made afterwards would
    // see 7 and count the purchase as time only.
    const bool includesMoves = isBelowMovesThreshold();
    if (includesMoves) getLevelStatus().addNumberOfMoves(mNumberOfItemsToAdd);
    addTurnsToBombs();
    getLevelStatus().incrementNumExtrasPurchased(includesMoves ? "extra_moves_time" : "extra_time");
    mPurchaseCompletedSignal();
}

void OutOfTimeDialogData::addTurnsToBombs() const {
    using engine::GroupsManagerComponent;
    const auto& groups =
        getLevelStatus().requireRootComponent<GroupsManagerComponent>("No groups manager component in the scene");
    // The group is looked up by the component's type. Its members must all carry a
    // BombHazardTileComponent, as the pointer is used at once. Each bomb gets the full number of
    // items; they are not shared out.
    for (engine::SceneObject* const bomb : groups.copyGroup(levelGroups::of<BombHazardTileComponent>())) {
        bomb->getComponent<BombHazardTileComponent>()->addToTime(mNumberOfItemsToAdd);
    }
}

}  // namespace game
