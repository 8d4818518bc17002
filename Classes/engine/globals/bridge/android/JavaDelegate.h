#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/messages/Delegate.h"

namespace engine {

/// A delegate that Java can call, from any of its threads, by an opaque handle. It runs on the game thread.
class JavaDelegate {
public:
    using Handle = std::int64_t;
    using Target = Delegate<int, std::string>;

    explicit JavaDelegate(std::unique_ptr<Target> target);
    ~JavaDelegate();
    JavaDelegate(const JavaDelegate&) = delete;
    JavaDelegate& operator=(const JavaDelegate&) = delete;

    /// Never 0, and never used for another delegate.
    Handle getHandle() const { return mHandle; }

    /// From any thread: calls the delegate in the next frame, if the handle stands for one then.
    static void post(Handle handle, int value, std::string text);

private:
    Handle mHandle;
    std::unique_ptr<Target> mTarget;
};

}  // namespace engine
