#pragma once

#include <memory>
#include <string>

#include "stage/core/Geometry.h"

namespace engine {
class SceneObject;
}

namespace game {

class BaseLevelEndCondition;

/// What the widgets of a HUD have in common. Content that lacks what they ask for is fatal.
namespace hud {

/// The win condition that the level's game mode wants shown.
std::shared_ptr<BaseLevelEndCondition> getDisplayedCondition(const engine::SceneObject& levelRoot);

/// Writes into the object's label, which shrinks to fit.
void setText(const engine::SceneObject& object, const std::string& text);

/// Writes a number into the object's label, whose figures then keep their places as it counts.
void setCount(const engine::SceneObject& object, unsigned number);

/// Unscaled.
stage::Size getSpriteSize(const engine::SceneObject& object, const char* messageIfMissing);

}  // namespace hud

}  // namespace game
