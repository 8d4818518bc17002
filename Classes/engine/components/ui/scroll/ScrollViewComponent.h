#pragma once

#include "engine/components/gesture/SwipeComponent.h"
#include "engine/components/ui/scroll/RotatableScrollView.h"
#include "engine/componentsCore/SceneComponent.h"
#include "engine/globals/orientationManager/DeviceOrientation.h"

namespace engine {

/// Puts a scroll view on its owner, and adds pages: snapping to the closest one, and turning one with each swipe.
///
/// Pages exist only in a horizontal or a vertical view. They count from the left, or from the bottom.
class ScrollViewComponent : public SceneComponent, public RotatableScrollViewDelegate {
public:
    ScrollViewComponent();
    ~ScrollViewComponent() override;

    RotatableScrollView* getScrollView() const { return mScrollView; }
    void setScrollViewSize(stage::Size size);
    /// Makes the object the container, at the size of the one that it replaces.
    void setScrollViewContent(SceneObject* content);
    stage::Size getContainerSize() const { return mScrollView->getContainer()->getBoundingBox().size; }

    /// Fits the view to the screen, and the content's shorter side to the view.
    void scaleToFillScreen(DeviceOrientation orientation);

    /// As far as the edges allow. The position is in the view's space, so it depends on the present offset.
    void centerVerticalContentOffsetOnPosition(stage::Vec2 position, bool animated);

    /// The page last chosen by `goToIndex`.
    int getCurrentIndex() const { return mCurrentIndex; }
    int getClosestIndex() const;
    /// The last page counts only if the content reaches at least one point beyond it.
    int getMaxIndex() const;
    void goToIndex(int index, bool animated);

    void setShouldSnap(bool shouldSnap) { mShouldSnap = shouldSnap; }
    void snap();
    void swipeNext() { swipeTo(mCurrentIndex + 1); }
    void swipePrev() { swipeTo(mCurrentIndex - 1); }

    /// Carries the closest page.
    const SignalDispatcher<int>& getScrollViewDidScrollSignal() const { return mDidScrollSignal; }
    const SignalDispatcher<>& getScrollViewStartedAnimatedScrollSignal() const { return mStartedAnimatedScrollSignal; }
    const SignalDispatcher<>& getScrollViewFinishedAnimatedScrollSignal() const {
        return mFinishedAnimatedScrollSignal;
    }
    const SignalDispatcher<>& getScrollViewDidZoomSignal() const { return mDidZoomSignal; }

protected:
    void onRegisterSerializedMembers() override;
    void onInitialize() override;
    void onEnabled() override;
    void onDisabled() override;
    void onAddedToScene() override { applyViewSize(); }

private:
    using Direction = RotatableScrollView::Direction;

    void scrollViewDidScroll(RotatableScrollView*) override { mDidScrollSignal(getClosestIndex()); }
    void scrollViewStartedAnimatedScroll(RotatableScrollView*) override { mStartedAnimatedScrollSignal(); }
    void scrollViewFinishedAnimatedScroll(RotatableScrollView*) override { mFinishedAnimatedScrollSignal(); }
    void scrollViewDidZoom(RotatableScrollView*) override { mDidZoomSignal(); }

    void setBounce(bool bounce) { mScrollView->setBounceable(bounce); }
    void setContentSize(stage::Size size) { mScrollView->setContentSize(size); }
    void setDirection(Direction direction) { mScrollView->setDirection(direction); }
    void applyViewSize();

    void onTouchEnd() { snap(); }
    void onSwipe(SwipeComponent::SwipeDirection direction);
    void swipeTo(int index);

    bool isHorizontal() const { return mScrollView->getDirection() == Direction::Horizontal; }
    bool hasPages() const { return isHorizontal() || mScrollView->getDirection() == Direction::Vertical; }
    float getPageSize() const;
    float getScaledPageSize() const;

    stage::Ref<RotatableScrollView> mScrollView;
    stage::Size mViewSize;
    bool mScaleViewWithContentX = false;
    bool mScaleViewWithContentY = false;
    bool mScaleToFillScreen = false;
    bool mShouldSnap = false;
    bool mIsMomentumEnabled = true;
    float mSnapInterval = 0.0f;  ///< The size of a page; the view's own when 0.

    int mCurrentIndex = 0;
    bool mHasSwiped = false;  ///< The release that follows a swipe must not snap back.
    SignalDispatcher<int> mDidScrollSignal;
    SignalDispatcher<> mStartedAnimatedScrollSignal;
    SignalDispatcher<> mFinishedAnimatedScrollSignal;
    SignalDispatcher<> mDidZoomSignal;
};

}  // namespace engine
