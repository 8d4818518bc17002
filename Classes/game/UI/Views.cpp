/*
 * Fetches components that content is obliged to provide, so callers get a reference and need no
 * null check of their own. The public functions all go through `componentOf`, which asserts with a
 * message saying what lacks which component.
 */
#include "game/UI/Views.h"

#include "engine/components/rendering/LabelComponent.h"
#include "engine/components/rendering/SpriteComponent.h"
#include "engine/components/utility/ValueRegistryComponent.h"
#include "engine/componentsCore/SceneComponent.h"

namespace game {

namespace {

template <typename Component>
Component& componentOf(const engine::SceneObject* object, const char* member, const char* typeName) {
    // A null object and an object without the component end in the same assertion. For a rolling
    // counter it reads "A rolling counter should have a LabelComponent".
    Component* const component = object ? object->getComponent<Component>() : nullptr;
    ENGINE_ASSERT(component, std::string(member) + " should have a " + typeName);
    return *component;
}

}  // namespace

engine::LabelComponent& labelOf(const engine::SceneObject* object, const char* member) {
    return componentOf<engine::LabelComponent>(object, member, "LabelComponent");
}

engine::SpriteComponent& spriteOf(const engine::SceneObject* object, const char* member) {
    return componentOf<engine::SpriteComponent>(object, member, "SpriteComponent");
}

void offerText(const engine::SceneComponent& component, const std::string& key, std::function<std::string()> provider) {
    auto& values =
        componentOf<engine::ValueRegistryComponent>(component.getOwner(), "The owner", "ValueRegistryComponent");
    // The registry receives the function, not a finished text, so whatever the function captures
    // must stay valid for as long as it can be called.
    values.registerValue<std::string>(key, std::move(provider));
}

}  // namespace game
