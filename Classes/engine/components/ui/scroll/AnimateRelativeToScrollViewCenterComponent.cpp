/*
 * Fades and scales its owner by the distance between a followed object and the centre of what a
 * scroll view shows, and fires triggers when that object comes near. The distance is measured in
 * the scroll container's own space, set to zero on ignored sides, handed to the triggers, and only
 * then capped for the opacity and the scale. While enabled, the component is connected to its
 * owner's update signal.
 */
#include "engine/components/ui/scroll/AnimateRelativeToScrollViewCenterComponent.h"

#include <algorithm>
#include <cmath>

#include "engine/components/ui/scroll/ScrollViewComponent.h"

namespace engine {

namespace {

constexpr int DISTANCE_TRIGGERS_ID = 1;
constexpr float NEARLY_FULL = 0.99f;
constexpr float NEARLY_NONE = 0.01f;

/// A negative change falls from 1 at the centre; a positive one rises from 0.
float valueAt(float distance, float changePerPoint, float minimum, float maximum) {
    // At a distance of 100, a change of -0.002 gives 0.8 and one of 0.002 gives 0.2.
    float value = distance * changePerPoint + (changePerPoint < 0.0f ? 1.0f : 0.0f);
    if (value >= NEARLY_FULL) value = 1.0f;
    if (value <= NEARLY_NONE) value = 0.0f;
    // The bounds apply after the snapping, so a minimum of 0.3 lifts a snapped 0 to 0.3. The value
    // is at most 1 by now, so a maximum above 1 has no effect of its own.
    return std::min(maximum, std::max(minimum, value));
}

}  // namespace

REGISTER_SERIALIZED_TYPE(AnimateRelativeToScrollViewCenterComponent);

void AnimateRelativeToScrollViewCenterComponent::onRegisterSerializedMembers() {
    using Self = AnimateRelativeToScrollViewCenterComponent;
    BaseTriggerComponent::onRegisterSerializedMembers();
    registerReadOnlyMember<&Self::mScrollView>("ScrollView");
    registerReadOnlyMember<&Self::mObjectToFollow>("ObjectToFollow");
    registerReadOnlyMember<&Self::mTrackXDistance>("TrackXDistance");
    registerReadOnlyMember<&Self::mTrackYDistance>("TrackYDistance");
    registerReadOnlyMember<&Self::mIgnoreWhenRightOfCenter>("IgnoreWhenRightOfCenter");
    registerReadOnlyMember<&Self::mIgnoreWhenLeftOfCenter>("IgnoreWhenLeftOfCenter");
    registerReadOnlyMember<&Self::mIgnoreWhenAboveCenter>("IgnoreWhenAboveCenter");
    registerReadOnlyMember<&Self::mIgnoreWhenBelowCenter>("IgnoreWhenBelowCenter");
    registerReadOnlyMember<&Self::mRangeOfEffect>("RangeOfEffect");
    registerReadOnlyMember<&Self::mScaleChangePerDistancePoint>("ScaleChangePerDistancePoint");
    registerReadOnlyMember<&Self::mOpacityChangePerDistancePoint>("OpacityChangePerDistancePoint");
    registerReadOnlyMember<&Self::mMaxScale>("MaxScale");
    registerReadOnlyMember<&Self::mMinScale>("MinScale");
    registerReadOnlyMember<&Self::mMaxOpacity>("MaxOpacity");
    registerReadOnlyMember<&Self::mMinOpacity>("MinOpacity");
    registerReadOnlyMember<&Self::mCascadeOpacityToAllChildren>("CascadeOpacityToAllChildren");
    registerReadOnlyMember<&Self::mDistanceToCenterTriggers>("DistanceToCenterTriggers");
    registerReadOnlyMember<&Self::mDistanceToCenterToTrigger>("DistanceToCenterToTrigger");
}

void AnimateRelativeToScrollViewCenterComponent::onInitialize() {
    BaseTriggerComponent::onInitialize();
    ENGINE_ASSERT(mScrollView, "Must register a scroll view to animate relative to");
    if (!mObjectToFollow) mObjectToFollow = getOwner();

    if (mCascadeOpacityToAllChildren) {
        // This reaches only the children present now; one added later keeps its own setting.
        enableCascadeOpacityOnNodeAndAllChildren(getOwner());
    } else {
        getOwner()->setCascadeOpacityEnabled(true);
    }
}

void AnimateRelativeToScrollViewCenterComponent::onEnabled() {
    getOwner()->getUpdateSignal().connectOnce<&AnimateRelativeToScrollViewCenterComponent::update>(this);
}

void AnimateRelativeToScrollViewCenterComponent::onDisabled() {
    // Nothing is reset here, so the owner keeps the opacity and scale it had last.
    getOwner()->getUpdateSignal().disconnect<&AnimateRelativeToScrollViewCenterComponent::update>(this);
}

void AnimateRelativeToScrollViewCenterComponent::enableCascadeOpacityOnNodeAndAllChildren(stage::Node* node) {
    node->setCascadeOpacityEnabled(true);
    for (stage::Node* child : node->getChildren()) enableCascadeOpacityOnNodeAndAllChildren(child);
}

void AnimateRelativeToScrollViewCenterComponent::updateAnimationsRelativeToScrollViewCenter() {
    if (!mScrollView || !mObjectToFollow) return;

    stage::Vec2 center;
    stage::Vec2 position;
    float distance = calculateDistanceToScrollViewCenter(center, position);
    // An object on an ignored side counts as being at the centre, for the triggers too.
    if (isOnIgnoredSide(position - center)) distance = 0.0f;
    // The triggers need the uncapped distance. After the cap, a far object would seem no farther
    // than `mRangeOfEffect` and could count as near.
    updateTriggers(distance);

    // Past the range the values stay as they are at its edge: with a change of -0.002 and a range
    // of 300, the result before the bounds never falls below 0.4.
    distance = std::min(distance, mRangeOfEffect);
    // A change of zero leaves the property alone; `valueAt` would return 0 for it, raised only by
    // the minimum.
    if (mOpacityChangePerDistancePoint != 0.0f) {
        const float opacity = valueAt(distance, mOpacityChangePerDistancePoint, mMinOpacity, mMaxOpacity);
        getOwner()->setOpacity(static_cast<std::uint8_t>(static_cast<int>(opacity * stage::OPAQUE)));
    }
    if (mScaleChangePerDistancePoint != 0.0f) {
        getOwner()->setScale(valueAt(distance, mScaleChangePerDistancePoint, mMinScale, mMaxScale));
    }
}

float AnimateRelativeToScrollViewCenterComponent::calculateDistanceToScrollViewCenter(stage::Vec2& center,
                                                                                      stage::Vec2& position) const {
    const RotatableScrollView& view =
        *mScrollView->requireComponent<ScrollViewComponent>("Scroll view object must have a scroll view component")
             .getScrollView();
    const stage::Size size = view.getViewSize();
    // The offset is where the content's origin lies in the view, so it is negative after scrolling
    // towards higher coordinates. In a view 400 wide with an offset of -300, the centre is at x =
    // 500 in the content, or at 250 when the zoom is 2.
    center = (stage::Vec2{size.width, size.height} / 2 - view.getContentOffset()) / view.getZoomScale();
    position = view.getContainer()->convertToNodeSpace(mObjectToFollow->getWorldPosition());

    // With both flags set, or neither, the distance is a straight line: 30 across and 40 up make
    // 50. With only X tracked it would be 30.
    if (mTrackXDistance == mTrackYDistance) return center.distanceTo(position);
    return std::abs(mTrackXDistance ? position.x - center.x : position.y - center.y);
}

bool AnimateRelativeToScrollViewCenterComponent::isOnIgnoredSide(stage::Vec2 fromCenter) const {
    // The comparisons are strict, so an object level with the centre is on neither side. The sides
    // count even on an axis that is not tracked.
    return (mIgnoreWhenRightOfCenter && fromCenter.x > 0) || (mIgnoreWhenLeftOfCenter && fromCenter.x < 0) ||
           (mIgnoreWhenAboveCenter && fromCenter.y > 0) || (mIgnoreWhenBelowCenter && fromCenter.y < 0);
}

void AnimateRelativeToScrollViewCenterComponent::updateTriggers(float distance) {
    if (mDistanceToCenterTriggers.empty()) return;

    // Storing the state on each call makes the triggers fire on the way in, not on every call
    // spent within the distance.
    const bool wasWithin = std::exchange(mIsWithinTriggerDistance, distance <= mDistanceToCenterToTrigger);
    // The running flag is touched only on an entry. An entry during a run fires nothing and is not
    // made up for later: the object must leave and come back.
    if (mIsWithinTriggerDistance && !wasWithin && !std::exchange(mAreTriggersRunning, true)) {
        triggerEvenIfDisabled(mDistanceToCenterTriggers, DISTANCE_TRIGGERS_ID);
    }
}

void AnimateRelativeToScrollViewCenterComponent::onTriggersFinished(int listId) {
    // Other lists may finish too, and they must not release the flag for this one.
    if (listId == DISTANCE_TRIGGERS_ID) mAreTriggersRunning = false;
}

}  // namespace engine
