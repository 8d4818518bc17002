/*
 * Wraps the consuming and cancelling of a power-up in a phase of tile picking.
 * `startUserInteraction` opens the phase, and both ways out close it through
 * `onUserInteractionFinshedInternal` before the base class takes over.
 */
#include "game/levelState/powerUps/BaseInteractablePowerUpComponent.h"

#include "game/levelState/gameboard/GameboardStates.h"
#include "game/levelState/gameboard/TileSelectionComponent.h"

namespace game {

// Unlike the base version, this never consumes at once: the item is spent only when the
// interaction completes.
void BaseInteractablePowerUpComponent::activate() {
    startUserInteraction();
    showDescription();
}

void BaseInteractablePowerUpComponent::startUserInteraction() {
    getGameboard().queueState<GameboardComponent::BeginPowerupSelectionState>();
    getTileSelection().setShouldIgnoreWordFormation(true);
}

void BaseInteractablePowerUpComponent::onUserInteractionCompleted() {
    onUserInteractionFinshedInternal();
    consumePowerUp();
}

void BaseInteractablePowerUpComponent::onUserInteractionCancelled() {
    onUserInteractionFinshedInternal();
    onCancelled();
}

void BaseInteractablePowerUpComponent::onUserInteractionFinshedInternal() {
    getTileSelection().setShouldIgnoreWordFormation(false);
    getTileSelection().removeAllSelectionRestrictions();
    getGameboard().queueState<GameboardComponent::FinishPowerupSelectionState>();
}

}  // namespace game
