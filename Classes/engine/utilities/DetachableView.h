#pragma once

#include "engine/componentsCore/SceneObject.h"
#include "engine/utilities/WeakPtr.h"

namespace engine {

/// Keeps an object of a scene file alive and remembers its parent, so that it can leave the scene and come back.
/// Every operation does nothing while there is no object.
class DetachableView {
public:
    DetachableView() = default;
    /// Make it once the scene tree stands, in `onInitialize`.
    explicit DetachableView(SceneObject* view)
        : mView(view), mParent(view ? dynamic_cast<SceneObject*>(view->getParent()) : nullptr) {}

    SceneObject* get() const { return mView; }
    bool isAttached() const { return mView && mView->getParent(); }

    void attach() const {
        if (mParent && !isAttached()) mParent->addChild(mView);
    }

    /// The object's actions pause, and go on when it is back.
    void detach() const {
        if (isAttached()) mView->removeFromParent(stage::Cleanup::No);
    }

private:
    stage::Ref<SceneObject> mView;
    WeakPtr<SceneObject> mParent;
};

}  // namespace engine
