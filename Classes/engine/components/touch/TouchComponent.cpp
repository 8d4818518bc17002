/*
 * Turns raw touches into signals about their place relative to some bounds, and recognizes taps.
 * The began, moved and ended handlers first pass prepareForTouch, then test the point; mTouchState
 * remembers the last result, which tells entering and leaving from staying. One component at a
 * time can be the shared blocker, claimed when a touch gets inside and given up when it leaves or
 * ends. A counter shared by all instances switches touch input off as a whole.
 */
#include "engine/components/touch/TouchComponent.h"

#include "engine/components/bounds/RectangleBounds.h"
#include "engine/components/rendering/DisplayNodes.h"
#include "engine/scenesCore/SceneState.h"
#include "engine/utilities/TimeUtilities.h"

namespace engine {

REGISTER_SERIALIZED_TYPE(TouchComponent);

std::int16_t TouchComponent::sCantTouchCount = 0;
// Null while no one blocks. The pointer owns nothing, so the destructor has to release it or it
// would dangle.
TouchComponent* TouchComponent::sTouchBlocker = nullptr;
stage::Vec2 TouchComponent::sTouchPositionOffset;

TouchComponent::~TouchComponent() {
    releaseBlocker();
    if (mListener) {
        // onInitialize creates the listener, so a missing one is normal only for a component that
        // was never initialized.
        mListener->detach();
    } else if (hasBeenInitialized()) {
        LOG(Fatal) << "Attempted to release a null touch listener while deconstructing a TouchComponent";
    }
}

void TouchComponent::onRegisterSerializedMembers() {
    SceneComponent::onRegisterSerializedMembers();
    registerMember<&TouchComponent::mBounds>("Bounds");
    registerMember<&TouchComponent::mExitBounds>("ExitBounds");
    registerMember<&TouchComponent::mTunnellingBounds>("TunnellingBounds");
    registerMember<&TouchComponent::mObjectBounds>("ObjectBounds");
    registerMember<&TouchComponent::mBlocksTouches>("BlockTouches");
    registerMember<&TouchComponent::mDetectsTunnelling>("DetectsTunnelling");
}

void TouchComponent::onInitialize() {
    mListener = stage::makeRef<stage::TouchListener>();
    // These handlers hold a bare `this`, which is why the destructor must detach the listener.
    mListener->onBegan = std::bind_front(&TouchComponent::onTouchBegan, this);
    mListener->onMoved = std::bind_front(&TouchComponent::onTouchMoved, this);
    mListener->onEnded = mListener->onCancelled = std::bind_front(&TouchComponent::onTouchEnded, this);
    // setPlace may have been called before there was a listener; its function is handed over here.
    mListener->place = mPlace;
    getOwner()->addListener(mListener);
    registerMessage<&TouchComponent::setScale>("SetScale");
}

void TouchComponent::beginDisablingInput() { ++sCantTouchCount; }

void TouchComponent::endDisablingInput() {
    --sCantTouchCount;
    ENGINE_ASSERT(sCantTouchCount >= 0, "More disables than enables");
}

bool TouchComponent::isInputEnabled() { return sCantTouchCount == 0; }

void TouchComponent::setTouchPositionOffset(float x, float y) { sTouchPositionOffset = {x, y}; }

stage::Vec2 TouchComponent::getTouchLocation(const stage::Touch* touch) {
    return touch->getLocation() + sTouchPositionOffset;
}

float TouchComponent::getTouchMovedDistance(const stage::Touch* touch) {
    // This is the straight distance from the start, not the path: a finger that goes 30 out and
    // comes back gives 0. The offset is left out, as it would cancel between the two points.
    return touch->getStartLocation().distanceTo(touch->getLocation());
}

void TouchComponent::setPlace(std::function<stage::Vec2()> place) {
    mPlace = std::move(place);
    if (mListener) mListener->place = mPlace;
}

void TouchComponent::setScale(float scale) {
    mScale = scale;
    for (IBounds* bounds : {mBounds.get(), mExitBounds.get(), mTunnellingBounds.get()}) {
        if (bounds) bounds->setScale(scale);
    }
}

void TouchComponent::initBounds() {
    // Bounds are made when first needed and then kept, so a later change of the image does not
    // alter them.
    if (mBounds) return;
    if (const stage::Node* const image = findImageNode(mObjectBounds ? *mObjectBounds : *getOwner())) {
        stage::Rect box = image->getBoundingBox();
        if (mObjectBounds) {
            // Points are tested in the owner's space, so the box takes on the other object's
            // position and scale: a box of 100 by 50 at the origin, in an object at (20, 10) with
            // scale 2, becomes 200 by 100 at (20, 10).
            box.origin += mObjectBounds->getPosition();
            box.size = {box.size.width * mObjectBounds->getScaleX(), box.size.height * mObjectBounds->getScaleY()};
        }
        mBounds = std::make_shared<RectangleBounds>(box);
    }
    ENGINE_ASSERT(mBounds, "No bounds set for the touch component and no sprite to use as the bounds");
}

bool TouchComponent::isPointInBounds(stage::Vec2 worldPoint) {
    initBounds();
    // Once the touch is inside, the exit bounds decide, if there are any. Made larger than the
    // normal ones, they keep a finger that trembles at the edge from going in and out.
    const IBounds& bounds = mTouchState == TouchState::Inside && mExitBounds ? *mExitBounds : *mBounds;
    return bounds.containsPoint(getOwner()->convertToNodeSpace(worldPoint));
}

bool TouchComponent::didTouchTunnelThrough(const stage::Touch* touch) const {
    // Tunnelling is a crossing between two events with no point inside: bounds from x 40 to 60 are
    // missed by a step from 0 to 100. A touch already inside cannot count as one.
    if (!mDetectsTunnelling || mTouchState == TouchState::Inside) return false;
    const IBounds& bounds = mTunnellingBounds ? *mTunnellingBounds : *mBounds;
    return bounds.doesLineSegmentPassThroughBounds(getOwner()->convertToNodeSpace(touch->getPreviousLocation()),
                                                   getOwner()->convertToNodeSpace(getTouchLocation(touch)));
}

void TouchComponent::resetState() {
    mTouchState = TouchState::Idle;
    mIsTapCandidate = false;
    releaseBlocker();
}

bool TouchComponent::prepareForTouch() {
    if (!isEnabled()) return false;
    if (!isInputEnabled() || isOnALeavingScreen()) {
        // Input can be switched off in the middle of a touch. Without the reset this component
        // could stay the blocker and shut out the others.
        resetState();
        return false;
    }
    initBounds();
    return true;
}

// Every touch is claimed, so that one which began elsewhere can still move in.
bool TouchComponent::onTouchBegan(stage::Touch* touch) {
    if (!prepareForTouch()) return true;
    mIsTapCandidate = false;
    if (isBlocked()) {
        // Covered by the blocker, it was not under the finger as far as a second tap goes.
        if (isPointInBounds(getTouchLocation(touch))) mListener->passOver(*touch);
        return true;
    }

    mTouchBeganSignal(touch);
    if (isPointInBounds(getTouchLocation(touch))) {
        mTouchInsideSignal(touch);
        mTouchBeganInsideSignal(touch);
        mTouchState = TouchState::Inside;
        mIsTapCandidate = true;
        claimBlocker();
    } else {
        mTouchState = TouchState::Outside;
        mTouchBeganOutsideSignal(touch);
    }
    return true;
}

void TouchComponent::onTouchMoved(stage::Touch* touch) {
    if (!prepareForTouch()) return;
    if (isBlocked()) {
        // A blocked component still reports a crossing, but its state and tap candidate stay as
        // they were.
        reportTunnelling(touch);
        return;
    }

    mTouchMovedSignal(touch);
    if (isPointInBounds(getTouchLocation(touch))) {
        onMovedInside(touch);
    } else {
        onMovedOutside(touch);
    }
    // Distance cancels a tap even while the finger stays inside. cancelTap clears the flag, so the
    // later moves of this touch do not cancel again.
    if (mIsTapCandidate && getTouchMovedDistance(touch) > TAPPED_MOVEMENT_THRESHOLD) cancelTap(touch);
}

void TouchComponent::onMovedInside(stage::Touch* touch) {
    mTouchInsideSignal(touch);
    mTouchMovedWithinSignal(touch);
    // mTouchState still holds the result of the previous event here, which marks the moment of
    // entry, so it is updated last.
    if (mTouchState != TouchState::Inside) {
        mTouchMovedIntoSignal(touch);
        claimBlocker();
    }
    mTouchState = TouchState::Inside;
}

void TouchComponent::onMovedOutside(stage::Touch* touch) {
    // This must run before the state changes: a touch that was inside has left, not tunnelled
    // through.
    reportTunnelling(touch);
    mTouchMovedOutsideSignal(touch);
    if (mTouchState == TouchState::Inside) {
        mTouchMovedOutOfSignal(touch);
        mTouchExitedSignal(touch);
    }
    mTouchState = TouchState::Outside;
    releaseBlocker();
}

void TouchComponent::onTouchEnded(stage::Touch* touch) { endTouch(touch); }

void TouchComponent::endTouch(stage::Touch* touch) {
    if (!prepareForTouch()) return;

    if (isPointInBounds(getTouchLocation(touch))) {
        mTouchEndedInsideSignal(touch);
    } else {
        reportTunnelling(touch);
        mTouchEndedOutsideSignal(touch);
    }
    if (mIsTapCandidate) finishTap(touch);
    // The exit is sent wherever the touch ended, so one that had moved out before reports it
    // again.
    mTouchExitedSignal(touch);
    mTouchEndedSignal(touch);

    mTouchState = TouchState::Idle;
    sTouchBlocker = nullptr;
}

bool TouchComponent::isOnALeavingScreen() const {
    const SceneState* const state = getOwner()->getSceneState();
    return state && state->isLeaving();
}

void TouchComponent::reportTunnelling(stage::Touch* touch) {
    if (didTouchTunnelThrough(touch)) mTouchTunnelledThroughSignal(touch);
}

void TouchComponent::finishTap(stage::Touch* touch) {
    // A negative interval means that the clock was set back, not that the tap came too soon.
    const std::int64_t now = TimeUtilities::getCurrentTimeInMilliseconds();
    if (const std::int64_t interval = now - mLastTapTime; interval >= 0 && interval < TAPPED_TIME_THRESHOLD) {
        cancelTap(touch);
        return;
    }
    // Only an accepted tap moves the time on. A quick series is measured from the last accepted
    // tap, so rejected ones do not prolong the wait.
    mLastTapTime = now;
    mTappedSignal(touch);
}

void TouchComponent::cancelTap(stage::Touch* touch) {
    mIsTapCandidate = false;
    mTapCancelledSignal(touch);
}

// A listener may just have disabled this component, which would then never see the end that frees the blocker.
void TouchComponent::claimBlocker() {
    // The first to claim stays the blocker; a later claim changes nothing until it is freed.
    if (!sTouchBlocker && mBlocksTouches && isEnabled()) sTouchBlocker = this;
}

void TouchComponent::releaseBlocker() {
    // The check leaves a claim held by another component untouched when this one resets or is
    // destroyed.
    if (sTouchBlocker == this) sTouchBlocker = nullptr;
}

}  // namespace engine
