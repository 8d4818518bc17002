#pragma once

#include "engine/componentsCore/SceneComponent.h"

namespace engine {

/// Turns a scroll view one page on, or back, when its owner is tapped.
class ScrollViewSnapButtonComponent : public SceneComponent {
public:
    void setShouldSnapNext(bool snapNext) { mSnapNext = snapNext; }

protected:
    void onRegisterSerializedMembers() override;
    void onInitialize() override;
    void onEnabled() override;
    void onDisabled() override;

private:
    void onTapped();
    void onScrollViewFinishedAnimatedScroll();

    WeakPtr<SceneObject> mScrollView;
    bool mSnapNext = false;
    bool mAnimateSnap = true;
};

}  // namespace engine
