/*
 * Removes the owner at initialization if the first level has at least one recorded attempt, beaten
 * or not; later attempts are not watched.
 */
#include "game/UI/LegalMessageVisibilityComponent.h"

#include "game/globals/GameGlobals.h"
#include "game/globals/LevelProgressionManager.h"
#include "game/levelState/LevelNames.h"

namespace game {

REGISTER_SERIALIZED_TYPE(LegalMessageVisibilityComponent);

void LegalMessageVisibilityComponent::onInitialize() {
    if (gameGlobals().getLevelProgressionManager().getAttemptsForLevel(levelPaths::FIRST_LEVEL) > 0)
        getOwner()->removeFromParent();
}

}  // namespace game
