/*
 * Moves a container node behind a fixed window, turning touches, wheel turns and timers into
 * positions for it. The first finger's moves pass through drag() into setContentOffset(), and its
 * lift starts a per-frame timer that repeats the last step as a fading glide until
 * relocateContainer() settles the content. Offsets run from minContainerOffset() up to zero, so
 * they are negative for content larger than the view. An animated scroll moves the container by an
 * action instead, and a second timer reports its progress to the delegate.
 */
#include "engine/components/ui/scroll/RotatableScrollView.h"

#include <algorithm>
#include <cmath>

#include "stage/actions/ActionRunner.h"
#include "stage/graphics/Renderer.h"
#include "stage/scene/Director.h"

using namespace stage::actions;
using stage::Touch;
using stage::Vec2;

namespace {

constexpr float ANIMATION_SECONDS = 0.15f;
constexpr float DRAG_START_INCHES = 7.0f / 160.0f;
constexpr float DRAG_DAMPING = 0.35f;
constexpr float OVERSCROLL_LIMIT = 200.0f;
// A last drag step of 20 points glides on by 20, 19, 18.05 and so on. After 59 frames the next
// step is below SLOWEST_GLIDE and the content has gone about 381 points, unless an edge ended the
// glide sooner.
constexpr float DECELERATION_PER_FRAME = 0.95f;
constexpr float SLOWEST_GLIDE = 1.0f;  ///< Points per frame.
/// A finger that has rested this long before it lifts flings nothing: the glide takes the finger's motion only while
/// it is recent.
constexpr float RECENT_MOTION_SECONDS = 0.1f;
// With both limits at 1, the clamp in setZoomScale() turns whatever scale it is given into 1.
constexpr float MINIMUM_ZOOM = 1.0f;
constexpr float MAXIMUM_ZOOM = 1.0f;
constexpr std::size_t MAX_TOUCHES = 3;

// Timers are scheduled and unscheduled by these names, so they must stay distinct, or stopping one
// would stop another.
constexpr char DECELERATION_TIMER[] = "deaccelerateScrolling";
constexpr char ANIMATED_SCROLL_TIMER[] = "performedAnimatedScroll";
constexpr char STILLNESS_TIMER[] = "timeFingerAtRest";
constexpr char ZOOM_KEY[] = "zoomScale";

// Content that is smaller than the view has its limits crossed, which `std::clamp` does not allow.
float clampPreferringLow(float value, float low, float high) { return std::max(low, std::min(value, high)); }
// A view of 200 with content of 150 has low 50 and high 0. This one then gives 0, the left edge
// when used for x; its twin gives 50, which puts the top of the content at 50 + 150 = 200, the top
// of the view.
float clampPreferringHigh(float value, float low, float high) { return std::min(high, std::max(value, low)); }

}  // namespace

RotatableScrollView* RotatableScrollView::create(stage::Size viewSize, stage::Node* container) {
    return stage::make<RotatableScrollView>(viewSize, container);
}

RotatableScrollView::RotatableScrollView(stage::Size viewSize, stage::Node* container) {
    initWithViewSize(viewSize, container);
}

RotatableScrollView::~RotatableScrollView() {
    // The container may be held elsewhere, and the action calls back into this view.
    mContainer->stopAction(mAnimatedScrollAction);
}

void RotatableScrollView::initWithViewSize(stage::Size viewSize, stage::Node* container) {
    setViewSize(viewSize);
    // setContainer() ignores null, so without the fallback layer mContainer would still be unset
    // on the next line.
    setContainer(container ? container : stage::make<stage::Layer>());
    mContainer->setPosition({});
    setTouchEnabled(true);
}

void RotatableScrollView::notify(void (RotatableScrollViewDelegate::*event)(RotatableScrollView*)) {
    if (mDelegate) (mDelegate->*event)(this);
}

stage::Rect RotatableScrollView::getViewRect() const {
    const stage::Size size = getViewSize();
    // Two opposite corners are enough for a view that is mirrored or turned by quarter turns; at
    // other angles they would not bound it.
    return stage::Rect::spanning(convertToWorldSpace({}), convertToWorldSpace({size.width, size.height}));
}

bool RotatableScrollView::isNodeVisible(const stage::Node* node) const {
    // The window in the container's own space: at offset -300 and zoom 1, a view of 200 covers 300
    // to 500 of the content.
    const stage::Rect window{-getContentOffset() / getZoomScale(), getViewSize() / getZoomScale()};
    return window.intersects(node->getBoundingBox());
}

void RotatableScrollView::setContainer(stage::Node* container) {
    if (!container) return;
    // Takes the previous container out of the view, along with anything else that was added to the
    // layer directly.
    removeAllChildren();
    mContainer = container;
    container->setAnchorPoint({});
    Layer::addChild(container);
}

void RotatableScrollView::addChild(stage::Node* child) {
    // The container belongs to the view itself; sent down the other branch it would become its own
    // child.
    if (child == mContainer) {
        Layer::addChild(child);
    } else {
        mContainer->addChild(child);
    }
}

// The offset at which the far edge of the content meets the far edge of the view: a view of 200
// over content of 500 at scale 1 gives -300. Content smaller than the view gives a positive value,
// above the maximum of zero.
Vec2 RotatableScrollView::minContainerOffset() const {
    const stage::Size view = getViewSize();
    const stage::Size content = getContentSize();
    return {view.width - content.width * mContainer->getScaleX(),
            view.height - content.height * mContainer->getScaleY()};
}

void RotatableScrollView::setContentOffset(Vec2 offset, bool animated) {
    if (animated) {
        setContentOffsetInDuration(offset, ANIMATION_SECONDS);
        return;
    }
    // When bounceable, limits of -300 and 0 widen to -500 and 200 at scale 1. Callers that want
    // the content strictly inside its edges have to clamp the offset before they come here.
    const Vec2 slack =
        mIsBounceable ? Vec2{mContainer->getScaleX(), mContainer->getScaleY()} * OVERSCROLL_LIMIT : Vec2{};
    const Vec2 low = minContainerOffset() - slack;
    // Without the correction below, content of 100 in a view of 600 could not reach its top: the
    // top is at 500, but the slack puts the limits at 300 and 200, and the clamp would stop at
    // 300.
    Vec2 high = maxContainerOffset() + slack;
    // Short content rests against the top, however far above the bottom that is.
    high.y = std::max(high.y, minContainerOffset().y);
    mContainer->setPosition(clampPreferringLow(offset.x, low.x, high.x), clampPreferringLow(offset.y, low.y, high.y));
    notify(&RotatableScrollViewDelegate::scrollViewDidScroll);
}

void RotatableScrollView::setContentOffsetInDuration(Vec2 offset, float seconds) {
    // This has to be asked before the old action is stopped. A scroll that replaces a running one
    // then skips the start message and keeps the timer that is already there.
    if (!isAnimatingScroll()) {
        notify(&RotatableScrollViewDelegate::scrollViewStartedAnimatedScroll);
        schedule(ANIMATED_SCROLL_TIMER, [this](float) { performedAnimatedScroll(); });
    }
    // Stopping the old sequence also drops the call at its end, so the delegate hears a single
    // finish, from the replacement.
    mContainer->stopAction(mAnimatedScrollAction);
    mAnimatedScrollAction =
        mContainer->runAction(sequence(moveTo(seconds, offset), call([this] { stoppedAnimatedScroll(); })));
}

// The action can be stopped behind our back, by a clean-up or by the content itself.
bool RotatableScrollView::isAnimatingScroll() const {
    // A reference alone proves nothing, since it stays set when the action is stopped from
    // elsewhere; the runner has the last word.
    return mAnimatedScrollAction &&
           stage::Director::getInstance().getActionRunner().isRunning(*mContainer, mAnimatedScrollAction);
}

void RotatableScrollView::performedAnimatedScroll() {
    if (mIsDragging || !isAnimatingScroll()) {
        unschedule(ANIMATED_SCROLL_TIMER);
    } else {
        // The action moves the container without passing through setContentOffset(), so the
        // delegate would hear nothing of the frames in between.
        notify(&RotatableScrollViewDelegate::scrollViewDidScroll);
    }
}

void RotatableScrollView::stoppedAnimatedScroll() {
    // The reference and the timer go before the delegate is told, so that a handler for the finish
    // can start a new animated scroll and have it announced and timed as a fresh one.
    mAnimatedScrollAction.reset();
    unschedule(ANIMATED_SCROLL_TIMER);
    notify(&RotatableScrollViewDelegate::scrollViewDidScroll);
    notify(&RotatableScrollViewDelegate::scrollViewFinishedAnimatedScroll);
}

void RotatableScrollView::relocateContainer(bool animated) {
    const Vec2 low = minContainerOffset();
    const Vec2 high = maxContainerOffset();

    // Small content rests against the left and the top.
    Vec2 offset = getContentOffset();
    if (scrollsHorizontally()) offset.x = clampPreferringHigh(offset.x, low.x, high.x);
    if (scrollsVertically()) offset.y = clampPreferringLow(offset.y, low.y, high.y);
    // Content already in place is left alone, which spares the delegate a message and the view an
    // empty animation.
    if (offset != getContentOffset()) setContentOffset(offset, animated);
}

void RotatableScrollView::deaccelerateScrolling() {
    if (mIsDragging) {
        unschedule(DECELERATION_TIMER);
        return;
    }
    // The sum is kept unclamped for the edge test below, while setContentOffset() limits where the
    // content really goes.
    const Vec2 offset = getContentOffset() + mScrollDistance;
    const Vec2 low = minContainerOffset();
    const Vec2 high = maxContainerOffset();
    mScrollDistance *= DECELERATION_PER_FRAME;
    setContentOffset(offset);

    if (std::abs(mScrollDistance.x) <= SLOWEST_GLIDE) mScrollDistance.x = 0.0f;
    if (std::abs(mScrollDistance.y) <= SLOWEST_GLIDE) mScrollDistance.y = 0.0f;
    // An edge on one scrolling axis ends the glide on both. Content no larger than the view has
    // low at or above high, so one of the comparisons holds at any offset and the glide ends in
    // its first frame.
    const bool hasReachedEdge = (scrollsHorizontally() && (offset.x >= high.x || offset.x <= low.x)) ||
                                (scrollsVertically() && (offset.y >= high.y || offset.y <= low.y));
    if (hasReachedEdge || mScrollDistance == Vec2{}) {
        unschedule(DECELERATION_TIMER);
        relocateContainer(true);
    }
}

void RotatableScrollView::setZoomScale(float scale) {
    if (scale == getZoomScale()) return;

    const stage::Size view = getViewSize();
    const Vec2 center = mTouchLength != 0.0f ? mTouchPoint : convertToWorldSpace({view.width / 2, view.height / 2});
    // The point must be read under the old scale and found again under the new one. The difference
    // is what scaling alone moved it by, and taking that off the offset cancels the shift.
    const Vec2 centerInContent = mContainer->convertToNodeSpace(center);
    mContainer->setScale(clampPreferringLow(scale, MINIMUM_ZOOM, MAXIMUM_ZOOM));
    const Vec2 drift = mContainer->convertToWorldSpace(centerInContent) - center;
    notify(&RotatableScrollViewDelegate::scrollViewDidZoom);
    setContentOffset(getContentOffset() - drift);
}

void RotatableScrollView::setZoomScale(float scale, bool animated) {
    setZoomScaleInDuration(scale, animated ? ANIMATION_SECONDS : 0.0f);
}

void RotatableScrollView::setZoomScaleInDuration(float scale, float seconds) {
    if (seconds <= 0.0f) {
        setZoomScale(scale);
    } else if (scale != getZoomScale()) {
        // The tween hands its values to updateTweenAction(), which passes them to setZoomScale().
        runAction(tween(seconds, ZOOM_KEY, getZoomScale(), scale, *this));
    }
}

void RotatableScrollView::pause(const stage::RefCounted*) {
    mContainer->pause();
    for (const auto& child : mContainer->getChildren()) child->pause();
}

void RotatableScrollView::resume(const stage::RefCounted*) {
    for (const auto& child : mContainer->getChildren()) child->resume();
    mContainer->resume();
}

void RotatableScrollView::setTouchEnabled(bool enabled) {
    if (enabled == isTouchEnabled()) return;
    if (!enabled) {
        // The listener doubles as the enabled flag, so it is cleared before it is detached. The
        // ends of touches still down will not be heard any more, hence the reset that follows.
        std::exchange(mTouchListener, nullptr)->detach();
        forgetTouches();
        return;
    }
    mTouchListener = stage::makeRef<stage::TouchListener>();
    // These are pointers to virtual methods, so a subclass's overrides get the touches even though
    // the binding happens while the base class is being constructed.
    mTouchListener->onBegan = std::bind_front(&RotatableScrollView::onTouchBegan, this);
    mTouchListener->onMoved = std::bind_front(&RotatableScrollView::onTouchMoved, this);
    mTouchListener->onEnded = std::bind_front(&RotatableScrollView::onTouchEnded, this);
    mTouchListener->onCancelled = std::bind_front(&RotatableScrollView::onTouchCancelled, this);
    mContentHeard->place = [this] { return mContainer->convertToWorldSpace({}); };
    mTouchListener->onWheel = std::bind_front(&RotatableScrollView::onWheel, this);
    addListener(mTouchListener);
}

bool RotatableScrollView::onTouchBegan(Touch* touch) {
    // Comes before the refusals, so that a touch the view turns down still counts when a later one
    // is judged as a second tap.
    mContentHeard->hear(*touch);
    // Once a drag is under way further fingers are refused, so a drag cannot turn into a pinch.
    if (!isVisible() || mTouches.size() >= MAX_TOUCHES || mIsTouchMoved) return false;
    if (!getViewRect().contains(touch->getLocation())) return false;

    if (!isTracking(touch)) mTouches.emplace_back(touch);
    if (mTouches.size() == 1) {
        mTouchPoint = convertToNodeSpace(touch->getLocation());
        mIsDragging = true;
        // Catches a running glide: no step is left to add, and the glide timer takes itself off
        // when it next finds mIsDragging set.
        mScrollDistance = {};
        mTouchLength = 0.0f;
        mSecondsAtRest = 0.0f;
        mHasMovedThisFrame = false;
        schedule(STILLNESS_TIMER, [this](float seconds) { timeFingerAtRest(seconds); });
    } else if (mTouches.size() == 2) {
        mTouchPoint = convertToNodeSpace((mTouches[0]->getLocation() + mTouches[1]->getLocation()) / 2);
        mTouchLength = getPinchLength();
        // It stays off until all fingers are up, so the finger left over from a pinch does not
        // drag the content.
        mIsDragging = false;
    }
    return true;
}

void RotatableScrollView::onTouchMoved(Touch* touch) {
    if (!isVisible() || !isTracking(touch)) return;
    if (mTouches.size() == 1 && mIsDragging) {
        drag(convertToNodeSpace(touch->getLocation()));
    } else if (mTouches.size() == 2 && mTouchLength > 0.0f) {
        // The length is measured in the container's space, so the zoom does not compound. Fingers
        // that go from 100 to 150 apart at scale 1 ask for 1.5; at scale 1.5 the same fingers
        // measure 100 again and still ask for 1.5.
        setZoomScale(getZoomScale() * getPinchLength() / mTouchLength);
    }
}

void RotatableScrollView::onTouchEnded(Touch* touch) {
    if (isVisible() && isTracking(touch) && mTouches.size() == 1 && mIsTouchMoved && mDecelerates) {
        // A finger that stopped before it lifted only lets the content settle.
        if (mSecondsAtRest >= RECENT_MOTION_SECONDS) mScrollDistance = {};
        // Scheduled even when no step is left, because the timer's first tick is also what settles
        // content pulled past an edge. untrack() must come after the test above, as it clears
        // mIsTouchMoved, and it clears mIsDragging before that tick.
        schedule(DECELERATION_TIMER, [this](float) { deaccelerateScrolling(); });
    }
    untrack(touch);
}

// The moves of a frame arrive before its time passes, so a frame in which the finger moved does not count as rest,
// however long it took.
void RotatableScrollView::timeFingerAtRest(float seconds) {
    // With frames of 0.016 seconds, six quiet ones add up to 0.096 and still allow a fling; the
    // seventh makes 0.112 and rules it out.
    if (!std::exchange(mHasMovedThisFrame, false)) mSecondsAtRest += seconds;
}

void RotatableScrollView::onTouchCancelled(Touch* touch) { untrack(touch); }

bool RotatableScrollView::onWheel(Vec2 location, Vec2 drag) {
    if (!mIsWheelEnabled || !isVisible() || !getViewRect().contains(location)) return false;
    if (!mTouches.empty() || isAnimatingScroll()) return true;

    // Subtracting two converted points cancels the view's position and leaves the drag along the
    // view's own axes, even when the view is turned.
    Vec2 move = convertToNodeSpace(location + drag) - convertToNodeSpace(location);
    if (mDirection == Direction::Horizontal && move.x == 0.0f) move.x = -move.y;
    if (!scrollsHorizontally()) move.x = 0.0f;
    if (!scrollsVertically()) move.y = 0.0f;
    if (move == Vec2{}) return true;

    // A glide still running would go on adding its steps to what the wheel sets.
    unschedule(DECELERATION_TIMER);
    const Vec2 low = minContainerOffset();
    const Vec2 high = maxContainerOffset();
    const Vec2 offset = getContentOffset() + move;
    // Content smaller than the view rests against the left and the top, as it settles after a drag.
    setContentOffset({clampPreferringHigh(offset.x, low.x, high.x), clampPreferringLow(offset.y, low.y, high.y)});
    return true;
}

void RotatableScrollView::onExit() {
    Layer::onExit();
    forgetTouches();
}

bool RotatableScrollView::isTracking(const Touch* touch) const {
    return std::ranges::find(mTouches, touch, &stage::Ref<Touch>::get) != mTouches.end();
}

void RotatableScrollView::untrack(const Touch* touch) {
    std::erase(mTouches, touch);
    if (mTouches.empty()) forgetTouches();
}

// Leaves mScrollDistance alone on purpose: onTouchEnded() gets here right after scheduling the
// glide, which lives on that step.
void RotatableScrollView::forgetTouches() {
    unschedule(STILLNESS_TIMER);
    mTouches.clear();
    mIsDragging = false;
    mIsTouchMoved = false;
}

void RotatableScrollView::drag(Vec2 point) {
    Vec2 move = point - mTouchPoint;
    if (mDirection == Direction::Horizontal) move.y = 0.0f;
    if (mDirection == Direction::Vertical) move.x = 0.0f;
    // mTouchPoint is not moved on here, so a slow finger's small moves add up until they pass the
    // threshold. Travel across a locked axis was zeroed above and does not count.
    if (!mIsTouchMoved && !isDragStart(move)) return;

    // The step that starts the drag only takes up the slack, so that the content does not jump.
    mScrollDistance = std::exchange(mIsTouchMoved, true) ? dampOutsideEdges(move) : Vec2{};
    mTouchPoint = point;
    mSecondsAtRest = 0.0f;
    mHasMovedThisFrame = true;
    setContentOffset(getContentOffset() + mScrollDistance);
}

bool RotatableScrollView::isDragStart(Vec2 move) const {
    const stage::View& view = *stage::Director::getInstance().getView();
    const float pixelsPerPoint = (view.getScaleX() + view.getScaleY()) / 2;
    // On a screen of 320 dots per inch at 2 pixels per point, 7 points are 14 pixels or 7/160
    // inch, just enough to start a drag.
    return move.length() * pixelsPerPoint / view.getDpi() >= DRAG_START_INCHES;
}

Vec2 RotatableScrollView::dampOutsideEdges(Vec2 move) const {
    const Vec2 offset = getContentOffset();
    const Vec2 low = minContainerOffset();
    const Vec2 high = maxContainerOffset();
    // Judged by the offset before the step, so the step that crosses an edge counts in full and
    // the next is damped: 10 points become 3.5. Content smaller than the view is outside its
    // crossed limits at any offset, so it is damped throughout.
    if (offset.x < low.x || offset.x > high.x) move.x *= DRAG_DAMPING;
    if (offset.y < low.y || offset.y > high.y) move.y *= DRAG_DAMPING;
    return move;
}

float RotatableScrollView::getPinchLength() const {
    const Vec2 first = mContainer->convertToNodeSpace(mTouches[0]->getLocation());
    return first.distanceTo(mContainer->convertToNodeSpace(mTouches[1]->getLocation()));
}

void RotatableScrollView::visit(stage::Renderer& renderer, const stage::Transform& parentToWorld) {
    if (!isVisible()) return;
    beforeDraw(renderer);
    Layer::visit(renderer, parentToWorld);
    afterDraw(renderer);
}

void RotatableScrollView::onBeforeDraw(stage::Renderer& renderer) {
    if (!mIsClippingToBounds) return;
    // Kept from here until onAfterDraw() puts it back. Intersecting with it stops a view nested in
    // another clipped one from drawing outside the outer window.
    mParentScissor = renderer.getScissor();
    renderer.setScissor(mParentScissor ? getViewRect().intersection(*mParentScissor) : getViewRect());
}

void RotatableScrollView::onAfterDraw(stage::Renderer& renderer) const {
    if (mIsClippingToBounds) renderer.setScissor(mParentScissor);
}
