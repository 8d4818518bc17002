#pragma once

#include "engine/componentsCore/SceneComponent.h"

namespace engine {

/// Keeps its owner at an offset from some point of the world: every frame, or once each time it is enabled.
class BaseAnchorComponent : public SceneComponent {
public:
    virtual void update(float /*seconds*/) { anchorPosition(); }

    /// Does nothing while disabled.
    virtual void anchorPosition() = 0;

    void setOffsetX(float x) { setOffsets(x, mOffsetY); }
    void setOffsetY(float y) { setOffsets(mOffsetX, y); }
    void setOffsets(float x, float y);
    stage::Vec2 getOffset() const { return {mOffsetX, mOffsetY}; }

protected:
    void onRegisterSerializedMembers() override;
    void onEnabled() override;
    void onDisabled() override;

    stage::Vec2 toParentSpace(stage::Vec2 worldPoint) const;

private:
    float mOffsetX = 0.0f;
    float mOffsetY = 0.0f;
    bool mAnchorContinuously = true;
};

}  // namespace engine
