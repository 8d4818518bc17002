#pragma once

#include <memory>
#include <string>

namespace engine {

class ISceneStateParameters;
class SceneState;

/// Builds the state of a scene file, hands it the parameters if there are any, and pushes it at once.
std::shared_ptr<SceneState> pushSceneState(const std::string& sceneName,
                                           std::shared_ptr<ISceneStateParameters> parameters = nullptr);

}  // namespace engine
