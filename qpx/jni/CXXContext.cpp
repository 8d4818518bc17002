#include "qpx/jni/CXXContext.h"

#include <functional>
#include <map>
#include <mutex>
#include <utility>

#include "qpx/jni/JavaClass.h"
#include "qpx/jni/Log.h"
#include "qpx/jni/NeverDestroyed.h"

namespace QPX {
namespace {

constexpr const char* kExportTag = "com_mervo_sdk_cxx_CXXContext";
constexpr const char* kNoVmWarning = "Java VM failed to initialize";

using JavaContext = JavaClass<"com/mervo/sdk/cxx/CXXContext">;

/// Values by call id, for any thread, each registry under a mutex of its own. Whatever leaves it is destroyed
/// outside the lock.
template <typename Value>
class Registry {
public:
    explicit Registry(std::mutex& mutex) : mMutex(mutex) {}

    void put(CallId id, Value value) {
        const std::lock_guard lock(mMutex);
        std::swap(mValues[id], value);
    }

    /// Applies `read` to the value under the lock; the zero of its result for an unknown id.
    template <typename Read = std::identity>
    auto find(CallId id, Read read = {}) {
        using Result = std::decay_t<std::invoke_result_t<Read, const Value&>>;
        const std::lock_guard lock(mMutex);
        const auto entry = mValues.find(id);
        return entry == mValues.end() ? Result{} : Result(read(entry->second));
    }

    std::optional<Value> take(CallId id) {
        const std::lock_guard lock(mMutex);
        auto entry = mValues.extract(id);
        return entry ? std::optional<Value>(std::move(entry.mapped())) : std::nullopt;
    }

private:
    std::mutex& mMutex;
    std::map<CallId, Value> mValues;
};

NeverDestroyed<std::mutex> contextIDMutex;
NeverDestroyed<std::mutex> callbackDataMapMutex;
NeverDestroyed<std::mutex> userDataMapMutex;
NeverDestroyed<std::mutex> proxyComponentMapMutex;

NeverDestroyed<Registry<std::string>> contextIDMap(*contextIDMutex);
NeverDestroyed<Registry<std::intptr_t>> callbackDataMap(*callbackDataMapMutex);
NeverDestroyed<Registry<void*>> userDataMap(*userDataMapMutex);
NeverDestroyed<Registry<GlobalRef>> proxyComponentMap(*proxyComponentMapMutex);

/// Guards the instance's creation and destruction, and its Android context.
NeverDestroyed<std::mutex> mutex;

}  // namespace

std::atomic<CXXContext*> CXXContext::sm_sharedInstance = nullptr;

CXXContext::CXXContext(jobject androidContext) { mAndroidContexts.push_back(makeGlobalRef(androidContext)); }

CXXContext::~CXXContext() = default;

int CXXContext::createCXXContext(JavaVM* vm, jobject androidContext) {
    const std::lock_guard lock(*mutex);
    if (sharedInstance()) return 0;

    void* env = nullptr;
    if (!vm || vm->GetEnv(&env, JNI_VERSION_1_6) != JNI_OK) {
        logWarning("CXXContext", kNoVmWarning);
        return -1;
    }
    JNIContext::createContext(vm, androidContext);
    if (!JNIContext::sharedInstance()) return -1;
    sm_sharedInstance = new CXXContext(androidContext);
    return 0;
}

void CXXContext::destroyCXXContext() {
    const std::lock_guard lock(*mutex);
    delete sm_sharedInstance.exchange(nullptr);
    JNIContext::destroyContext();
}

jobject CXXContext::getAndroidContext() {
    const std::lock_guard lock(*mutex);
    return sharedInstance() ? sharedInstance()->mAndroidContexts.back().get() : nullptr;
}

void CXXContext::setAndroidContext(jobject androidContext) {
    const std::lock_guard lock(*mutex);
    if (sharedInstance()) sharedInstance()->mAndroidContexts.push_back(makeGlobalRef(androidContext));
}

CallId CXXContext::newCallId() {
    static std::atomic<CallId> nextId = 1;
    return nextId.fetch_add(2);  // Odd, whereas listeners lie at even addresses.
}

LocalRef CXXContext::createProxiedCallback(CallId id, ProxiedCallback& dispatcher, const char* listenerInterface) {
    const LocalRef type(JNIContext::getClassRef(listenerInterface));
    if (!type) return nullptr;
    return JavaContext::callStatic<"createProxiedCallback", "(JJLjava/lang/Class;)Ljava/lang/Object;">(id, &dispatcher,
                                                                                                       type);
}

LocalRef CXXContext::findOrCreateProxy(CallId id, ProxiedCallback& dispatcher, const char* listenerInterface) {
    if (LocalRef proxy = findProxyComponent(id)) return proxy;
    LocalRef proxy = createProxiedCallback(id, dispatcher, listenerInterface);
    if (proxy) registerProxyComponent(id, proxy);
    return proxy;
}

jobject CXXContext::notify(CallId id, ProxiedCallback* dispatcher, const std::string& methodName, jobjectArray args) {
    if (!sharedInstance() || !dispatcher) return nullptr;
    LocalFrame frame;
    return frame.close(dispatcher->callMethod(id, methodName, args));
}

void CXXContext::clearException() { JNIContext::clearError(); }

std::string CXXContext::exceptionMessage() { return JNIContext::errorMessage(); }

void CXXContext::registerContextID(CallId id, const std::string& contextID) { contextIDMap->put(id, contextID); }

std::string CXXContext::findContextID(CallId id) { return contextIDMap->find(id); }

void CXXContext::deregisterContextID(CallId id) { contextIDMap->take(id); }

void CXXContext::registerCallbackData(CallId id, std::intptr_t data) { callbackDataMap->put(id, data); }

std::intptr_t CXXContext::findCallbackData(CallId id) { return callbackDataMap->find(id); }

std::optional<std::intptr_t> CXXContext::deregisterCallbackData(CallId id) { return callbackDataMap->take(id); }

void CXXContext::registerUserData(CallId id, void* userData) { userDataMap->put(id, userData); }

void* CXXContext::findUserData(CallId id) { return userDataMap->find(id); }

std::optional<void*> CXXContext::deregisterUserData(CallId id) { return userDataMap->take(id); }

void CXXContext::registerProxyComponent(CallId id, JavaObject object) {
    proxyComponentMap->put(id, makeGlobalRef(object));
}

LocalRef CXXContext::findProxyComponent(CallId id) { return proxyComponentMap->find(id, makeLocalRef); }

void CXXContext::deregisterProxyComponent(CallId id) { proxyComponentMap->take(id); }

extern "C" {

JNIEXPORT jboolean JNICALL Java_com_mervo_sdk_cxx_CXXContext_createNativeContext(JNIEnv* env, jclass, jobject context) {
    JavaVM* vm = nullptr;
    if (env->GetJavaVM(&vm) != JNI_OK) {
        logWarning(kExportTag, kNoVmWarning);
        return JNI_FALSE;
    }
    if (CXXContext::createCXXContext(vm, context) != 0) {
        logWarning(kExportTag, "CXX Context failed to initialize");
        return JNI_FALSE;
    }
    return JNI_TRUE;
}

JNIEXPORT void JNICALL Java_com_mervo_sdk_cxx_CXXContext_destroyNativeContext(JNIEnv*, jclass) {
    CXXContext::destroyCXXContext();
}

JNIEXPORT void JNICALL Java_com_mervo_sdk_cxx_CXXContext_setAndroidContext(JNIEnv*, jclass, jobject context) {
    CXXContext::setAndroidContext(context);
}

JNIEXPORT jobject JNICALL Java_com_mervo_sdk_cxx_CXXContext_notifyCXX(JNIEnv*, jclass, jlong id, jlong dispatcher,
                                                                      jstring methodName, jobjectArray args) {
    return CXXContext::notify(id, reinterpret_cast<ProxiedCallback*>(dispatcher), JNIContext::getUTFString(methodName),
                              args);
}

}  // extern "C"
}  // namespace QPX
