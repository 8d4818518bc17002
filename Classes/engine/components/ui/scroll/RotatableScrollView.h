#pragma once

#include <optional>
#include <string>
#include <vector>

#include "stage/actions/Actions.h"
#include "stage/input/Listeners.h"
#include "stage/scene/Layer.h"

class RotatableScrollView;

/// Hears how a scroll view moves. It must take itself off the view before it goes.
class RotatableScrollViewDelegate {
public:
    virtual ~RotatableScrollViewDelegate() = default;

    /// After every change of the offset, and in every frame of an animated scroll.
    virtual void scrollViewDidScroll(RotatableScrollView* view) = 0;

    /// An animated scroll that replaces a running one shares its start and its finish.
    virtual void scrollViewStartedAnimatedScroll(RotatableScrollView* view) = 0;
    virtual void scrollViewFinishedAnimatedScroll(RotatableScrollView* view) = 0;

    virtual void scrollViewDidZoom(RotatableScrollView* view) = 0;
};

/// A window onto a larger node, the *container*, which the player drags and flicks. The container's position is the
/// *content offset*. Touches and clipping stay right when the view is mirrored or turned by quarter turns.
class RotatableScrollView : public stage::Layer, public stage::TweenDelegate {
public:
    enum class Direction { None = -1, Horizontal = 0, Vertical = 1, Both = 2 };

    static constexpr stage::Size DEFAULT_VIEW_SIZE{200.0f, 200.0f};

    /// Goes at the end of the frame unless somebody takes it. Without a container it makes an empty one.
    static RotatableScrollView* create(stage::Size viewSize = DEFAULT_VIEW_SIZE, stage::Node* container = nullptr);

    RotatableScrollView(stage::Size viewSize, stage::Node* container);
    ~RotatableScrollView() override;

    void setDelegate(RotatableScrollViewDelegate* delegate) { mDelegate = delegate; }

    Direction getDirection() const { return mDirection; }
    virtual void setDirection(Direction direction) { mDirection = direction; }

    /// Whether the content can be pulled past its edges.
    void setBounceable(bool bounceable) { mIsBounceable = bounceable; }
    void setClippingToBounds(bool clipping) { mIsClippingToBounds = clipping; }
    /// Whether the content glides on, and then settles, after a drag.
    void setDecelerates(bool decelerates) { mDecelerates = decelerates; }

    // The window and the content

    stage::Size getViewSize() const { return Layer::getContentSize(); }
    void setViewSize(stage::Size size) { Layer::setContentSize(size); }
    /// In world space.
    stage::Rect getViewRect() const;
    /// For a child of the container.
    bool isNodeVisible(const stage::Node* node) const;

    stage::Node* getContainer() const { return mContainer; }
    void setContainer(stage::Node* container);

    /// Children and the content size are the container's.
    using Layer::addChild;
    void addChild(stage::Node* child) override;
    stage::Size getContentSize() const override { return mContainer->getContentSize(); }
    void setContentSize(stage::Size size) override { mContainer->setContentSize(size); }

    // Scrolling

    stage::Vec2 getContentOffset() const { return mContainer->getPosition(); }
    /// Only an offset that is set without animation is kept within the edges.
    void setContentOffset(stage::Vec2 offset, bool animated = false);
    void setContentOffsetInDuration(stage::Vec2 offset, float seconds);
    stage::Vec2 minContainerOffset() const;
    stage::Vec2 maxContainerOffset() const { return {}; }
    /// Brings the content back within its edges.
    void relocateContainer(bool animated);

    float getZoomScale() const { return mContainer->getScale(); }
    void setZoomScale(float scale);
    void setZoomScale(float scale, bool animated);
    void setZoomScaleInDuration(float scale, float seconds);
    void updateTweenAction(float value, const std::string&) override { setZoomScale(value); }

    /// With a sender, these hold and release the container and its direct children instead of the view.
    using Layer::pause;
    using Layer::resume;
    void pause(const stage::RefCounted* sender);
    void resume(const stage::RefCounted* sender);

    // Touches, none of which is swallowed

    bool isTouchEnabled() const { return mTouchListener.get() != nullptr; }
    void setTouchEnabled(bool enabled);
    virtual bool onTouchBegan(stage::Touch* touch);
    virtual void onTouchMoved(stage::Touch* touch);
    virtual void onTouchEnded(stage::Touch* touch);
    virtual void onTouchCancelled(stage::Touch* touch);

    /// A wheel over the view drags the content along the view's axes, within its edges, with nothing to glide or
    /// settle; a view that scrolls only sideways takes an upright wheel's drag sideways. The view takes every turn over
    /// it, even one that finds the content at an edge or a finger on it, so that nothing behind moves instead.
    bool onWheel(stage::Vec2 location, stage::Vec2 drag);
    /// Off, the wheel passes the view by, as for pages that a turn would leave between two.
    void setWheelEnabled(bool enabled) { mIsWheelEnabled = enabled; }

    void onExit() override;
    void visit(stage::Renderer& renderer, const stage::Transform& parentToWorld) override;

    /// Narrow the renderer's scissor to the view, within any that is set already, and put it back; only when clipping.
    void onBeforeDraw(stage::Renderer& renderer);
    void onAfterDraw(stage::Renderer& renderer) const;

protected:
    std::size_t getNumberOfTouches() const { return mTouches.size(); }
    /// Whether the finger has travelled far enough to count as a drag.
    bool isTouchMoved() const { return mIsTouchMoved; }

    /// For touches whose end will never be heard.
    virtual void forgetTouches();

    /// Whether the touch may be a tap on what the view shows: the second tap of a double tap is one only while the
    /// content stands where it stood at the first (see `stage::TouchListener::takesTap`).
    bool takesTap(const stage::Touch& touch) const { return mContentHeard->takesTap(touch); }
    /// What the view shows has changed in place, so that the second tap of a double tap must not take it.
    void forgetTapPlaces() const { mContentHeard->forgetHeard(); }

private:
    void initWithViewSize(stage::Size viewSize, stage::Node* container);
    void notify(void (RotatableScrollViewDelegate::*event)(RotatableScrollView*));

    bool isTracking(const stage::Touch* touch) const;
    void untrack(const stage::Touch* touch);
    void drag(stage::Vec2 point);
    bool isDragStart(stage::Vec2 move) const;
    stage::Vec2 dampOutsideEdges(stage::Vec2 move) const;
    float getPinchLength() const;

    void timeFingerAtRest(float seconds);
    void deaccelerateScrolling();
    bool isAnimatingScroll() const;
    void performedAnimatedScroll();
    void stoppedAnimatedScroll();

    bool scrollsHorizontally() const { return mDirection == Direction::Horizontal || mDirection == Direction::Both; }
    bool scrollsVertically() const { return mDirection == Direction::Vertical || mDirection == Direction::Both; }

    /// The renderer draws as it is told, so these run their steps at once rather than queueing them.
    void beforeDraw(stage::Renderer& renderer) { onBeforeDraw(renderer); }
    void afterDraw(stage::Renderer& renderer) const { onAfterDraw(renderer); }

    RotatableScrollViewDelegate* mDelegate = nullptr;
    stage::Ref<stage::Node> mContainer;
    Direction mDirection = Direction::Both;
    bool mIsBounceable = true;
    bool mIsClippingToBounds = true;
    bool mDecelerates = true;
    bool mIsWheelEnabled = true;

    stage::Ref<stage::TouchListener> mTouchListener;
    /// Hears the touches that the view is offered, standing where the content stands. The view itself stands still, so
    /// the second touch of a quick drag still moves it; a row that a scroll brought under the finger takes no tap.
    stage::Ref<stage::TouchListener> mContentHeard = stage::makeRef<stage::TouchListener>();
    std::vector<stage::Ref<stage::Touch>> mTouches;
    bool mIsDragging = false;
    bool mIsTouchMoved = false;
    stage::Vec2 mTouchPoint;      ///< The finger, or the middle of two, in the view's space.
    float mTouchLength = 0.0f;    ///< Between the fingers when the pinch began; 0 without one.
    stage::Vec2 mScrollDistance;  ///< The last step of the drag, and then the glide's step for each frame.
    float mSecondsAtRest = 0.0f;  ///< Since the drag's last step.
    bool mHasMovedThisFrame = false;

    stage::Ref<stage::Action> mAnimatedScrollAction;
    std::optional<stage::Rect> mParentScissor;
};
