#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/components/bounds/IBounds.h"
#include "engine/componentsCore/SceneComponent.h"
#include "stage/input/Listeners.h"

namespace engine {

/// Makes its owner touchable: tests every touch against a shape and reports what the finger does.
///
/// No touch is swallowed. Instead the frontmost blocking component under the finger becomes *the blocker*, and the
/// others hear only of tunnelling and of the touch's end.
class TouchComponent : public SceneComponent {
public:
    using Signal = SignalDispatcher<stage::Touch*>;

    /// A touch that strays further, in points, is no tap; nor is one that follows this component's tap sooner, in
    /// milliseconds. The second tap of a double tap reaches only what lay under the first (`stage::InputDispatcher`).
    static constexpr float TAPPED_MOVEMENT_THRESHOLD = stage::Touch::TAP_SLOP;
    static constexpr std::int64_t TAPPED_TIME_THRESHOLD = 600;

    ~TouchComponent() override;

    /// Calls nest, and silence every touch component.
    static void beginDisablingInput();
    static void endDisablingInput();
    static bool isInputEnabled();

    static void setTouchPositionOffset(float x, float y);
    static stage::Vec2 getTouchLocation(const stage::Touch* touch);
    static float getTouchMovedDistance(const stage::Touch* touch);

    void setBounds(std::shared_ptr<IBounds> bounds) { mBounds = std::move(bounds); }
    void setExitBounds(std::shared_ptr<IBounds> bounds) { mExitBounds = std::move(bounds); }
    void setTunnellingBounds(std::shared_ptr<IBounds> bounds) { mTunnellingBounds = std::move(bounds); }
    void setBlocksTouches(bool blocks) { mBlocksTouches = blocks; }

    /// Where the component stands, in world points, as far as the second tap of a double tap goes: by default where
    /// its owner stands. See `stage::TouchListener::place`.
    void setPlace(std::function<stage::Vec2()> place);

    /// Scales the shapes, not the owner.
    void setScale(float scale);
    float getScale() const { return mScale; }

    /// Takes the shape from a sprite when none was given.
    void initBounds();
    bool isPointInBounds(stage::Vec2 worldPoint);

    /// Whether the finger jumped across the shape between its last two samples.
    bool didTouchTunnelThrough(const stage::Touch* touch) const;

    /// Forgets the touch in progress.
    void resetState();

    const Signal& getTouchInsideSignal() const { return mTouchInsideSignal; }
    const Signal& getTouchExitedSignal() const { return mTouchExitedSignal; }
    const Signal& getTappedSignal() const { return mTappedSignal; }
    const Signal& getTapCancelledSignal() const { return mTapCancelledSignal; }
    const Signal& getTouchBeganSignal() const { return mTouchBeganSignal; }
    const Signal& getTouchBeganInsideSignal() const { return mTouchBeganInsideSignal; }
    const Signal& getTouchBeganOutsideSignal() const { return mTouchBeganOutsideSignal; }
    const Signal& getTouchMovedSignal() const { return mTouchMovedSignal; }
    const Signal& getTouchMovedWithinSignal() const { return mTouchMovedWithinSignal; }
    const Signal& getTouchMovedOutsideSignal() const { return mTouchMovedOutsideSignal; }
    const Signal& getTouchMovedIntoSignal() const { return mTouchMovedIntoSignal; }
    const Signal& getTouchMovedOutOfSignal() const { return mTouchMovedOutOfSignal; }
    const Signal& getTouchEndedSignal() const { return mTouchEndedSignal; }
    const Signal& getTouchEndedInsideSignal() const { return mTouchEndedInsideSignal; }
    const Signal& getTouchEndedOutsideSignal() const { return mTouchEndedOutsideSignal; }
    const Signal& getTouchTunnelledThroughSignal() const { return mTouchTunnelledThroughSignal; }

protected:
    void onRegisterSerializedMembers() override;
    void onInitialize() override;
    void onDisabled() override { resetState(); }

private:
    enum class TouchState { Idle, Outside, Inside };

    bool onTouchBegan(stage::Touch* touch);
    void onTouchMoved(stage::Touch* touch);
    void onTouchEnded(stage::Touch* touch);
    void endTouch(stage::Touch* touch);

    void onMovedInside(stage::Touch* touch);
    void onMovedOutside(stage::Touch* touch);
    void reportTunnelling(stage::Touch* touch);
    void finishTap(stage::Touch* touch);
    void cancelTap(stage::Touch* touch);

    /// Whether the component is to hear the touch at all: not while it, or all input, is off, nor on a screen that
    /// is leaving.
    bool prepareForTouch();
    bool isOnALeavingScreen() const;
    bool isBlocked() const { return sTouchBlocker && sTouchBlocker != this; }
    void claimBlocker();
    void releaseBlocker();

    static std::int16_t sCantTouchCount;
    static TouchComponent* sTouchBlocker;
    static stage::Vec2 sTouchPositionOffset;

    std::shared_ptr<IBounds> mBounds;
    std::shared_ptr<IBounds> mExitBounds;        ///< Used instead while the finger is inside.
    std::shared_ptr<IBounds> mTunnellingBounds;  ///< The plain bounds when unset.
    WeakPtr<SceneObject> mObjectBounds;          ///< Whose sprite gives the bounds; the owner's when unset.
    bool mBlocksTouches = true;
    bool mDetectsTunnelling = false;

    TouchState mTouchState = TouchState::Idle;
    bool mIsTapCandidate = false;
    float mScale = 1.0f;
    std::int64_t mLastTapTime = 0;
    stage::Ref<stage::TouchListener> mListener;
    std::function<stage::Vec2()> mPlace;

    Signal mTouchInsideSignal;
    Signal mTouchExitedSignal;
    Signal mTappedSignal;
    Signal mTapCancelledSignal;
    Signal mTouchBeganSignal;
    Signal mTouchBeganInsideSignal;
    Signal mTouchBeganOutsideSignal;
    Signal mTouchMovedSignal;
    Signal mTouchMovedWithinSignal;
    Signal mTouchMovedOutsideSignal;
    Signal mTouchMovedIntoSignal;
    Signal mTouchMovedOutOfSignal;
    Signal mTouchEndedSignal;
    Signal mTouchEndedInsideSignal;
    Signal mTouchEndedOutsideSignal;
    Signal mTouchTunnelledThroughSignal;
};

}  // namespace engine
