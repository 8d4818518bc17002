#include "qpx/jni/References.h"

#include "qpx/jni/JNIContext.h"

namespace QPX {

void LocalRefDeleter::operator()(jobject object) const { JNIContext::deleteLocalRef(object); }

void GlobalRefDeleter::operator()(jobject object) const { JNIContext::deleteGlobalRef(object); }

LocalRef makeLocalRef(JavaObject object) { return LocalRef(JNIContext::newLocalRef(object.get())); }

GlobalRef makeGlobalRef(JavaObject object) {
    return GlobalRef(JNIContext::localToGlobalRef(JNIContext::newLocalRef(object.get())));
}

LocalFrame::LocalFrame() { JNIContext::pushLocalFrame(0); }

LocalFrame::~LocalFrame() {
    if (mOpen) JNIContext::popLocalFrame(nullptr);
}

jobject LocalFrame::close(jobject result) {
    mOpen = false;
    return JNIContext::popLocalFrame(result);
}

}  // namespace QPX
