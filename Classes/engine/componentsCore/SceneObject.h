#pragma once

#include <string>

#include "engine/componentsCore/EngineObject.h"
#include "stage/scene/Node.h"

namespace engine {

class SceneState;

/// What scene files build: a node of the scene tree that hosts components.
///
/// An object that leaves its parent, like a component that leaves its object, lives to the end of the frame.
class SceneObject : public EngineObject, public stage::Node {
public:
    static constexpr char MESSAGE_REMOVE_SELF[] = "RemoveSelf";
    static constexpr char MESSAGE_PUT_IN_POOL[] = "PutInPool";
    static constexpr char MESSAGE_CLEAR_ACTIONS[] = "ClearActions";

    /// The new object goes at the end of the frame, unless a parent or a `stage::Ref` has taken it.
    static SceneObject* create();

    SceneObject();
    ~SceneObject() override;

    /// The scene file that the object was built from, which also names its pool.
    const std::string& getFileName() const { return mFileName; }
    void setFileName(std::string fileName) { mFileName = std::move(fileName); }

    /// Null outside the scene, and so during initialization, except on a state's root.
    SceneState* getSceneState() const { return mSceneState; }
    SceneObject* getSceneRoot() const;
    bool isInScene() const { return getSceneState() != nullptr; }
    bool isInSceneAndRunning() const { return isInScene() && isRunning(); }

    /// These two act at the next action step, so an object outside the scene waits until it is back.
    void removeSelf();
    void putInPool();

    /// Acts at once. A full pool lets the object go.
    void putInPool(const std::string& poolName);

    const SignalDispatcher<>& getAddedToSceneSignal() const { return mAddedToSceneSignal; }
    const SignalDispatcher<>& getRemovedFromSceneSignal() const { return mRemovedFromSceneSignal; }
    const SignalDispatcher<float>& getUpdateSignal() const { return mUpdateSignal; }

    void onEnter() override;
    void onExit() override;
    void update(float seconds) override;

protected:
    /// For a state's root; every other object takes its parent's state on entering.
    void setSceneState(SceneState* state);

    void dispose(std::unique_ptr<EngineComponent> component) override;

private:
    void clearActions() { stopAllActions(); }

    std::string mFileName;
    WeakPtr<SceneState> mSceneState;
    bool mIsBeingDestroyed = false;
    SignalDispatcher<> mAddedToSceneSignal;
    SignalDispatcher<> mRemovedFromSceneSignal;
    SignalDispatcher<float> mUpdateSignal;
};

}  // namespace engine
