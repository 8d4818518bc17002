#pragma once

#include <atomic>
#include <optional>
#include <string>
#include <vector>

#include "qpx/jni/ProxiedCallback.h"
#include "qpx/jni/References.h"

namespace QPX {

/// The native half of the SDK's context: it holds the Android context, has Java make listener proxies,
/// and remembers who waits for which answer. Every operation is safe on any thread, and without a context.
class CXXContext {
public:
    virtual ~CXXContext();

    /// 0 on success, also when a context exists already; otherwise -1.
    static int createCXXContext(JavaVM* vm, jobject androidContext);
    static void destroyCXXContext();
    static CXXContext* sharedInstance() { return sm_sharedInstance; }

    /// Borrowed: valid until the context is destroyed, even if it is replaced meanwhile.
    static jobject getAndroidContext();
    static void setAndroidContext(jobject androidContext);

    /// An id that is never handed out again and equals no listener's address.
    static CallId newCallId();

    /// A Java object implementing `listenerInterface` whose every call reaches `dispatcher` with `id`.
    static LocalRef createProxiedCallback(CallId id, ProxiedCallback& dispatcher, const char* listenerInterface);
    /// The proxy registered under `id`; one is created and registered if there is none.
    static LocalRef findOrCreateProxy(CallId id, ProxiedCallback& dispatcher, const char* listenerInterface);
    static jobject notify(CallId id, ProxiedCallback* dispatcher, const std::string& methodName, jobjectArray args);

    static void clearException();
    /// The message of the calling thread's latest Java exception.
    static std::string exceptionMessage();

    // The registries. Registering replaces; an unknown id is found as zero.

    static void registerContextID(CallId id, const std::string& contextID);
    static std::string findContextID(CallId id);
    static void deregisterContextID(CallId id);

    static void registerCallbackData(CallId id, std::intptr_t data);
    static std::intptr_t findCallbackData(CallId id);
    /// Answers what was removed, so that of two racing answers only one finds it.
    static std::optional<std::intptr_t> deregisterCallbackData(CallId id);

    static void registerUserData(CallId id, void* userData);
    static void* findUserData(CallId id);
    /// Answers what was removed.
    static std::optional<void*> deregisterUserData(CallId id);

    /// The registry makes its own global reference to `object`, and releases it with the entry.
    static void registerProxyComponent(CallId id, JavaObject object);
    /// The caller's own reference, which stays valid if another thread removes the entry.
    static LocalRef findProxyComponent(CallId id);
    static void deregisterProxyComponent(CallId id);

private:
    explicit CXXContext(jobject androidContext);

    static std::atomic<CXXContext*> sm_sharedInstance;

    /// The last one is current. Other threads may still be using the earlier ones.
    std::vector<GlobalRef> mAndroidContexts;
};

}  // namespace QPX
