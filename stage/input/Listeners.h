#pragma once

#include <functional>
#include <string_view>

#include "stage/core/RefCounted.h"
#include "stage/input/Touch.h"

namespace stage {

class Node;

/// The numbers are what scene files write. No key has code 0.
enum class KeyCode : int { Back = 6, Backspace = 7, Enter = 8 };

/// In g; a device held upright reads (0, -1, 0).
struct Acceleration {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

/// Hears input while the node that it was given to (`Node::addListener`) is running, visible or not.
/// The frontmost node hears first. Callbacks that are left empty are skipped.
class NodeListener : public RefCounted {
public:
    Node* getNode() const { return mNode; }

    /// Leaves its node; harmless when it has none, and safe during a dispatch.
    void detach();

    bool isEnabled() const { return mEnabled; }
    void setEnabled(bool enabled) { mEnabled = enabled; }

    /// Enabled, and on a running node.
    bool isListening() const;

private:
    friend class Node;

    Node* mNode = nullptr;
    bool mEnabled = true;
};

///
/// The second tap of a double tap cannot land on what the first brought or moved under the finger: the dispatcher
/// offers it only to a listener that heard the first and stands where it stood then (`takesTap`). A quick third tap,
/// and any after it, counts from the first of the run, so that what the first uncovered takes none of them. One that
/// swallows touches and is passed over still keeps that touch from everything behind it. A touch that was not offered
/// and then strays too far to be a tap is offered from its start, as a swipe or a drag of what lies under it.
class TouchListener : public NodeListener {
public:
    /// A listener that has moved less than this, in points, since the first tap still lies under the finger as it did.
    static constexpr float PLACE_TOLERANCE = 4.0f;

    /// Returns true to claim the touch; only then do its moves and its end follow.
    std::function<bool(Touch*)> onBegan;
    std::function<void(Touch*)> onMoved;
    std::function<void(Touch*)> onEnded;
    std::function<void(Touch*)> onCancelled;

    /// A turn of a mouse wheel at a world point, as a drag by the world points given that is over at once. Returns true
    /// to take it, so that nothing behind moves as well; whatever a drag scrolls scrolls by it.
    std::function<bool(Vec2 location, Vec2 drag)> onWheel;

    /// Keeps a claimed touch from everything behind. Such a listener is asked after all of its node's
    /// descendants, whatever their z order.
    bool swallowsTouches = false;

    /// Where the listener stands, in world points: by default its node's position. A list gives where its rows lie.
    std::function<Vec2()> place;

    /// Noted by the dispatcher before `onBegan`, when the listener's node is drawn.
    void hear(const Touch& touch);
    /// Unnotes a touch heard while the listener was covered by one that took it: it was not under the finger, and is
    /// not to take the touch's second tap.
    void passOver(const Touch& touch);
    /// Whether the touch is to be offered to this listener: any but one that follows a quick tap, unless the listener
    /// heard the first tap of that run, and the tap just before, where it stands now.
    bool takesTap(const Touch& touch) const;
    /// Forgets the touches heard, as when what lies under the finger has changed in place.
    void forgetHeard() { mHeard = mBeforeThat = {}; }

private:
    struct Heard {
        std::uint64_t touch = 0;
        Vec2 place;
        /// The first tap of the run of quick taps that the touch follows, or the touch itself when it follows none;
        /// 0 when the listener did not hear that first tap.
        std::uint64_t run = 0;
    };

    Vec2 getPlace() const;
    /// Whether the listener heard the tap that began that run.
    bool hasHeardRun(std::uint64_t firstOfRun) const;

    Heard mHeard;       ///< The touch heard last.
    Heard mBeforeThat;  ///< The one heard before it.
};

/// The frontmost listener hears a key first: that of the screen on top, and on it that of the node drawn last.
class KeyListener : public NodeListener {
public:
    std::function<void(KeyCode)> onPressed;
    std::function<void(KeyCode)> onReleased;

    /// Asked before this listener hears a key: when it answers true, the listeners after it do not hear that key.
    std::function<bool(KeyCode)> takes;
};

/// Belongs to no node; see `InputDispatcher::addAccelerationListener`.
class AccelerationListener : public RefCounted {
public:
    std::function<void(const Acceleration&)> onAcceleration;
};

/// A field that takes typing while it has the `InputDispatcher`'s text focus. It must give the focus up before it goes.
class TextReceiver {
public:
    virtual void onTextTyped(std::string_view utf8) = 0;

    /// While a field has the focus, key presses come here instead of to the key listeners.
    virtual void onEditingKey(KeyCode key) = 0;

    /// The focus has gone to another field, or to none.
    virtual void onTextFocusLost() = 0;

protected:
    ~TextReceiver() = default;
};

}  // namespace stage
