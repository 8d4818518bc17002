#pragma once

#include <functional>
#include <string>

#include "engine/componentsCore/SceneObject.h"

namespace engine {
class LabelComponent;
class SceneComponent;
class SpriteComponent;
}  // namespace engine

namespace game {

/// The label or the sprite of an object that content must have provided. `member` names it in the assertion.
engine::LabelComponent& labelOf(const engine::SceneObject* object, const char* member);
engine::SpriteComponent& spriteOf(const engine::SceneObject* object, const char* member);

/// Lets the texts of the component's scene quote a value as "[key]". Its owner needs a value registry.
void offerText(const engine::SceneComponent& component, const std::string& key, std::function<std::string()> provider);

}  // namespace game
