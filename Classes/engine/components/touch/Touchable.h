#pragma once

#include "engine/components/touch/TouchComponent.h"

namespace engine {

/// Switches the object's touch component. Does nothing without an object, or for one that has none.
inline void setTouchable(const SceneObject* object, bool touchable) {
    if (auto* const touch = object ? object->getComponent<TouchComponent>() : nullptr) touch->setEnabled(touchable);
}

/// For a button, which would still take touches if it were only hidden.
inline void setShownAndTouchable(SceneObject* object, bool shown) {
    if (object) object->setVisible(shown);
    setTouchable(object, shown);
}

/// The taps on an object that content must have made touchable.
inline const TouchComponent::Signal& tapsOn(const SceneObject* object,
                                            const char* messageIfUntouchable = "Must have TouchComponent") {
    return object->requireComponent<TouchComponent>(messageIfUntouchable).getTappedSignal();
}

}  // namespace engine
