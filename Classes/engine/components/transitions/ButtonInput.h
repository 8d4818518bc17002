/*
 * Connects and disconnects a button's handlers for its owner's tap and key release, through static
 * calls that hold no state. Each call looks the two components up on the owner again and skips one
 * that is absent.
 */
#pragma once

#include "engine/components/touch/KeyboardComponent.h"
#include "engine/components/touch/TouchComponent.h"

namespace engine {

/// Links a button's two `onTapped` overloads to its owner's tap and key release, as far as the owner has those.
template <typename Button>
class ButtonInput {
public:
    static void connect(Button* button) {
        if (const auto* touch = touchOf(button)) touch->getTappedSignal().template connectOnce<ON_TAP>(button);
        if (const auto* key = keyOf(button)) key->getKeyReleasedSignal().template connectOnce<ON_KEY>(button);
    }

    static void disconnect(Button* button) {
        if (const auto* touch = touchOf(button)) touch->getTappedSignal().template disconnect<ON_TAP>(button);
        if (const auto* key = keyOf(button)) key->getKeyReleasedSignal().template disconnect<ON_KEY>(button);
    }

private:
    // The declared pointer type picks the overload of onTapped, which its name alone could not.
    // Connecting and disconnecting share these constants, so both name the same handler.
    static constexpr void (Button::*ON_TAP)(stage::Touch*) = &Button::onTapped;
    static constexpr void (Button::*ON_KEY)(stage::KeyCode) = &Button::onTapped;

    static auto* touchOf(const SceneComponent* button) { return button->getOwner()->getComponent<TouchComponent>(); }
    static auto* keyOf(const SceneComponent* button) { return button->getOwner()->getComponent<KeyboardComponent>(); }
};

}  // namespace engine
