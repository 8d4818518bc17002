/*
 * Looks up a Java method, opens a local reference frame around its call and turns a thrown
 * exception into a log line. A non-null `mId` means that the method was found and the frame is
 * open, and both `run` and the destructor rely on that.
 */
#include "stage/java/JavaClass.h"

#include "stage/core/Log.h"

namespace stage {
namespace {

constexpr jint LOCAL_REFERENCES = 16;

std::string describe(JNIEnv* env, jthrowable thrown) {
    jmethodID toString = env->GetMethodID(env->GetObjectClass(thrown), "toString", "()Ljava/lang/String;");
    auto* text = static_cast<jstring>(env->CallObjectMethod(thrown, toString));
    if (!env->ExceptionCheck()) return java::toString(env, text);
    env->ExceptionClear();
    return "an exception";
}

}  // namespace

JavaClass::Call::Call(const JavaClass& owner, Kind kind, const char* name, const char* signature)
    : mMethod{owner.mName, name, signature}, mEnv(java::env()) {
    if (!mEnv) return;

    mClass = java::findClass(mEnv, owner.mName);
    if (mClass) {
        mId = kind == Kind::Static ? mEnv->GetStaticMethodID(mClass, name, signature)
                                   : mEnv->GetMethodID(mClass, name, signature);
    }
    if (!mId) {
        // A failed lookup leaves an exception pending, which must go before the handler can use
        // JNI.
        mEnv->ExceptionClear();
        if (owner.mOnMiss) owner.mOnMiss(mMethod);
    } else if (mEnv->PushLocalFrame(LOCAL_REFERENCES) != JNI_OK) {
        mEnv->ExceptionClear();
        // No frame was opened, so the destructor must not pop one.
        mId = nullptr;
    }
}

JavaClass::Call::~Call() {
    if (mId) mEnv->PopLocalFrame(nullptr);
}

bool JavaClass::Call::clearException() const {
    if (!mEnv->ExceptionCheck()) return false;
    jthrowable thrown = mEnv->ExceptionOccurred();
    // Cleared before `describe`, since JNI forbids calling `toString` while an exception is
    // pending.
    mEnv->ExceptionClear();
    log::error(std::string(mMethod.className) + "." + mMethod.name + " threw " + describe(mEnv, thrown));
    return true;
}

}  // namespace stage
