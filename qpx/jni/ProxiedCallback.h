#pragma once

#include <jni.h>

#include <cstdint>
#include <string>

namespace QPX {

/// Ties an answer from Java to its native caller: a listener's address, or `CXXContext::newCallId`.
using CallId = std::intptr_t;

/// The native side of a Java listener proxy. Java keeps its address, so it is never destroyed.
class ProxiedCallback {
public:
    /// Runs on the Java thread that called the listener, inside a local frame. `args` may be null.
    /// The result, a local reference or null, goes back to the Java caller.
    virtual jobject callMethod(CallId id, const std::string& name, jobjectArray args) = 0;

protected:
    ~ProxiedCallback() = default;
};

/// A native object that stands for a Java one.
class ProxyComponent {
public:
    virtual ~ProxyComponent() = default;
};

}  // namespace QPX
