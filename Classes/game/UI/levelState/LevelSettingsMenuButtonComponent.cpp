/*
 * Hands the level status manager found at the root to the push button on the same object, as
 * parameters for the state it opens; without such a button it does nothing.
 */
#include "game/UI/levelState/LevelSettingsMenuButtonComponent.h"

#include "engine/components/transitions/PushStateButtonComponent.h"
#include "game/levelState/LevelStateParameters.h"
#include "game/levelState/LevelStatusManagerComponent.h"

namespace game {

REGISTER_SERIALIZED_TYPE(LevelSettingsMenuButtonComponent);

void LevelSettingsMenuButtonComponent::onAddedToScene() {
    auto* const button = getOwner()->getComponent<engine::PushStateButtonComponent>();
    if (!button) return;
    button->setSceneStateParameters(
        std::make_shared<LevelSettingsStateParameters>(getRootComponent<LevelStatusManagerComponent>()));
}

}  // namespace game
