/*
 * Copies the movement of the owner's scroll view to a second one along a single axis, multiplied
 * by a ratio. Each scroll notification from the owner's `ScrollViewComponent` has the offset read,
 * scaled and set on the target. The ratio is the serialized one, or is worked out from how far
 * both views can travel. Two views may target each other: a flag raised while the target is being
 * moved, and the last offset seen, stop the notifications from circling.
 */
#include "engine/components/ui/scroll/ScrollTargetScrollViewComponent.h"

#include "engine/components/ui/scroll/ScrollViewComponent.h"

namespace engine {

namespace {

using Direction = RotatableScrollView::Direction;

const ScrollViewComponent& componentOf(const SceneObject* owner) {
    return owner->requireComponent<ScrollViewComponent>("Owner must have a scroll view component");
}

RotatableScrollView& targetViewOf(const SceneObject* target) {
    return *target->requireComponent<ScrollViewComponent>("TargetScrollView must have a scroll view component")
                .getScrollView();
}

// Each view is asked for its own axis, so a horizontal view can drive a vertical one.
float stage::Vec2::*axisOf(const RotatableScrollView& view) {
    return view.getDirection() == Direction::Horizontal ? &stage::Vec2::x : &stage::Vec2::y;
}

float travelOf(const RotatableScrollView& view) { return view.minContainerOffset().*axisOf(view); }

}  // namespace

REGISTER_SERIALIZED_TYPE(ScrollTargetScrollViewComponent);

void ScrollTargetScrollViewComponent::onRegisterSerializedMembers() {
    using Self = ScrollTargetScrollViewComponent;
    SceneComponent::onRegisterSerializedMembers();
    registerReadOnlyMember<&Self::mTargetScrollView>("Target");
    registerReadOnlyMember<&Self::mScrollRatio>("ScrollRatio");
    registerReadOnlyMember<&Self::mSetScrollRatioToFitTargetSize>("SetScrollRatioToFitTargetSize");
}

void ScrollTargetScrollViewComponent::onInitialize() {
    ENGINE_ASSERT(mTargetScrollView, "TargetScrollView must be set");
    const Direction own = componentOf(getOwner()).getScrollView()->getDirection();
    const Direction target = targetViewOf(mTargetScrollView).getDirection();
    ENGINE_ASSERT(own != Direction::Both && target != Direction::Both,
                  "This component does not currently support scroll views with multiple scroll directions");
}

void ScrollTargetScrollViewComponent::onAddedToScene() {
    componentOf(getOwner())
        .getScrollViewDidScrollSignal()
        .connectOnce<&ScrollTargetScrollViewComponent::onScrollViewDidScroll>(this);
}

void ScrollTargetScrollViewComponent::onRemovedFromScene() {
    if (const auto* const scroller = getOwner()->getComponent<ScrollViewComponent>()) {
        scroller->getScrollViewDidScrollSignal().disconnect<&ScrollTargetScrollViewComponent::onScrollViewDidScroll>(
            this);
    }
}

// Keeps the old ratio when the owner's view has no travel, which would mean a division by zero.
// With travels of -400 and -100 the ratio is 0.25, so an offset of -200 puts the target at -50,
// halfway for both.
void ScrollTargetScrollViewComponent::setScrollRatioToFitTargetSize() {
    const float ownTravel = travelOf(*componentOf(getOwner()).getScrollView());
    if (mTargetScrollView && ownTravel != 0.0f) mScrollRatio = travelOf(targetViewOf(mTargetScrollView)) / ownTravel;
}

void ScrollTargetScrollViewComponent::onScrollViewDidScroll() {
    if (!mTargetScrollView) return;
    // Fits once, at the first scroll with a live target, and replaces the serialized ratio.
    if (std::exchange(mSetScrollRatioToFitTargetSize, false)) setScrollRatioToFitTargetSize();

    const RotatableScrollView& own = *componentOf(getOwner()).getScrollView();
    const float offset = own.getContentOffset().*axisOf(own);
    // The offset is stored before either test can return, so a scroll caused by the target counts
    // as seen. The first one differs from the empty `mLastOffset`.
    if (std::exchange(mLastOffset, offset) == offset || isBeingScrolledByTarget()) return;

    RotatableScrollView& target = targetViewOf(mTargetScrollView);
    // Starting from the present offset keeps the target's other axis.
    stage::Vec2 targetOffset = target.getContentOffset();
    targetOffset.*axisOf(target) = offset * mScrollRatio;
    mIsScrollingTheTarget = true;
    target.setContentOffset(targetOffset);
    mIsScrollingTheTarget = false;
}

bool ScrollTargetScrollViewComponent::isBeingScrolledByTarget() const {
    const auto* const linkBack = mTargetScrollView->getComponent<ScrollTargetScrollViewComponent>();
    return linkBack && linkBack->isScrollingTheTarget() && linkBack->getTargetScrollView() == getOwner();
}

}  // namespace engine
