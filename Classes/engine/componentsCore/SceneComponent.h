#pragma once

#include <functional>

#include "engine/componentsCore/SceneObject.h"

namespace engine {

/// The base of every component that lives on a scene object.
class SceneComponent : public EngineComponent {
public:
    SceneObject* getOwner() const;

    /// The root of the owner's scene state; null while the owner is outside the scene.
    SceneObject* getSceneRoot() const { return getOwner()->getSceneRoot(); }

    /// The root's component of exactly this class, or null.
    template <typename T>
    T* getRootComponent() const {
        const SceneObject* const root = getSceneRoot();
        return root ? root->getComponent<T>() : nullptr;
    }

    /// `getRootComponent`, for one that content must have provided.
    template <typename T>
    T& requireRootComponent(const char* messageIfMissing) const {
        T* const component = getRootComponent<T>();
        ENGINE_ASSERT(component, messageIfMissing);
        return *component;
    }

    /// Runs `function` as an action of the owner: never inside this call, and not once this component has gone.
    stage::Action* runAtNextStep(std::function<void()> function) const;
    stage::Action* runAfterDelay(float seconds, std::function<void()> function) const;

    /// As above, but `onDropped` runs instead when the action goes without having run (as "ClearActions" makes it)
    /// while this component still exists.
    stage::Action* runAtNextStep(std::function<void()> function, std::function<void()> onDropped) const;
    stage::Action* runAfterDelay(float seconds, std::function<void()> function, std::function<void()> onDropped) const;

protected:
    /// Once, when the owner's whole scene file has been built. Other objects may not be initialized yet.
    virtual void onInitialize() {}

    /// Each time the owner joins or leaves the running scene. Children hear of joining before their parent.
    virtual void onAddedToScene() {}
    virtual void onRemovedFromScene() {}

    void initialize() override;
    void postInitializeSequence() override;

private:
    std::function<void()> watchForDrop(std::function<void()> function, std::function<void()> onDropped) const;

    mutable SceneObject* mOwner = nullptr;  ///< Resolved on first use.
};

}  // namespace engine
