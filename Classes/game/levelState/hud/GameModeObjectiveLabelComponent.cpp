/*
 * Copies the displayed end condition's text to the owner's label, once on entering the scene and
 * again at each condition check until removal.
 */
#include "game/levelState/hud/GameModeObjectiveLabelComponent.h"

#include "engine/utilities/UIUtilities.h"
#include "game/levelState/endConditions/BaseLevelEndCondition.h"
#include "game/levelState/hud/HudUtilities.h"

namespace game {

REGISTER_SERIALIZED_TYPE(GameModeObjectiveLabelComponent);

void GameModeObjectiveLabelComponent::updateLabel(const std::string& text) {
    // The text is captured by value, since the caller's string may be gone by the time this runs.
    engine::UIUtilities::runOnUiThread(this, [this, text] { hud::setText(*getOwner(), text); });
}

void GameModeObjectiveLabelComponent::onAddedToScene() {
    mCondition = hud::getDisplayedCondition(*getSceneRoot());
    mCondition->getConditionCheckedSignal().connect<&GameModeObjectiveLabelComponent::updateLabel>(this);
    updateLabel(mCondition->getHudString());
}

void GameModeObjectiveLabelComponent::onRemovedFromScene() {
    mCondition->getConditionCheckedSignal().disconnect<&GameModeObjectiveLabelComponent::updateLabel>(this);
}

}  // namespace game
