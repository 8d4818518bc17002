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

class TouchListener : public NodeListener {
public:
    /// Returns true to claim the touch; only then do its moves and its end follow.
    std::function<bool(Touch*)> onBegan;
    std::function<void(Touch*)> onMoved;
    std::function<void(Touch*)> onEnded;
    std::function<void(Touch*)> onCancelled;

    /// Keeps a claimed touch from everything behind. Such a listener is asked after all of its node's
    /// descendants, whatever their z order.
    bool swallowsTouches = false;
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
