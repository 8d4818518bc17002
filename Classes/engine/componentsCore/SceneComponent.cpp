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

namespace {

/// Travels inside an action and reports, as it goes, whether the action had run.
class DropWatch {
public:
    DropWatch(Liveness::Token owner, std::function<void()> onDropped)
        : mOwner(std::move(owner)), mOnDropped(std::move(onDropped)) {}
    DropWatch(const DropWatch&) = delete;
    DropWatch& operator=(const DropWatch&) = delete;
    ~DropWatch() {
        if (mOnDropped && mOwner.isAlive()) mOnDropped();
    }

    void markRun() { mOnDropped = nullptr; }

private:
    Liveness::Token mOwner;
    std::function<void()> mOnDropped;
};

}  // namespace

std::function<void()> SceneComponent::watchForDrop(std::function<void()> function,
                                                   std::function<void()> onDropped) const {
    auto watch = std::make_shared<DropWatch>(getLivenessToken(), std::move(onDropped));
    return [watch = std::move(watch), function = std::move(function)] {
        watch->markRun();
        function();
    };
}

stage::Action* SceneComponent::runAtNextStep(std::function<void()> function, std::function<void()> onDropped) const {
    return runAtNextStep(watchForDrop(std::move(function), std::move(onDropped)));
}

stage::Action* SceneComponent::runAfterDelay(float seconds, std::function<void()> function,
                                             std::function<void()> onDropped) const {
    return runAfterDelay(seconds, watchForDrop(std::move(function), std::move(onDropped)));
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
