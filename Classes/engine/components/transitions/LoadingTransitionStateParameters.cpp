/*
 * Carries a scene name and the parameters meant for that scene, filled in either by the
 * constructor or through the two members registered here for serialization.
 */
#include "engine/components/transitions/LoadingTransitionStateParameters.h"

namespace engine {

REGISTER_SERIALIZED_TYPE(LoadingTransitionStateParameters);

LoadingTransitionStateParameters::LoadingTransitionStateParameters(
    std::string sceneName, std::shared_ptr<ISceneStateParameters> sceneParameters)
    : mSceneToLoad(std::move(sceneName)), mSceneToLoadParameters(std::move(sceneParameters)) {}

void LoadingTransitionStateParameters::registerSerializedMembers() {
    // Registered as read-only, matching a class that offers getters but no setters.
    registerReadOnlyMember<&LoadingTransitionStateParameters::mSceneToLoad>("SceneToLoad");
    registerReadOnlyMember<&LoadingTransitionStateParameters::mSceneToLoadParameters>("SceneToLoadParameters");
}

}  // namespace engine
