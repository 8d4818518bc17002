#include "stage/input/InputDispatcher.h"

#include <algorithm>

#include "stage/core/Clock.h"
#include "stage/scene/Director.h"
#include "stage/scene/Node.h"

namespace stage {
namespace {

bool swallows(const TouchListener& listener) { return listener.swallowsTouches; }
bool swallows(const KeyListener&) { return false; }

/// Drawn, as are all that hold it: a hidden control was not under the finger, whatever it hears.
bool isShown(const Node* node) {
    for (; node != nullptr; node = node->getParent()) {
        if (!node->isVisible()) return false;
    }
    return true;
}

/// Walks the tree against the draw order.
template <typename Listener>
void collect(const Node& node, std::vector<Ref<Listener>>& found) {
    const auto collectOwn = [&](bool swallowing) {
        for (const auto& any : node.getListeners()) {
            auto* listener = dynamic_cast<Listener*>(any.get());
            if (listener != nullptr && listener->isListening() && swallows(*listener) == swallowing) {
                found.emplace_back(listener);
            }
        }
    };

    const auto& children = node.getChildren();
    auto child = children.rbegin();
    for (; child != children.rend() && (*child)->getZOrder() >= 0; ++child) collect(**child, found);
    collectOwn(false);
    for (; child != children.rend(); ++child) collect(**child, found);
    collectOwn(true);
}

/// Those that are listening now, frontmost first.
template <typename Listener>
std::vector<Ref<Listener>> findListeners() {
    std::vector<Ref<Listener>> found;
    if (const Node* scene = Director::getInstance().getRunningScene()) collect(*scene, found);
    return found;
}

/// Calls each that is still listening when its turn comes.
template <typename Listener, typename Event>
void tell(const std::vector<Ref<Listener>>& listeners, std::function<void(Event)> Listener::*callback, Event event) {
    for (Listener* listener : listeners) {
        if (listener->isListening() && listener->*callback) (listener->*callback)(event);
    }
}

/// Tells one listener after another, frontmost first, until one takes the key.
void offer(std::function<void(KeyCode)> KeyListener::*callback, KeyCode key) {
    for (KeyListener* listener : findListeners<KeyListener>()) {
        if (!listener->isListening()) continue;
        // Asked first, since hearing the key may change the answer.
        const bool isTaken = listener->takes && listener->takes(key);
        if (listener->*callback) (listener->*callback)(key);
        if (isTaken) return;
    }
}

}  // namespace

void InputDispatcher::touchBegan(int finger, Vec2 location) {
    lift(finger, &TouchListener::onCancelled);

    Finger pressed{makeRef<Touch>(location, Director::getInstance().getVisibleSize().height), {}, {}};
    markSecondTap(*pressed.touch);
    const auto listeners = findListeners<TouchListener>();
    for (auto next = listeners.begin(); next != listeners.end(); ++next) {
        TouchListener* const listener = next->get();
        if (!listener->isListening() || !listener->onBegan) continue;
        if (isShown(listener->getNode())) listener->hear(*pressed.touch);
        // The second tap of a double tap is not offered to what the first brought or moved under the finger. What
        // swallows touches still covers whatever lies behind it.
        if (!listener->takesTap(*pressed.touch)) {
            pressed.withheld.emplace_back(listener);
            if (listener->swallowsTouches) {
                pressed.withheld.insert(pressed.withheld.end(), std::next(next), listeners.end());
                break;
            }
            continue;
        }
        if (!listener->onBegan(pressed.touch)) continue;
        pressed.claimants.emplace_back(listener);
        if (listener->swallowsTouches) break;
    }
    mFingers[finger] = std::move(pressed);
}

void InputDispatcher::touchMoved(int finger, Vec2 location) {
    const auto found = mFingers.find(finger);
    if (found == mFingers.end()) return;

    found->second.touch->moveTo(location);
    // A copy, since a listener may cancel the touch.
    const Finger moved = found->second;
    tell(moved.claimants, &TouchListener::onMoved, moved.touch.get());
    offerWithheld(finger);
}

void InputDispatcher::touchEnded(int finger, Vec2 location) {
    if (const auto found = mFingers.find(finger); found != mFingers.end()) {
        found->second.touch->moveTo(location);
        offerWithheld(finger);
    }
    lift(finger, &TouchListener::onEnded);
}

void InputDispatcher::cancelTouches() {
    while (!mFingers.empty()) lift(mFingers.begin()->first, &TouchListener::onCancelled);
}

// A hidden list is not under the pointer, as it is not under a finger.
void InputDispatcher::wheelTurned(Vec2 location, Vec2 drag) {
    for (const auto& listener : findListeners<TouchListener>()) {
        if (!listener->isListening() || !listener->onWheel || !isShown(listener->getNode())) continue;
        if (listener->onWheel(location, drag)) return;
    }
}

void InputDispatcher::lift(int finger, TouchCallback callback) {
    const auto entry = mFingers.extract(finger);
    if (entry.empty()) return;

    const Finger& lifted = entry.mapped();
    lifted.touch->keepUntilFrameEnd();
    // Noted before the listeners hear it, since what they do may bring something else under the finger.
    if (callback == &TouchListener::onEnded && lifted.touch->isTap()) {
        const Touch& tap = *lifted.touch;
        const std::uint64_t firstOfRun = tap.getFirstTap() != 0 ? tap.getFirstOfRun() : tap.getNumber();
        mLastTap = {tap.getNumber(), firstOfRun, clock::steadyTime(), tap.getLocation()};
    }
    tell(lifted.claimants, callback, lifted.touch.get());
}

// The steady clock, so that a clock set back cannot make a late tap look quick.
void InputDispatcher::markSecondTap(Touch& touch) const {
    if (mLastTap.touch == 0) return;
    const bool isSoon = clock::steadyTime() - mLastTap.end < Touch::DOUBLE_TAP_TIME;
    if (isSoon && touch.getLocation().distanceTo(mLastTap.location) <= Touch::TAP_SLOP)
        touch.setFirstTap(mLastTap.touch, mLastTap.firstOfRun);
}

// Only a tap is kept from what the first tap uncovered: a touch that goes on to move is a swipe or a drag of whatever
// lies under it, and the tiles, the rows and the map all take their first point from the touch's start.
void InputDispatcher::offerWithheld(int finger) {
    const auto found = mFingers.find(finger);
    if (found == mFingers.end() || found->second.withheld.empty() || found->second.touch->isTap()) return;

    const Ref<Touch> touch = found->second.touch;
    const std::vector<Ref<TouchListener>> withheld = std::exchange(found->second.withheld, {});
    // What one of them does may cancel the touch; those that took it by then hear that, and the rest hear nothing.
    const auto isDown = [&] {
        const auto still = mFingers.find(finger);
        return still != mFingers.end() && still->second.touch.get() == touch.get() ? &still->second : nullptr;
    };
    const Vec2 location = touch->getLocation();
    touch->rewind();
    std::vector<Ref<TouchListener>> claimants;
    for (const auto& listener : withheld) {
        if (!listener->isListening() || !listener->onBegan) continue;
        if (isShown(listener->getNode())) listener->hear(*touch);
        if (!listener->onBegan(touch.get())) continue;
        Finger* const down = isDown();
        if (down == nullptr) {
            touch->moveTo(location);
            if (listener->onCancelled) listener->onCancelled(touch.get());
            break;
        }
        down->claimants.push_back(listener);
        claimants.push_back(listener);
        if (listener->swallowsTouches) break;
    }
    touch->moveTo(location);
    for (TouchListener* listener : claimants) {
        if (isDown() == nullptr) return;
        if (listener->isListening() && listener->onMoved) listener->onMoved(touch.get());
    }
}

void InputDispatcher::keyPressed(KeyCode key) {
    if (mTextFocus != nullptr) {
        mEditingKeys.insert(key);
        mTextFocus->onEditingKey(key);
    } else {
        offer(&KeyListener::onPressed, key);
    }
}

void InputDispatcher::keyReleased(KeyCode key) {
    // The back key that closed a text field must not close its screen as well.
    if (mEditingKeys.erase(key) == 0) offer(&KeyListener::onReleased, key);
}

void InputDispatcher::textTyped(std::string_view utf8) {
    if (mTextFocus != nullptr) mTextFocus->onTextTyped(utf8);
}

void InputDispatcher::setTextFocus(TextReceiver* receiver) {
    TextReceiver* previous = std::exchange(mTextFocus, receiver);
    if (previous != nullptr && previous != receiver) previous->onTextFocusLost();
}

void InputDispatcher::accelerated(const Acceleration& acceleration) {
    if (!mAccelerometerEnabled) return;

    for (const auto& listener : std::vector(mAccelerationListeners)) {
        const bool stillListening =
            std::ranges::count(mAccelerationListeners, listener.get(), &Ref<AccelerationListener>::get) > 0;
        if (stillListening && listener->onAcceleration) listener->onAcceleration(acceleration);
    }
}

void InputDispatcher::addAccelerationListener(AccelerationListener* listener) {
    mAccelerationListeners.emplace_back(listener);
}

void InputDispatcher::removeAccelerationListener(AccelerationListener* listener) {
    std::erase(mAccelerationListeners, listener);
}

}  // namespace stage
