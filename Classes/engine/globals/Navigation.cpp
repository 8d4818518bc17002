#include "engine/globals/Navigation.h"

#include "engine/globals/Globals.h"
#include "engine/globals/SceneFactory.h"
#include "engine/globals/StateManager.h"
#include "engine/scenesCore/SceneState.h"

namespace engine {

std::shared_ptr<SceneState> pushSceneState(const std::string& sceneName,
                                           std::shared_ptr<ISceneStateParameters> parameters) {
    auto state = globals().getSceneFactory().createSceneState(sceneName);
    if (parameters) state->setSceneStateParameters(std::move(parameters));
    globals().getStateManager().pushState(state);
    return state;
}

}  // namespace engine
