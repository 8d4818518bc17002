/*
 * Writes the spend manager's token balance to a label when a balance signal fires or the owner
 * joins the scene.
 */
#include "game/purchases/CurrencyQuantityLabelUpdateComponent.h"

#include "engine/components/rendering/LabelComponent.h"
#include "game/globals/GameGlobals.h"
#include "game/globals/VirtualCurrencySpendManager.h"
#include "game/purchases/TokenBalanceSignals.h"

namespace game {

REGISTER_SERIALIZED_TYPE(CurrencyQuantityLabelUpdateComponent);

void CurrencyQuantityLabelUpdateComponent::onInitialize() {
    constexpr auto UPDATE = &CurrencyQuantityLabelUpdateComponent::setLabelToTokenAmount;
    connectToTokenBalance<UPDATE>(this);
    gameGlobals().getVirtualCurrencySpendManager().getTemporaryTokenAmountChangedSignal().connect<UPDATE>(this);
}

void CurrencyQuantityLabelUpdateComponent::setLabelToTokenAmount() {
    // The signals are connected from initialization on and can arrive while the owner is outside
    // the scene. Skipping them loses nothing, because joining the scene sets the label anyway.
    if (!getOwner()->isInScene()) return;
    auto& label = getOwner()->requireComponent<engine::LabelComponent>("There must be a label component defined!");
    label.setCount(std::to_string(gameGlobals().getVirtualCurrencySpendManager().getDisplayTokenBalance()), false);
}

}  // namespace game
