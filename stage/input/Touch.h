#pragma once

#include <chrono>
#include <cstdint>

#include "stage/core/Geometry.h"
#include "stage/core/RefCounted.h"

namespace stage {

/// One finger, from going down to coming up; listeners get the same object throughout.
class Touch : public RefCounted {
public:
    /// A touch that strays further from where it began, in points, is no tap.
    static constexpr float TAP_SLOP = 50.0f;
    /// A touch that comes down this soon after a tap ended, and within the slop of it, is the second tap of a double
    /// tap.
    static constexpr std::chrono::milliseconds DOUBLE_TAP_TIME{600};

    Touch(Vec2 location, float viewHeight)
        : mStart(location), mPrevious(location), mCurrent(location), mViewHeight(viewHeight), mNumber(++sTouches) {}

    /// Counts from 1 in the order in which touches began, so that a later one has a greater number.
    std::uint64_t getNumber() const { return mNumber; }
    /// The number of the touch that began last; 0 before the first.
    static std::uint64_t getLastNumber() { return sTouches; }

    /// In world points.
    Vec2 getLocation() const { return mCurrent; }
    Vec2 getPreviousLocation() const { return mPrevious; }
    Vec2 getStartLocation() const { return mStart; }

    /// In points from the top left of the view, y pointing down.
    Vec2 getLocationInView() const { return toView(mCurrent); }
    Vec2 getStartLocationInView() const { return toView(mStart); }

    void moveTo(Vec2 location) {
        mPrevious = std::exchange(mCurrent, location);
        mHasStrayed = mHasStrayed || mStart.distanceTo(location) > TAP_SLOP;
    }

    /// Whether it has stayed within the slop of where it began, as a tap does.
    bool isTap() const { return !mHasStrayed; }

    /// The number of the tap that this touch is the second of, or 0 when it is none.
    std::uint64_t getFirstTap() const { return mFirstTap; }
    /// The number of the tap that began the run of quick taps that this touch follows: the first tap itself, unless
    /// that was the second of another. 0 when the touch follows none.
    std::uint64_t getFirstOfRun() const { return mFirstOfRun; }
    void setFirstTap(std::uint64_t number, std::uint64_t firstOfRun) {
        mFirstTap = number;
        mFirstOfRun = firstOfRun;
    }

    /// Puts the touch back where it began, for a listener that is to hear it from its start only now; `moveTo` then
    /// brings it on to where it is.
    void rewind() { mPrevious = mCurrent = mStart; }

private:
    Vec2 toView(Vec2 world) const { return {world.x, mViewHeight - world.y}; }

    Vec2 mStart;
    Vec2 mPrevious;
    Vec2 mCurrent;
    float mViewHeight;
    std::uint64_t mNumber;
    std::uint64_t mFirstTap = 0;
    std::uint64_t mFirstOfRun = 0;
    bool mHasStrayed = false;

    static inline std::uint64_t sTouches = 0;
};

}  // namespace stage
