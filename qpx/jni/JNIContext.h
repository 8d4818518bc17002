#pragma once

#include <jni.h>

#include <atomic>
#include <cstdarg>
#include <map>
#include <string>
#include <vector>

/// The primitive types: name in member names, JNI type, box class, unboxing method, type code.
#define QPX_JNI_PRIMITIVES(X)                                    \
    X(Boolean, jboolean, "java/lang/Boolean", booleanValue, "Z") \
    X(Byte, jbyte, "java/lang/Byte", byteValue, "B")             \
    X(Char, jchar, "java/lang/Character", charValue, "C")        \
    X(Short, jshort, "java/lang/Short", shortValue, "S")         \
    X(Int, jint, "java/lang/Integer", intValue, "I")             \
    X(Long, jlong, "java/lang/Long", longValue, "J")             \
    X(Float, jfloat, "java/lang/Float", floatValue, "F")         \
    X(Double, jdouble, "java/lang/Double", doubleValue, "D")

namespace QPX {

/// The SDK's one gateway to Java, for any thread.
///
/// No operation leaves a Java exception pending: it is logged, cleared and recorded for the calling
/// thread, and the operation answers the zero of its type. So does every operation on a null object,
/// or while there is no context. Returned objects are local references.
///
/// `JavaClass` wraps the by-name families with argument checking and conversion; prefer it.
class JNIContext {
public:
    virtual ~JNIContext();
    JNIContext(const JNIContext&) = delete;
    JNIContext& operator=(const JNIContext&) = delete;

    /// Classes are found through the loader of `androidContext`. A second call changes nothing.
    static void createContext(JavaVM* vm, jobject androidContext);
    static void destroyContext();
    static JNIContext* sharedInstance() { return sm_pSharedInstance; }

    /// The calling thread's environment. A thread is attached, as a daemon, on first use and stays so.
    JNIEnv* currentJNIEnv() const;
    static bool getEnv(JNIEnv** env);

    /// Logs, clears and records a pending exception; true if there was one.
    static bool checkException(JNIEnv* env);
    /// Whether this thread's latest check found an exception.
    static bool exceptionOccurred() { return m_exceptionOccurred; }
    /// -1 once the message of an exception could not be read.
    static int errorCode() { return m_errorCode; }
    /// The message of this thread's latest exception; later successes leave it alone.
    static std::string errorMessage() { return m_errorMessage; }
    static void clearError();

    static jobject localToGlobalRef(jobject local);
    static jobject globalToLocalRef(jobject global);
    static jobject newLocalRef(jobject object);
    static void deleteLocalRef(jobject local);
    static void deleteGlobalRef(jobject global);
    /// Makes a local reference global, in place. 0 on success, otherwise -1.
    static int retainObjectRef(jobject& reference);
    /// Deletes a reference of any kind. 0 on success, otherwise -1.
    static int releaseObjectRef(jobject& reference);
    /// A capacity below 1 means the default. Throws `std::runtime_error` when the VM has no room.
    static void pushLocalFrame(int capacity);
    static jobject popLocalFrame(jobject result);

    /// Class names are written with "/", as in signatures.
    static jclass getClassRef(const char* className);
    static jclass getObjectClass(jobject object);
    static jmethodID getMethodID(jclass type, const char* name, const char* signature);
    static jmethodID getStaticMethodID(jclass type, const char* name, const char* signature);
    static jfieldID getFieldID(jclass type, const char* name, const char* signature);
    static jfieldID getStaticFieldID(jclass type, const char* name, const char* signature);
    static bool isInstanceOf(jobject object, const char* className);
    static jstring getClassName(jobject object);

    /// Texts cross as real UTF-8, never as JNI's modified form.
    static jstring toJString(const std::string& text);
    /// Stops at the first NUL.
    static std::string getUTFString(jobject string);
    static std::string getStringFromByteArray(jbyteArray array);
    /// The array's elements, which the caller gives back with `ReleaseByteArrayElements`.
    static jbyte* readByteArray(jbyteArray array);
    static jobject toJEnum(jclass enumClass, const char* constantName);
    static jstring toCXXEnumString(jobject constant);
    /// The keys and values of a HashMap, each by its `toString`.
    static std::map<std::string, std::string> getStringMap(jobject map);

    static jobject createNewObject(jclass type, jmethodID constructor, ...);
    static jobject createNewObjectRef(const char* className);
    static jsize getArrayLength(jarray array);
    static jobject getObjectArrayElement(jobjectArray array, int index);
    static jobject readObjectObjectArrayElement(jobjectArray array, int index);
    static jstring readStringObjectArrayElement(jobjectArray array, int index);
    static jobjectArray createStringArrayFromVector(const std::vector<std::string>& texts);
    static jobjectArray createStringArray(const std::string* first, int count);
    static jbooleanArray createBooleanArray(const bool& first, int count);
    static jbyteArray createByteArray(const signed char& first, int count);
    static jcharArray createCharArray(const char& first, int count);
    static jshortArray createShortArray(const short& first, int count);
    static jintArray createIntArray(const int& first, int count);
    static jlongArray createLongArray(const long& first, int count);
    static jfloatArray createFloatArray(const float& first, int count);
    static jdoubleArray createDoubleArray(const double& first, int count);

    /// A static field's value, or a static method's result for the remaining arguments.
    static jobject getStaticObjectRef(bool isField, const char* className, const char* name, const char* signature,
                                      ...);

// Calls by id and by name: callIntMethod, callStaticIntMethodV, invokeIntMethod and so on.
#define QPX_DECLARE_CALLS(Name, Type, ...)                                                                           \
    static Type call##Name##Method(jobject object, jmethodID method, ...);                                           \
    static Type call##Name##MethodV(jobject object, jmethodID method, va_list args);                                 \
    static Type callStatic##Name##Method(jclass type, jmethodID method, ...);                                        \
    static Type callStatic##Name##MethodV(jclass type, jmethodID method, va_list args);                              \
    static Type invoke##Name##Method(jobject object, const char* className, const char* name, const char* signature, \
                                     ...);                                                                           \
    static Type invokeStatic##Name##Method(const char* className, const char* name, const char* signature, ...);

// Fields by id and by name: getIntField, readStaticIntField and so on.
#define QPX_DECLARE_FIELDS(Name, Type, ...)                                                                        \
    static Type get##Name##Field(jobject object, jfieldID field);                                                  \
    static Type getStatic##Name##Field(jclass type, jfieldID field);                                               \
    static Type read##Name##Field(jobject object, const char* className, const char* name, const char* signature); \
    static Type readStatic##Name##Field(const char* className, const char* name, const char* signature);

// Boxes: toIntObject, intValue, isIntObject, readIntObjectArrayElement and so on.
#define QPX_DECLARE_BOXING(Name, Type, boxClass, unbox, code) \
    static jobject to##Name##Object(Type value);              \
    static Type unbox(jobject box);                           \
    static bool is##Name##Object(jobject object);             \
    static Type read##Name##ObjectArrayElement(jobjectArray array, int index);

    QPX_JNI_PRIMITIVES(QPX_DECLARE_CALLS)
    QPX_DECLARE_CALLS(String, jstring, )
    QPX_DECLARE_CALLS(Object, jobject, )
    /// The Void members answer whether an exception was recorded.
    QPX_DECLARE_CALLS(Void, bool, )
    QPX_JNI_PRIMITIVES(QPX_DECLARE_FIELDS)
    QPX_DECLARE_FIELDS(String, jstring, )
    QPX_DECLARE_FIELDS(Object, jobject, )
    QPX_JNI_PRIMITIVES(QPX_DECLARE_BOXING)

#undef QPX_DECLARE_CALLS
#undef QPX_DECLARE_FIELDS
#undef QPX_DECLARE_BOXING

private:
    explicit JNIContext(JavaVM* vm);
    bool bind(jobject androidContext);
    static void recordMessage(JNIEnv* env, jthrowable exception);

    static std::atomic<JNIContext*> sm_pSharedInstance;
    static thread_local bool m_exceptionOccurred;
    static thread_local int m_errorCode;
    static thread_local std::string m_errorMessage;

    JavaVM* m_javaVM;
    jobject m_classLoader = nullptr;
    jmethodID m_loadClassMethod = nullptr;

    // Loading a class by name needs a String, so these cannot be looked up by name themselves.
    jclass m_stringClass = nullptr;
    jmethodID m_stringFromBytes = nullptr;
    jmethodID m_stringToBytes = nullptr;
    jobject m_utf8Name = nullptr;
};

}  // namespace QPX
