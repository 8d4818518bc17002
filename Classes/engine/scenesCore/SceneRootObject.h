#pragma once

#include "engine/componentsCore/SceneObject.h"

namespace engine {

/// The top of a scene state's tree. It belongs to its state whether or not that is on the stack.
class SceneRootObject : public SceneObject {
public:
    /// Goes at the end of the frame unless somebody holds it.
    static SceneRootObject* create(SceneState* state) { return stage::make<SceneRootObject>(state); }

    explicit SceneRootObject(SceneState* state) { setSceneState(state); }

    /// Only the order of the stack decides which state is in front.
    void setZOrder(int) = delete;
};

}  // namespace engine
