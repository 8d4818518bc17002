/*
 * Fills in the steps that differ between pooling single objects and pooling whole scene states:
 * building a new one, resetting it on its way in, and telling whether it can be built. In both
 * pools the pool's own name is the scene name handed to the scene factory.
 */
#include "engine/globals/poolManager/Pools.h"

#include "engine/globals/Globals.h"
#include "engine/globals/SceneFactory.h"
#include "engine/scenesCore/SceneRootObject.h"
#include "engine/scenesCore/SceneState.h"
#include "engine/utilities/FileUtilities.h"

namespace engine {
namespace {

bool doesSceneExist(const std::string& sceneName) {
    return FileUtilities::doesWritableOrResourcesPathExist(SceneFactory::getFullFilePath(sceneName));
}

}  // namespace

// The caller receives it just as it would a new object.
void SceneObjectPool::onFetch(const stage::Ref<SceneObject>& object) { object->keepUntilFrameEnd(); }

void SceneObjectPool::onPut(const stage::Ref<SceneObject>& object) { object->sendMessage(RESET_FOR_POOL_MESSAGE); }

stage::Ref<SceneObject> SceneObjectPool::instantiatePoolObject() {
    return globals().getSceneFactory().createSceneObject(getName());
}

bool SceneObjectPool::canInstantiatePoolObject() const { return doesSceneExist(getName()); }

// A state has no message call of its own here, so its root gets the same reset message that a
// pooled object gets.
void SceneStatePool::onPut(const std::shared_ptr<SceneState>& state) {
    state->getRoot()->sendMessage(SceneObjectPool::RESET_FOR_POOL_MESSAGE);
}

std::shared_ptr<SceneState> SceneStatePool::instantiatePoolObject() {
    return globals().getSceneFactory().createSceneState(getName());
}

bool SceneStatePool::canInstantiatePoolObject() const { return doesSceneExist(getName()); }

}  // namespace engine
