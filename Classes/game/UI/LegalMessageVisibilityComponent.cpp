#include "game/UI/LegalMessageVisibilityComponent.h"

#include "game/globals/GameGlobals.h"
#include "game/globals/LevelProgressionManager.h"

namespace game {

namespace {

constexpr char FIRST_LEVEL[] = "states/levels/paris/1";

}  // namespace

REGISTER_SERIALIZED_TYPE(LegalMessageVisibilityComponent);

void LegalMessageVisibilityComponent::onInitialize() {
    if (gameGlobals().getLevelProgressionManager().getAttemptsForLevel(FIRST_LEVEL) > 0) getOwner()->removeFromParent();
}

}  // namespace game
