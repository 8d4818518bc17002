/*
 * Declares one pool for scene objects and one for whole scene states, both named after the scene
 * that their instances are built from. Both share the reset message, but only the object pool
 * overrides the fetch step.
 */
#pragma once

#include <memory>

#include "engine/componentsCore/SceneObject.h"
#include "engine/globals/poolManager/BasePool.h"

namespace engine {

class SceneObjectPool : public BasePool<stage::Ref<SceneObject>> {
public:
    /// Sent to an object, or to a state's root, on its way into a pool.
    static constexpr char RESET_FOR_POOL_MESSAGE[] = "ResetForPool";
    // Passed to the base for each pool, so it applies per scene name: pools for two scenes get 60
    // each.
    static constexpr std::uint16_t CAPACITY = 60;

    explicit SceneObjectPool(std::string name) : BasePool(std::move(name), CAPACITY) {}

protected:
    void onFetch(const stage::Ref<SceneObject>& object) override;
    void onPut(const stage::Ref<SceneObject>& object) override;
    stage::Ref<SceneObject> instantiatePoolObject() override;
    bool canInstantiatePoolObject() const override;
};

class SceneStatePool : public BasePool<std::shared_ptr<SceneState>> {
public:
    static constexpr std::uint16_t CAPACITY = 5;

    explicit SceneStatePool(std::string name) : BasePool(std::move(name), CAPACITY) {}

protected:
    void onPut(const std::shared_ptr<SceneState>& state) override;
    std::shared_ptr<SceneState> instantiatePoolObject() override;
    bool canInstantiatePoolObject() const override;
};

}  // namespace engine
