#include "engine/componentsCore/SceneComponent.h"

#include "stage/actions/Actions.h"

namespace engine {

using namespace stage::actions;

SceneObject* SceneComponent::getOwner() const {
    if (!mOwner) mOwner = dynamic_cast<SceneObject*>(EngineComponent::getOwner());
    ENGINE_ASSERT(mOwner, "The owner of a SceneComponent must be a SceneObject");
    return mOwner;
}

stage::Action* SceneComponent::runAtNextStep(std::function<void()> function) const {
    return getOwner()->runAction(call(whileAlive(std::move(function))));
}

stage::Action* SceneComponent::runAfterDelay(float seconds, std::function<void()> function) const {
    return getOwner()->runAction(sequence(delay(seconds), call(whileAlive(std::move(function)))));
}

void SceneComponent::initialize() {
    EngineComponent::initialize();
    getOwner()->getAddedToSceneSignal().connect<&SceneComponent::onAddedToScene>(this);
    getOwner()->getRemovedFromSceneSignal().connect<&SceneComponent::onRemovedFromScene>(this);
    onInitialize();
}

void SceneComponent::postInitializeSequence() {
    if (getOwner()->isInSceneAndRunning()) onAddedToScene();
}

}  // namespace engine
