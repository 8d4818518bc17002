/*
 * Gives the HUD's widgets short ways to reach the displayed win condition, a label or a sprite's
 * size, each of which insists that the component it needs is there.
 */
#include "game/levelState/hud/HudUtilities.h"

#include "engine/components/rendering/LabelComponent.h"
#include "engine/components/rendering/SpriteComponent.h"
#include "game/levelState/gameMode/BaseGameModeComponent.h"

namespace game::hud {

// The game mode is looked for on the given object itself, so callers pass the scene's root.
std::shared_ptr<BaseLevelEndCondition> getDisplayedCondition(const engine::SceneObject& levelRoot) {
    const auto* const gameMode = levelRoot.getComponentDynamic<BaseGameModeComponent>();
    ENGINE_ASSERT(gameMode && gameMode->getWinConditionToDisplay(), "The level needs a game mode with an objective");
    return gameMode->getWinConditionToDisplay();
}

void setText(const engine::SceneObject& object, const std::string& text) {
    object.requireComponent<engine::LabelComponent>("A HUD label must have a LabelComponent").setString(text, true);
}

void setCount(const engine::SceneObject& object, unsigned number) {
    object.requireComponent<engine::LabelComponent>("A HUD label must have a LabelComponent")
        .setCount(std::to_string(number));
}

// The caller supplies the message, so that a failure names the part of its own widget that lacks a
// sprite.
stage::Size getSpriteSize(const engine::SceneObject& object, const char* messageIfMissing) {
    return object.requireComponent<engine::SpriteComponent>(messageIfMissing).getSize();
}

}  // namespace game::hud
