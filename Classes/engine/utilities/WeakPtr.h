#pragma once

#include <optional>

#include "engine/utilities/Liveness.h"

namespace engine {

/// Borrows an object that may go first, and reads as null from then on. `T` derives from `Liveness`.
template <typename T>
class WeakPtr {
public:
    WeakPtr() = default;
    WeakPtr(std::nullptr_t) {}
    WeakPtr(T* object) : mObject(object) {
        if (object) mToken = object->getLivenessToken();
    }

    T* get() const { return mToken && mToken->isAlive() ? mObject : nullptr; }
    operator T*() const { return get(); }
    T* operator->() const { return get(); }

    /// True when there was an object and it has gone, as opposed to there never having been one.
    bool hasExpired() const { return mToken && !mToken->isAlive(); }

private:
    T* mObject = nullptr;
    std::optional<Liveness::Token> mToken;
};

}  // namespace engine
