#pragma once

#include "engine/componentsCore/SceneComponent.h"

namespace engine {

class ScrollViewComponent;

/// Turns a scroll view one page on, or back, when its owner is tapped. The owner is shown only while a page lies that
/// way, since on the last page a button that goes on would only turn to the page already there.
class ScrollViewSnapButtonComponent : public SceneComponent {
public:
    void setShouldSnapNext(bool snapNext);

protected:
    void onRegisterSerializedMembers() override;
    void onInitialize() override;
    void onEnabled() override;
    void onDisabled() override;

private:
    void onTapped();
    void onScrollViewFinishedAnimatedScroll();
    void showIfAPageLiesAhead() const;
    ScrollViewComponent* getPager() const;

    WeakPtr<SceneObject> mScrollView;
    bool mSnapNext = false;
    bool mAnimateSnap = true;
};

}  // namespace engine
