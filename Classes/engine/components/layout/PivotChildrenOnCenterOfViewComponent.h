#pragma once

#include "engine/componentsCore/SceneComponent.h"

namespace engine {

/// Keeps its owner's origin on the centre of one child's picture, so that the owner turns and scales about that.
class PivotChildrenOnCenterOfViewComponent : public SceneComponent {
public:
    /// Looks up the node that the view object draws.
    void setViewObject();
    void centerRotationOnViewObject();
    void update(float /*seconds*/) { centerRotationOnViewObject(); }

protected:
    void onRegisterSerializedMembers() override;
    void onInitialize() override;
    void onEnabled() override;
    void onDisabled() override;

private:
    WeakPtr<SceneObject> mViewNode;
    stage::Ref<stage::Node> mDisplayNode;
};

}  // namespace engine
