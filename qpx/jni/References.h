#pragma once

#include <jni.h>

#include <memory>

namespace QPX {

struct LocalRefDeleter {
    void operator()(jobject object) const;
};

struct GlobalRefDeleter {
    void operator()(jobject object) const;
};

/// Owns a reference that is valid on this thread only. It must not outlive the frame it was made in.
using LocalRef = std::unique_ptr<_jobject, LocalRefDeleter>;

/// Owns a reference that any thread may use. Releasing it without a context skips Java.
using GlobalRef = std::unique_ptr<_jobject, GlobalRefDeleter>;

/// A global reference with several owners; made from a `GlobalRef`.
using SharedRef = std::shared_ptr<_jobject>;

/// A parameter that borrows any kind of reference.
class JavaObject {
public:
    JavaObject(jobject object) : mObject(object) {}
    JavaObject(std::nullptr_t) {}
    JavaObject(const LocalRef& object) : mObject(object.get()) {}
    JavaObject(const GlobalRef& object) : mObject(object.get()) {}
    JavaObject(const SharedRef& object) : mObject(object.get()) {}

    jobject get() const { return mObject; }
    explicit operator bool() const { return mObject != nullptr; }

private:
    jobject mObject = nullptr;
};

/// A further reference to the same object; null for null.
LocalRef makeLocalRef(JavaObject object);
GlobalRef makeGlobalRef(JavaObject object);

/// Drops every local reference made while it lives, whichever way its scope is left.
class LocalFrame {
public:
    LocalFrame();
    ~LocalFrame();
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;

    /// Ends the frame now and carries `result` into the enclosing one.
    [[nodiscard]] jobject close(jobject result);

private:
    bool mOpen = true;
};

}  // namespace QPX
