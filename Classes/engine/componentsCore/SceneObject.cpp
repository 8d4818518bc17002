#include "engine/componentsCore/SceneObject.h"

#include "engine/globals/Globals.h"
#include "engine/globals/poolManager/PoolManager.h"
#include "engine/globals/poolManager/Pools.h"
#include "engine/scenesCore/SceneRootObject.h"
#include "engine/scenesCore/SceneState.h"
#include "stage/actions/Actions.h"

namespace engine {
namespace {

/// After the nodes that update at the default priority, such as skeletons.
constexpr int UPDATE_PRIORITY = 1;

/// Holds a removed component, which may still be inside one of its own handlers, and the owner that it points to.
struct RetiredComponent : stage::RefCounted {
    RetiredComponent(SceneObject* owner, std::unique_ptr<EngineComponent> component)
        : owner(owner), component(std::move(component)) {}

    stage::Ref<SceneObject> owner;
    std::unique_ptr<EngineComponent> component;
};

SceneObject* nearestSceneObjectAbove(const stage::Node& node) {
    for (stage::Node* ancestor = node.getParent(); ancestor; ancestor = ancestor->getParent()) {
        if (auto* const object = dynamic_cast<SceneObject*>(ancestor)) return object;
    }
    return nullptr;
}

}  // namespace

SceneObject* SceneObject::create() { return stage::make<SceneObject>(); }

SceneObject::SceneObject() {
    using Now = void (SceneObject::*)(const std::string&);
    using Soon = void (SceneObject::*)();
    registerMessage<&SceneObject::removeSelf>(MESSAGE_REMOVE_SELF);
    registerMessage<static_cast<Soon>(&SceneObject::putInPool)>(MESSAGE_PUT_IN_POOL);
    registerMessage<static_cast<Now>(&SceneObject::putInPool)>(MESSAGE_PUT_IN_POOL);
    registerMessage<&SceneObject::clearActions>(MESSAGE_CLEAR_ACTIONS);
}

SceneObject::~SceneObject() {
    // Components still use their owner's node and signals while they are taken down.
    mIsBeingDestroyed = true;
    removeAllComponents();
    expire();
}

SceneObject* SceneObject::getSceneRoot() const { return mSceneState ? mSceneState->getRoot() : nullptr; }

void SceneObject::setSceneState(SceneState* state) { mSceneState = state; }

void SceneObject::removeSelf() { runAction(stage::actions::removeSelf()); }

void SceneObject::putInPool() {
    if (mFileName.empty()) {
        removeSelf();
    } else {
        runAction(stage::actions::call([this] { putInPool(mFileName); }));
    }
}

void SceneObject::putInPool(const std::string& poolName) {
    globals().getPoolManager().getPool<SceneObjectPool>(poolName).put(this);
    removeFromParent();
}

void SceneObject::onEnter() {
    if (!mSceneState) {
        if (const SceneObject* const ancestor = nearestSceneObjectAbove(*this)) mSceneState = ancestor->mSceneState;
    }
    ENGINE_ASSERT(mSceneState, "A SceneObject can only be a child of a SceneState.");

    initialize();
    Node::onEnter();
    if (!isRunning()) return;  // A child has taken this object out again as it entered.

    scheduleUpdate(UPDATE_PRIORITY);
    mAddedToSceneSignal();
}

void SceneObject::onExit() {
    Node::onExit();
    unscheduleUpdate();
    mRemovedFromSceneSignal();
    if (getSceneRoot() != this && !isRunning()) mSceneState = nullptr;
}

void SceneObject::update(float seconds) { mUpdateSignal(seconds); }

void SceneObject::dispose(std::unique_ptr<EngineComponent> component) {
    if (!mIsBeingDestroyed) stage::make<RetiredComponent>(this, std::move(component));
}

}  // namespace engine
