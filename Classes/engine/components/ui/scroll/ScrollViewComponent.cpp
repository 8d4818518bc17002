/*
 * Wraps a scroll view that it creates itself, passes the view's delegate calls on as signals, and
 * adds paging on top. A page index becomes a container offset of minus the index times the scaled
 * page size, and the closest page is found by reversing that. The end of a touch snaps to the
 * closest page, unless a swipe has just turned one. Momentum, the wheel and the swipe connection
 * are settled in `onInitialize` and `onEnabled`, from the flags as they stand then.
 */
#include "engine/components/ui/scroll/ScrollViewComponent.h"

#include <algorithm>

#include "engine/components/touch/TouchComponent.h"
#include "engine/globals/Globals.h"
#include "engine/globals/orientationManager/OrientationManager.h"
#include "stage/scene/Director.h"

namespace engine {

REGISTER_SERIALIZED_TYPE(ScrollViewComponent);

ScrollViewComponent::ScrollViewComponent() : mScrollView(RotatableScrollView::create()) {}

ScrollViewComponent::~ScrollViewComponent() { mScrollView->setDelegate(nullptr); }

void ScrollViewComponent::onRegisterSerializedMembers() {
    SceneComponent::onRegisterSerializedMembers();
    registerReadOnlyMember<&ScrollViewComponent::setBounce>("Bounce");
    registerReadOnlyMember<&ScrollViewComponent::setScrollViewContent>("Content");
    registerReadOnlyMember<&ScrollViewComponent::setContentSize>("ContentSize");
    registerReadOnlyMember<&ScrollViewComponent::setDirection>("Direction");
    registerReadOnlyMember<&ScrollViewComponent::mIsMomentumEnabled>("MomentumEnabled");
    registerReadOnlyMember<&ScrollViewComponent::mScaleToFillScreen>("ScaleToFillScreen");
    registerReadOnlyMember<&ScrollViewComponent::mScaleViewWithContentX>("ScaleViewWithContentX");
    registerReadOnlyMember<&ScrollViewComponent::mScaleViewWithContentY>("ScaleViewWithContentY");
    registerReadOnlyMember<&ScrollViewComponent::mShouldSnap>("Snap");
    registerReadOnlyMember<&ScrollViewComponent::mSnapInterval>("SnapInterval");
    registerReadOnlyMember<&ScrollViewComponent::setScrollViewSize>("ViewSize");
}

void ScrollViewComponent::onInitialize() {
    mScrollView->setDelegate(this);
    mScrollView->setDecelerates(mIsMomentumEnabled && !mShouldSnap);
    // A turn of the wheel would leave the pages between two, with no release to snap them.
    mScrollView->setWheelEnabled(!mShouldSnap);
}

void ScrollViewComponent::onEnabled() {
    getOwner()->addChild(mScrollView);
    if (mScaleToFillScreen) {
        const OrientationManager& orientation = globals().getOrientationManager();
        orientation.getOrientationChangedSignal().connectOnce<&ScrollViewComponent::scaleToFillScreen>(this);
        scaleToFillScreen(orientation.getOrientation());
    } else {
        applyViewSize();
    }

    if (const auto* const touch = getOwner()->getComponent<TouchComponent>()) {
        touch->getTouchEndedSignal().connectOnce<&ScrollViewComponent::onTouchEnd>(this);
    }
    if (const auto* const swipe = getOwner()->getComponent<SwipeComponent>(); swipe && mShouldSnap) {
        swipe->getOnSwipeSignal().connectOnce<&ScrollViewComponent::onSwipe>(this);
    }
}

void ScrollViewComponent::onDisabled() {
    mScrollView->removeFromParent();
    // The orientation manager is reached through the globals, which cannot be counted on while
    // they are being destroyed.
    if (mScaleToFillScreen && !Globals::isDestructing()) {
        globals()
            .getOrientationManager()
            .getOrientationChangedSignal()
            .disconnect<&ScrollViewComponent::scaleToFillScreen>(this);
    }
    if (const auto* const touch = getOwner()->getComponent<TouchComponent>()) {
        touch->getTouchEndedSignal().disconnect<&ScrollViewComponent::onTouchEnd>(this);
    }
    // Does not ask `mShouldSnap`, which may have changed since `onEnabled` connected.
    if (const auto* const swipe = getOwner()->getComponent<SwipeComponent>()) {
        swipe->getOnSwipeSignal().disconnect<&ScrollViewComponent::onSwipe>(this);
    }
}

void ScrollViewComponent::setScrollViewSize(stage::Size size) {
    mViewSize = size;
    applyViewSize();
}

// `mViewSize` stays unscaled, so repeated calls do not compound: a width of 400 at a container
// scale of 0.5 gives 200 each time.
void ScrollViewComponent::applyViewSize() {
    stage::Size size = mViewSize;
    if (mScaleViewWithContentX) size.width *= mScrollView->getContainer()->getScaleX();
    if (mScaleViewWithContentY) size.height *= mScrollView->getContainer()->getScaleY();
    mScrollView->setViewSize(size);
}

void ScrollViewComponent::setScrollViewContent(SceneObject* content) {
    if (!content) return;
    // Must come before `setContainer`, while the view still has the old container's size to give.
    content->setContentSize(mScrollView->getContentSize());
    mScrollView->setContainer(content);
    applyViewSize();
}

void ScrollViewComponent::scaleToFillScreen(DeviceOrientation orientation) {
    stage::Size screen = stage::Director::getInstance().getVisibleSize();
    if (isLandscape(orientation)) std::swap(screen.width, screen.height);
    // Overwrites the serialized view size, so pages without a snap interval become as large as the
    // screen.
    setScrollViewSize(screen);

    const stage::Size content = mScrollView->getContentSize();
    if (content.isEmpty()) return;
    const bool isTall = content.width < content.height;
    mScrollView->getContainer()->setScale(isTall ? screen.width / content.width : screen.height / content.height);
    mScrollView->setContentOffset(mScrollView->getContentOffset());
}

// In a view 400 high at offset -100, `middle` is 100, and a position of 350 gives an offset of
// -250. Positions up to `middle` give 0, as a positive offset would leave a gap under the content.
// The other bound keeps the content's top from dropping below the view's.
void ScrollViewComponent::centerVerticalContentOffsetOnPosition(stage::Vec2 position, bool animated) {
    const float middle = mScrollView->getContentOffset().y + mViewSize.height / 2;
    const float contentHeight = mScrollView->getContentSize().height * mScrollView->getContainer()->getScaleY();
    const float offset = position.y <= middle ? 0.0f : std::max(middle - position.y, mViewSize.height - contentHeight);
    mScrollView->setContentOffset({0.0f, offset}, animated);
}

float ScrollViewComponent::getPageSize() const {
    if (mSnapInterval > 0.0f) return mSnapInterval;
    return isHorizontal() ? mViewSize.width : mViewSize.height;
}

// Page sizes are in the content's units, but offsets move the scaled container.
float ScrollViewComponent::getScaledPageSize() const {
    const stage::Node& container = *mScrollView->getContainer();
    return getPageSize() * (isHorizontal() ? container.getScaleX() : container.getScaleY());
}

// Half a page is added so that the cut to an integer rounds to the nearest: with pages of 100, an
// offset of -240 gives 2 and -250 gives 3. The result is not clamped to the last page.
int ScrollViewComponent::getClosestIndex() const {
    const float page = getScaledPageSize();
    if (!hasPages() || page == 0.0f) return 0;
    const stage::Vec2 offset = mScrollView->getContentOffset();
    return static_cast<int>((page / 2 - (isHorizontal() ? offset.x : offset.y)) / page);
}

// Returns -1 when there are no pages. With pages of 100, content of 300 gives 1 and content of 301
// gives 2.
int ScrollViewComponent::getMaxIndex() const {
    if (!hasPages() || getPageSize() == 0.0f) return -1;
    const stage::Size content = mScrollView->getContentSize();
    const float extent = isHorizontal() ? content.width : content.height;
    return static_cast<int>((extent - 1) / getPageSize() - 1);
}

void ScrollViewComponent::goToIndex(int index, bool animated) {
    if (!hasPages()) return;
    // Changes at once, not when the animation ends, so a second swipe during the turn counts from
    // the new page.
    mCurrentIndex = std::min(std::max(index, 0), getMaxIndex());
    const float offset = static_cast<float>(-mCurrentIndex) * getScaledPageSize();
    mScrollView->setContentOffset(isHorizontal() ? stage::Vec2{offset, 0.0f} : stage::Vec2{0.0f, offset}, animated);
}

// The swipe flag is used up by one release. Without it, a swipe from page 1 let go at -130, with
// pages of 100, would return to 1 as the closest and undo the turn to 2.
void ScrollViewComponent::snap() {
    if (!mShouldSnap) return;
    if (!hasPages()) {
        LOG(Trace) << "Snap is set up on a scrollview of direction BOTH or NONE";
    } else if (!std::exchange(mHasSwiped, false)) {
        goToIndex(getClosestIndex(), true);
    }
}

void ScrollViewComponent::swipeTo(int index) {
    mHasSwiped = true;
    goToIndex(index, true);
}

// The content follows the finger, and offsets fall as the index rises, so left and down lead to
// the next page.
void ScrollViewComponent::onSwipe(SwipeComponent::SwipeDirection direction) {
    using Swipe = SwipeComponent::SwipeDirection;
    if (!hasPages()) return;
    if (direction == (isHorizontal() ? Swipe::Left : Swipe::Down)) swipeNext();
    if (direction == (isHorizontal() ? Swipe::Right : Swipe::Up)) swipePrev();
}

}  // namespace engine
