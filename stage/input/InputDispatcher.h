#pragma once

#include <chrono>
#include <map>
#include <set>
#include <string_view>
#include <vector>

#include "stage/input/Listeners.h"

namespace stage {

/// Carries the platform's input to the listeners of the running scene. A listener that is added or
/// enabled during a dispatch misses that event.
class InputDispatcher {
public:
    /// Locations are world points; `finger` tells simultaneous touches apart.
    void touchBegan(int finger, Vec2 location);
    void touchMoved(int finger, Vec2 location);
    void touchEnded(int finger, Vec2 location);
    void cancelTouches();

    /// Offers a wheel's turn to the frontmost touch listener under the pointer that takes it; see
    /// `TouchListener::onWheel`.
    void wheelTurned(Vec2 location, Vec2 drag);

    /// A new launch has no first tap yet, even in the same process and within the same second.
    void forgetLastTap() { mLastTap = {}; }

    void keyPressed(KeyCode key);
    void keyReleased(KeyCode key);

    void textTyped(std::string_view utf8);

    /// Null takes the focus away. The previous holder is told.
    void setTextFocus(TextReceiver* receiver);
    TextReceiver* getTextFocus() const { return mTextFocus; }

    /// Passes a reading on, if the accelerometer is switched on.
    void accelerated(const Acceleration& acceleration);
    void addAccelerationListener(AccelerationListener* listener);
    void removeAccelerationListener(AccelerationListener* listener);
    bool isAccelerometerEnabled() const { return mAccelerometerEnabled; }
    void setAccelerometerEnabled(bool enabled) { mAccelerometerEnabled = enabled; }

    /// The seconds that a platform with a sensor should leave between two readings.
    float getAccelerometerInterval() const { return mAccelerometerInterval; }
    void setAccelerometerInterval(float seconds) { mAccelerometerInterval = seconds; }

private:
    using TouchCallback = std::function<void(Touch*)> TouchListener::*;

    struct Finger {
        Ref<Touch> touch;
        std::vector<Ref<TouchListener>> claimants;
        /// Those that the touch was not offered to, as a quick tap, and those behind them, frontmost first: they are
        /// offered it from its start once it strays too far to be a tap.
        std::vector<Ref<TouchListener>> withheld;
    };

    void lift(int finger, TouchCallback callback);
    /// Marks a touch that follows the last tap closely as the second tap of a double tap.
    void markSecondTap(Touch& touch) const;
    /// Once the touch is no tap, offers it to the listeners that it was withheld from, as if it had begun now.
    void offerWithheld(int finger);

    struct Tap {
        std::uint64_t touch = 0;  ///< Its number; 0 before the first.
        std::uint64_t firstOfRun = 0;
        std::chrono::microseconds end{};
        Vec2 location;
    };

    std::map<int, Finger> mFingers;
    Tap mLastTap;
    TextReceiver* mTextFocus = nullptr;
    std::set<KeyCode> mEditingKeys;  ///< Held keys whose press went to a text field.
    std::vector<Ref<AccelerationListener>> mAccelerationListeners;
    float mAccelerometerInterval = 0.0f;
    bool mAccelerometerEnabled = false;
};

}  // namespace stage
