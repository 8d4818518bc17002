/*
 * Listens for scenes pushed while its level is in the scene and gives their roots a
 * `TurnedScreenComponent` where nothing in them already turns. The tree is searched once, at the
 * moment of the push, so a part that starts to follow the device later does not change the
 * decision.
 */
#include "game/UI/TurnScreensOverLevelComponent.h"

#include <algorithm>

#include "engine/globals/Globals.h"
#include "engine/globals/StateManager.h"
#include "engine/scenesCore/SceneState.h"
#include "game/UI/RotateOnDeviceOrientationChangeComponent.h"
#include "game/UI/TurnedScreenComponent.h"

namespace game {

using engine::globals;

namespace {

using Self = TurnScreensOverLevelComponent;

// Searches depth first, the node itself included, and stops at the first match. A plain node
// cannot hold the component, but its children are still searched. A rotating component that is
// switched off does not count, since it would leave its part unturned.
bool holdsAnObjectThatTurnsItself(const stage::Node& node) {
    const auto* const object = dynamic_cast<const engine::SceneObject*>(&node);
    const auto* const turning = object ? object->getComponent<RotateOnDeviceOrientationChangeComponent>() : nullptr;
    if (turning && turning->followsTheDevice()) return true;
    return std::ranges::any_of(node.getChildren(),
                               [](const auto& child) { return holdsAnObjectThatTurnsItself(*child); });
}

}  // namespace

REGISTER_SERIALIZED_TYPE(TurnScreensOverLevelComponent);

void TurnScreensOverLevelComponent::onAddedToScene() {
    globals().getStateManager().getScenePushedSignal().connectOnce<&Self::onScenePushed>(this);
}

void TurnScreensOverLevelComponent::onRemovedFromScene() {
    if (const auto* const registry = engine::Globals::getIfReady()) {
        registry->getStateManager().getScenePushedSignal().disconnect<&Self::onScenePushed>(this);
    }
}

void TurnScreensOverLevelComponent::onScenePushed(engine::SceneState* state) {
    engine::SceneObject* const root = state->getRoot();
    // A level that opens over this one, as on a retry, follows the device by itself; so does a screen turned already.
    if (!root || root->getComponent<Self>() || root->getComponent<TurnedScreenComponent>()) return;
    // Turning both the root and a part inside it would add the two rotations together.
    if (!holdsAnObjectThatTurnsItself(*root)) root->addComponent<TurnedScreenComponent>();
}

}  // namespace game
