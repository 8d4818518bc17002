/*
 * Writes the score into the owner's label when added to a scene, and again at each signal from the
 * level's status manager.
 */
#include "game/levelState/hud/LevelScoreLabelComponent.h"

#include "game/levelState/LevelStatusManagerComponent.h"
#include "game/levelState/hud/HudUtilities.h"

namespace game {

REGISTER_SERIALIZED_TYPE(LevelScoreLabelComponent);

void LevelScoreLabelComponent::updateLabel(unsigned score) { hud::setCount(*getOwner(), score); }

void LevelScoreLabelComponent::onAddedToScene() {
    if (const auto* const status = getRootComponent<LevelStatusManagerComponent>()) {
        status->getScoreUpdatedSignal().connect<&LevelScoreLabelComponent::updateLabel>(this);
        // The signal tells only of later updates, so the label has to be given the current score
        // here.
        updateLabel(status->getScore());
    }
}

void LevelScoreLabelComponent::onRemovedFromScene() {
    if (const auto* const status = getRootComponent<LevelStatusManagerComponent>()) {
        status->getScoreUpdatedSignal().disconnect<&LevelScoreLabelComponent::updateLabel>(this);
    }
}

}  // namespace game
