#include "qpx/jni/JNIContext.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <type_traits>

#include "qpx/jni/JavaClass.h"
#include "qpx/jni/JavaValues.h"
#include "qpx/jni/Log.h"
#include "qpx/jni/References.h"

namespace QPX {
namespace {

constexpr const char* kTag = "JNIContext";
constexpr int kDefaultFrameCapacity = 256;
constexpr int kFailure = -1;

using JavaEnumBase = JavaClass<"java/lang/Enum">;

JNIEnv* currentEnv() {
    JNIEnv* env = nullptr;
    JNIContext::getEnv(&env);
    return env;
}

/// The one convention: `operation` runs only if it can, and its result stands only if Java did not throw.
template <typename Operation>
auto guarded(bool possible, Operation operation) -> decltype(operation(nullptr)) {
    JNIEnv* env = possible ? currentEnv() : nullptr;
    if (!env) return {};
    const auto result = operation(env);
    if (JNIContext::checkException(env)) return {};
    return result;
}

/// Like `guarded`, for operations without a result. True if Java threw.
template <typename Operation>
bool throws(bool possible, Operation operation) {
    JNIEnv* env = possible ? currentEnv() : nullptr;
    if (!env) return false;
    operation(env);
    return JNIContext::checkException(env);
}

/// A class, loaded for the length of one by-name operation.
class NamedClass {
public:
    explicit NamedClass(const char* name) : mName(name), mClass(JNIContext::getClassRef(name)) {}

    operator jclass() const { return static_cast<jclass>(mClass.get()); }

    /// `object` if it is an instance, otherwise null: JNI does not check, and would crash the VM.
    jobject instance(jobject object) const {
        if (!mClass) return nullptr;
        if (currentEnv()->IsInstanceOf(object, *this)) return object;
        logWarning(kTag, std::string("Object is no instance of ") + mName);
        return nullptr;
    }

private:
    const char* mName;
    LocalRef mClass;
};

template <typename Result>
Result lookupFailure() {
    if constexpr (std::is_same_v<Result, bool>)
        return JNIContext::exceptionOccurred();
    else
        return {};
}

template <typename Result>
Result invokeByName(Result (*call)(jobject, jmethodID, va_list), jobject object, const char* className,
                    const char* name, const char* signature, va_list args) {
    if (!object) return {};
    const NamedClass type(className);
    const jmethodID method = JNIContext::getMethodID(type, name, signature);
    return method ? call(type.instance(object), method, args) : lookupFailure<Result>();
}

template <typename Result>
Result invokeStaticByName(Result (*call)(jclass, jmethodID, va_list), const char* className, const char* name,
                          const char* signature, va_list args) {
    const NamedClass type(className);
    const jmethodID method = JNIContext::getStaticMethodID(type, name, signature);
    return method ? call(type, method, args) : lookupFailure<Result>();
}

template <typename Array, typename Element, typename Native>
Array createArray(Array (JNIEnv::*create)(jsize), void (JNIEnv::*fill)(Array, jsize, jsize, const Element*),
                  const Native* first, int count) {
    const Array array = guarded(true, [&](JNIEnv* env) { return (env->*create)(count); });
    if (!array || count == 0) return array;
    const std::vector<Element> elements(first, first + count);
    if (!throws(true, [&](JNIEnv* env) { (env->*fill)(array, 0, count, elements.data()); })) return array;
    JNIContext::deleteLocalRef(array);
    return nullptr;
}

}  // namespace

std::atomic<JNIContext*> JNIContext::sm_pSharedInstance = nullptr;
thread_local bool JNIContext::m_exceptionOccurred = false;
thread_local int JNIContext::m_errorCode = 0;
thread_local std::string JNIContext::m_errorMessage;

JNIContext::JNIContext(JavaVM* vm) : m_javaVM(vm) {}

JNIContext::~JNIContext() {
    JNIEnv* env = currentJNIEnv();
    if (!env) return;
    for (const jobject reference : {m_classLoader, jobject{m_stringClass}, m_utf8Name}) {
        if (reference) env->DeleteGlobalRef(reference);
    }
}

void JNIContext::createContext(JavaVM* vm, jobject androidContext) {
    if (sharedInstance()) return;
    std::unique_ptr<JNIContext> context(new JNIContext(vm));
    if (context->bind(androidContext)) sm_pSharedInstance = context.release();
}

void JNIContext::destroyContext() { delete sm_pSharedInstance.exchange(nullptr); }

// The instance is published only when it is complete, so this cannot use the other operations.
bool JNIContext::bind(jobject androidContext) {
    JNIEnv* env = currentJNIEnv();
    if (!env || !androidContext || env->PushLocalFrame(kDefaultFrameCapacity) != JNI_OK) return false;

    m_stringClass = static_cast<jclass>(env->NewGlobalRef(env->FindClass("java/lang/String")));
    m_stringFromBytes = env->GetMethodID(m_stringClass, "<init>", "([BLjava/lang/String;)V");
    m_stringToBytes = env->GetMethodID(m_stringClass, "getBytes", "(Ljava/lang/String;)[B");
    m_utf8Name = env->NewGlobalRef(env->NewStringUTF("UTF-8"));
    m_loadClassMethod =
        env->GetMethodID(env->FindClass("java/lang/ClassLoader"), "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");

    const jmethodID getClassLoader =
        env->GetMethodID(env->GetObjectClass(androidContext), "getClassLoader", "()Ljava/lang/ClassLoader;");
    const jobject loader = getClassLoader ? env->CallObjectMethod(androidContext, getClassLoader) : nullptr;
    if (!checkException(env)) m_classLoader = env->NewGlobalRef(loader);

    env->PopLocalFrame(nullptr);
    return m_classLoader != nullptr;
}

JNIEnv* JNIContext::currentJNIEnv() const {
    if (!m_javaVM) {
        logWarning(kTag, "getJNIEnv failed to acquire JNI env : null JavaVM");
        return nullptr;
    }
    void* env = nullptr;
    switch (m_javaVM->GetEnv(&env, JNI_VERSION_1_4)) {
        case JNI_OK:
            return static_cast<JNIEnv*>(env);
        case JNI_EDETACHED:
            // Nothing detaches the thread again, so only as a daemon does it let the VM exit.
            if (m_javaVM->AttachCurrentThreadAsDaemon(&env, nullptr) == JNI_OK) return static_cast<JNIEnv*>(env);
            logWarning(kTag, "Failed to get the environment using AttachCurrentThread()");
            return nullptr;
        case JNI_EVERSION:
            logWarning(kTag, "JNI interface version 1.4 not supported");
            return nullptr;
        default:
            logWarning(kTag, "Failed to get the environment using GetEnv()");
            return nullptr;
    }
}

bool JNIContext::getEnv(JNIEnv** env) {
    const JNIContext* context = sharedInstance();
    *env = context ? context->currentJNIEnv() : nullptr;
    return *env != nullptr;
}

bool JNIContext::checkException(JNIEnv* env) {
    m_exceptionOccurred = env->ExceptionCheck();
    if (!m_exceptionOccurred) return false;

    const jthrowable exception = env->ExceptionOccurred();
    env->ExceptionDescribe();
    env->ExceptionClear();
    env->PushLocalFrame(kDefaultFrameCapacity);
    recordMessage(env, exception);
    env->PopLocalFrame(nullptr);
    env->DeleteLocalRef(exception);
    logWarning(kTag, m_errorMessage);

    m_exceptionOccurred = true;  // Reading the message made checks of its own.
    return true;
}

void JNIContext::recordMessage(JNIEnv* env, jthrowable exception) {
    const auto failed = [env](const char* reason) {
        if (!env->ExceptionCheck()) return false;
        env->ExceptionClear();
        m_errorCode = kFailure;
        m_errorMessage = reason;
        return true;
    };
    const jclass throwable = env->FindClass("java/lang/Throwable");
    if (failed("Unable to load java/lang/Throwable")) return;
    const jmethodID getMessage = env->GetMethodID(throwable, "getMessage", "()Ljava/lang/String;");
    if (failed("Unable to getMessage on java/lang/Throwable")) return;
    const jobject message = env->CallObjectMethod(exception, getMessage);
    if (failed("Unable to invoke getMessage on java/lang/Throwable")) return;
    m_errorMessage = getUTFString(message);
}

void JNIContext::clearError() {
    m_errorCode = 0;
    m_errorMessage.clear();
}

// References and frames

jobject JNIContext::localToGlobalRef(jobject local) {
    const LocalRef owner(local);
    JNIEnv* env = local ? currentEnv() : nullptr;
    return env ? env->NewGlobalRef(local) : nullptr;
}

jobject JNIContext::globalToLocalRef(jobject global) {
    const GlobalRef owner(global);
    return newLocalRef(global);
}

jobject JNIContext::newLocalRef(jobject object) {
    JNIEnv* env = object ? currentEnv() : nullptr;
    return env ? env->NewLocalRef(object) : nullptr;
}

void JNIContext::deleteLocalRef(jobject local) {
    if (JNIEnv* env = local ? currentEnv() : nullptr) env->DeleteLocalRef(local);
}

void JNIContext::deleteGlobalRef(jobject global) {
    if (JNIEnv* env = global ? currentEnv() : nullptr) env->DeleteGlobalRef(global);
}

int JNIContext::retainObjectRef(jobject& reference) {
    const jobjectRefType kind = guarded(reference, [&](JNIEnv* env) { return env->GetObjectRefType(reference); });
    if (kind == JNILocalRefType) reference = localToGlobalRef(reference);
    return kind != JNIInvalidRefType && reference ? 0 : kFailure;
}

int JNIContext::releaseObjectRef(jobject& reference) {
    if (!reference) return 0;
    switch (guarded(true, [&](JNIEnv* env) { return env->GetObjectRefType(reference); })) {
        case JNILocalRefType:
            deleteLocalRef(reference);
            break;
        case JNIGlobalRefType:
            deleteGlobalRef(reference);
            break;
        case JNIWeakGlobalRefType:
            currentEnv()->DeleteWeakGlobalRef(reference);
            break;
        case JNIInvalidRefType:
            return kFailure;
    }
    reference = nullptr;
    return 0;
}

void JNIContext::pushLocalFrame(int capacity) {
    JNIEnv* env = currentEnv();
    if (!env) return;
    if (capacity < 1) capacity = kDefaultFrameCapacity;
    if (env->EnsureLocalCapacity(capacity) == JNI_OK && env->PushLocalFrame(capacity) == JNI_OK) return;
    checkException(env);
    throw std::runtime_error("Out of Memory");
}

jobject JNIContext::popLocalFrame(jobject result) {
    JNIEnv* env = currentEnv();
    return env ? env->PopLocalFrame(result) : nullptr;
}

// Lookup

jclass JNIContext::getClassRef(const char* className) {
    if (!currentEnv()) {
        // Without a context that is no surprise: destructors still run after it has gone.
        if (sharedInstance())
            logWarning(kTag, std::string("getClassRef JNIEnv is null, cannot get ref for ") + className);
        return nullptr;
    }
    std::string binaryName = className;
    std::ranges::replace(binaryName, '/', '.');
    const LocalRef name(toJString(binaryName));
    const JNIContext& context = *sharedInstance();
    return static_cast<jclass>(callObjectMethod(context.m_classLoader, context.m_loadClassMethod, name.get()));
}

jclass JNIContext::getObjectClass(jobject object) {
    return guarded(object, [&](JNIEnv* env) { return env->GetObjectClass(object); });
}

jmethodID JNIContext::getMethodID(jclass type, const char* name, const char* signature) {
    return guarded(type, [&](JNIEnv* env) { return env->GetMethodID(type, name, signature); });
}

jmethodID JNIContext::getStaticMethodID(jclass type, const char* name, const char* signature) {
    return guarded(type, [&](JNIEnv* env) { return env->GetStaticMethodID(type, name, signature); });
}

jfieldID JNIContext::getFieldID(jclass type, const char* name, const char* signature) {
    return guarded(type, [&](JNIEnv* env) { return env->GetFieldID(type, name, signature); });
}

jfieldID JNIContext::getStaticFieldID(jclass type, const char* name, const char* signature) {
    return guarded(type, [&](JNIEnv* env) { return env->GetStaticFieldID(type, name, signature); });
}

bool JNIContext::isInstanceOf(jobject object, const char* className) {
    if (!object) return false;
    const NamedClass type(className);
    return guarded(type != nullptr, [&](JNIEnv* env) { return env->IsInstanceOf(object, type); });
}

jstring JNIContext::getClassName(jobject object) {
    const LocalRef type(getObjectClass(object));
    return invokeStringMethod(type.get(), "java/lang/Class", "getName", "()Ljava/lang/String;");
}

// Strings, enums and maps

jstring JNIContext::toJString(const std::string& text) {
    const LocalRef bytes(
        createByteArray(*reinterpret_cast<const signed char*>(text.c_str()), static_cast<int>(text.size())));
    if (!bytes) return nullptr;
    const JNIContext& context = *sharedInstance();
    return static_cast<jstring>(
        createNewObject(context.m_stringClass, context.m_stringFromBytes, bytes.get(), context.m_utf8Name));
}

std::string JNIContext::getUTFString(jobject string) {
    JNIEnv* env = string ? currentEnv() : nullptr;
    if (!env) return {};
    const JNIContext& context = *sharedInstance();
    if (!env->IsInstanceOf(string, context.m_stringClass)) return {};

    const LocalRef bytes(callObjectMethod(string, context.m_stringToBytes, context.m_utf8Name));
    std::string text = getStringFromByteArray(static_cast<jbyteArray>(bytes.get()));
    text.resize(std::min(text.find('\0'), text.size()));
    return text;
}

std::string JNIContext::getStringFromByteArray(jbyteArray array) {
    const jsize length = getArrayLength(array);
    std::string text(length, '\0');
    const auto copy = [&](JNIEnv* env) {
        env->GetByteArrayRegion(array, 0, length, reinterpret_cast<jbyte*>(text.data()));
    };
    if (throws(length > 0, copy)) text.clear();
    return text;
}

jbyte* JNIContext::readByteArray(jbyteArray array) {
    return guarded(array, [&](JNIEnv* env) { return env->GetByteArrayElements(array, nullptr); });
}

jobject JNIContext::toJEnum(jclass enumClass, const char* constantName) {
    if (!enumClass) return nullptr;
    return JavaEnumBase::callStatic<"valueOf", "(Ljava/lang/Class;Ljava/lang/String;)Ljava/lang/Enum;">(enumClass,
                                                                                                        constantName)
        .release();
}

jstring JNIContext::toCXXEnumString(jobject constant) {
    return invokeStringMethod(constant, JavaEnumBase::name(), "name", "()Ljava/lang/String;");
}

std::map<std::string, std::string> JNIContext::getStringMap(jobject map) {
    std::map<std::string, std::string> texts;
    forEachEntry(map, [&](const std::string& key, jobject value) { texts.emplace(key, toText(value)); });
    return texts;
}

// Objects and arrays

/// The body of a variadic member: `expression` sees the arguments after `last` as `args`.
#define QPX_WITH_ARGS(last, expression) \
    va_list args;                       \
    va_start(args, last);               \
    const auto result = expression;     \
    va_end(args);                       \
    return result

jobject JNIContext::createNewObject(jclass type, jmethodID constructor, ...) {
    QPX_WITH_ARGS(constructor,
                  guarded(type && constructor, [&](JNIEnv* env) { return env->NewObjectV(type, constructor, args); }));
}

jobject JNIContext::createNewObjectRef(const char* className) {
    const NamedClass type(className);
    return createNewObject(type, getMethodID(type, "<init>", "()V"));
}

jobject JNIContext::getStaticObjectRef(bool isField, const char* className, const char* name, const char* signature,
                                       ...) {
    if (isField) return readStaticObjectField(className, name, signature);
    QPX_WITH_ARGS(signature, invokeStaticByName(callStaticObjectMethodV, className, name, signature, args));
}

jsize JNIContext::getArrayLength(jarray array) {
    return guarded(array, [&](JNIEnv* env) { return env->GetArrayLength(array); });
}

jobject JNIContext::getObjectArrayElement(jobjectArray array, int index) {
    return guarded(array, [&](JNIEnv* env) { return env->GetObjectArrayElement(array, index); });
}

jobject JNIContext::readObjectObjectArrayElement(jobjectArray array, int index) {
    return getObjectArrayElement(array, index);
}

jstring JNIContext::readStringObjectArrayElement(jobjectArray array, int index) {
    return static_cast<jstring>(getObjectArrayElement(array, index));
}

jobjectArray JNIContext::createStringArrayFromVector(const std::vector<std::string>& texts) {
    return createStringArray(texts.data(), static_cast<int>(texts.size()));
}

jobjectArray JNIContext::createStringArray(const std::string* first, int count) {
    const jobjectArray array = guarded(
        true, [&](JNIEnv* env) { return env->NewObjectArray(count, sharedInstance()->m_stringClass, nullptr); });
    for (int i = 0; array && i < count; ++i) {
        const LocalRef element(toJString(first[i]));
        if (!element || throws(true, [&](JNIEnv* env) { env->SetObjectArrayElement(array, i, element.get()); })) {
            deleteLocalRef(array);
            return nullptr;
        }
    }
    return array;
}

jbooleanArray JNIContext::createBooleanArray(const bool& first, int count) {
    return createArray(&JNIEnv::NewBooleanArray, &JNIEnv::SetBooleanArrayRegion, &first, count);
}

jbyteArray JNIContext::createByteArray(const signed char& first, int count) {
    return createArray(&JNIEnv::NewByteArray, &JNIEnv::SetByteArrayRegion, &first, count);
}

jcharArray JNIContext::createCharArray(const char& first, int count) {
    return createArray(&JNIEnv::NewCharArray, &JNIEnv::SetCharArrayRegion, reinterpret_cast<const signed char*>(&first),
                       count);
}

jshortArray JNIContext::createShortArray(const short& first, int count) {
    return createArray(&JNIEnv::NewShortArray, &JNIEnv::SetShortArrayRegion, &first, count);
}

jintArray JNIContext::createIntArray(const int& first, int count) {
    return createArray(&JNIEnv::NewIntArray, &JNIEnv::SetIntArrayRegion, &first, count);
}

jlongArray JNIContext::createLongArray(const long& first, int count) {
    return createArray(&JNIEnv::NewLongArray, &JNIEnv::SetLongArrayRegion, &first, count);
}

jfloatArray JNIContext::createFloatArray(const float& first, int count) {
    return createArray(&JNIEnv::NewFloatArray, &JNIEnv::SetFloatArrayRegion, &first, count);
}

jdoubleArray JNIContext::createDoubleArray(const double& first, int count) {
    return createArray(&JNIEnv::NewDoubleArray, &JNIEnv::SetDoubleArrayRegion, &first, count);
}

// The families, which differ only in their result type

/// Everything that calls a method, given its two `va_list` members.
#define QPX_DEFINE_CALLS(Name, Type)                                                                                   \
    Type JNIContext::call##Name##Method(jobject object, jmethodID method, ...) {                                       \
        QPX_WITH_ARGS(method, call##Name##MethodV(object, method, args));                                              \
    }                                                                                                                  \
    Type JNIContext::callStatic##Name##Method(jclass type, jmethodID method, ...) {                                    \
        QPX_WITH_ARGS(method, callStatic##Name##MethodV(type, method, args));                                          \
    }                                                                                                                  \
    Type JNIContext::invoke##Name##Method(jobject object, const char* className, const char* name,                     \
                                          const char* signature, ...) {                                                \
        QPX_WITH_ARGS(signature, invokeByName(call##Name##MethodV, object, className, name, signature, args));         \
    }                                                                                                                  \
    Type JNIContext::invokeStatic##Name##Method(const char* className, const char* name, const char* signature, ...) { \
        QPX_WITH_ARGS(signature, invokeStaticByName(callStatic##Name##MethodV, className, name, signature, args));     \
    }

/// Calls and field reads of one result type, which JNI's own functions know as `JniName`.
#define QPX_DEFINE_ACCESS(Name, Type, JniName)                                                                       \
    QPX_DEFINE_CALLS(Name, Type)                                                                                     \
    Type JNIContext::call##Name##MethodV(jobject object, jmethodID method, va_list args) {                           \
        return guarded(object && method, [&](JNIEnv* env) {                                                          \
            return static_cast<Type>(env->Call##JniName##MethodV(object, method, args));                             \
        });                                                                                                          \
    }                                                                                                                \
    Type JNIContext::callStatic##Name##MethodV(jclass type, jmethodID method, va_list args) {                        \
        return guarded(type && method, [&](JNIEnv* env) {                                                            \
            return static_cast<Type>(env->CallStatic##JniName##MethodV(type, method, args));                         \
        });                                                                                                          \
    }                                                                                                                \
    Type JNIContext::get##Name##Field(jobject object, jfieldID field) {                                              \
        return guarded(object && field,                                                                              \
                       [&](JNIEnv* env) { return static_cast<Type>(env->Get##JniName##Field(object, field)); });     \
    }                                                                                                                \
    Type JNIContext::getStatic##Name##Field(jclass type, jfieldID field) {                                           \
        return guarded(type && field,                                                                                \
                       [&](JNIEnv* env) { return static_cast<Type>(env->GetStatic##JniName##Field(type, field)); }); \
    }                                                                                                                \
    Type JNIContext::read##Name##Field(jobject object, const char* className, const char* name,                      \
                                       const char* signature) {                                                      \
        const NamedClass type(className);                                                                            \
        return get##Name##Field(type.instance(object), getFieldID(type, name, signature));                           \
    }                                                                                                                \
    Type JNIContext::readStatic##Name##Field(const char* className, const char* name, const char* signature) {       \
        const NamedClass type(className);                                                                            \
        return getStatic##Name##Field(type, getStaticFieldID(type, name, signature));                                \
    }

#define QPX_DEFINE_PRIMITIVE(Name, Type, boxClass, unbox, code)                                            \
    QPX_DEFINE_ACCESS(Name, Type, Name)                                                                    \
    jobject JNIContext::to##Name##Object(Type value) {                                                     \
        return JavaClass<boxClass>::create<"(" code ")V">(value).release();                                \
    }                                                                                                      \
    Type JNIContext::unbox(jobject box) { return invoke##Name##Method(box, boxClass, #unbox, "()" code); } \
    bool JNIContext::is##Name##Object(jobject object) { return isInstanceOf(object, boxClass); }           \
    Type JNIContext::read##Name##ObjectArrayElement(jobjectArray array, int index) {                       \
        return unbox(LocalRef(getObjectArrayElement(array, index)).get());                                 \
    }

QPX_JNI_PRIMITIVES(QPX_DEFINE_PRIMITIVE)
QPX_DEFINE_ACCESS(String, jstring, Object)
QPX_DEFINE_ACCESS(Object, jobject, Object)
QPX_DEFINE_CALLS(Void, bool)

bool JNIContext::callVoidMethodV(jobject object, jmethodID method, va_list args) {
    return throws(object && method, [&](JNIEnv* env) { env->CallVoidMethodV(object, method, args); });
}

bool JNIContext::callStaticVoidMethodV(jclass type, jmethodID method, va_list args) {
    return throws(type && method, [&](JNIEnv* env) { env->CallStaticVoidMethodV(type, method, args); });
}

}  // namespace QPX
