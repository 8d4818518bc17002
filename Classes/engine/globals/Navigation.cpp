/*
 * Opens and closes screens through the scene factory and the state manager, so that callers need
 * neither.
 */
#include "engine/globals/Navigation.h"

#include "engine/componentsCore/SceneObject.h"
#include "engine/globals/Globals.h"
#include "engine/globals/SceneFactory.h"
#include "engine/globals/StateManager.h"
#include "engine/scenesCore/SceneState.h"
#include "engine/utilities/UIUtilities.h"

namespace engine {

std::shared_ptr<SceneState> pushSceneState(const std::string& sceneName,
                                           std::shared_ptr<ISceneStateParameters> parameters) {
    auto state = globals().getSceneFactory().createSceneState(sceneName);
    // Set before the push, so that the state already has its parameters when it reaches the stack.
    if (parameters) state->setSceneStateParameters(std::move(parameters));
    globals().getStateManager().pushState(state);
    return state;
}

void closeStateOf(const SceneObject& object) {
    StateManager& states = globals().getStateManager();
    states.closeState(states.findState(object.getSceneState()));
}

void closeStateOfSoon(const SceneObject& object) {
    StateManager& states = globals().getStateManager();
    // Looked up now, since the object may be gone by the next step. The weak pointer keeps the
    // queued call from prolonging the state's life if something else closes it first.
    const std::weak_ptr<IState> state = states.findState(object.getSceneState());
    if (object.getSceneState()) object.getSceneState()->setLeaving(true);
    UIUtilities::runOnUiThread(&states, [state] { globals().getStateManager().closeState(state.lock()); });
}

}  // namespace engine
