#pragma once

#include <memory>
#include <string>

namespace engine {

class ISceneStateParameters;
class SceneObject;
class SceneState;

/// Builds the state of a scene file, hands it the parameters if there are any, and pushes it at once.
std::shared_ptr<SceneState> pushSceneState(const std::string& sceneName,
                                           std::shared_ptr<ISceneStateParameters> parameters = nullptr);

/// Closes the screen that holds the object, if it is still open; see `StateManager::closeState`.
void closeStateOf(const SceneObject& object);

/// The same at the next step. Until then the screen is leaving, and takes no tap.
void closeStateOfSoon(const SceneObject& object);

}  // namespace engine
