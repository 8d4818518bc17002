#pragma once

#include "engine/componentsCore/SceneComponent.h"

namespace engine {

/// The base of the ad components that act again each time their owner's state comes to the top.
class BaseStateAdComponent : public SceneComponent {
protected:
    void onAddedToScene() override;
    void onRemovedFromScene() override;

    virtual void onStateEntered() = 0;
};

}  // namespace engine
