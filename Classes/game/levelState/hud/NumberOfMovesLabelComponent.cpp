/*
 * Writes the remaining moves into the owner's label when added to a scene, and again at each
 * signal from the level's status manager.
 */
#include "game/levelState/hud/NumberOfMovesLabelComponent.h"

#include "game/levelState/LevelStatusManagerComponent.h"
#include "game/levelState/hud/HudUtilities.h"

namespace game {

REGISTER_SERIALIZED_TYPE(NumberOfMovesLabelComponent);

void NumberOfMovesLabelComponent::updateLabel(unsigned moves) { hud::setCount(*getOwner(), moves); }

void NumberOfMovesLabelComponent::onAddedToScene() {
    if (const auto* const status = getRootComponent<LevelStatusManagerComponent>()) {
        status->getNumberOfMovesUpdatedSignal().connect<&NumberOfMovesLabelComponent::updateLabel>(this);
        // Without this first write the label would keep its old text until the number of moves
        // next changed.
        updateLabel(status->getNumberOfMovesRemaining());
    }
}

void NumberOfMovesLabelComponent::onRemovedFromScene() {
    if (const auto* const status = getRootComponent<LevelStatusManagerComponent>()) {
        status->getNumberOfMovesUpdatedSignal().disconnect<&NumberOfMovesLabelComponent::updateLabel>(this);
    }
}

}  // namespace game
