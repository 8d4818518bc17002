#pragma once

#include "engine/componentsCore/SceneComponent.h"

namespace engine {

/// Scales its owner by how much wider or narrower the screen is than the design.
class ScaleByAspectRatioComponent : public SceneComponent {
public:
    virtual void update(float /*seconds*/) { updateScale(); }
    void updateScale();

protected:
    void onRegisterSerializedMembers() override;
    void onInitialize() override { updateScale(); }
    void onEnabled() override;
    void onDisabled() override;

private:
    float mScaleChangeMultiplierX = 1.0f;
    float mScaleChangeMultiplierY = 1.0f;
};

}  // namespace engine
