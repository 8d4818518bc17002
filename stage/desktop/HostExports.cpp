// What the Java host calls to set the library up and to drive it: com.mervo.host.Stage.

#include <jni.h>

#include "stage/core/Log.h"
#include "stage/core/Settings.h"
#include "stage/files/Files.h"
#include "stage/http/HttpClient.h"
#include "stage/java/JavaClass.h"
#include "stage/java/Jvm.h"

using namespace stage;

namespace {

std::string textAt(JNIEnv* env, jobjectArray texts, jsize index) {
    const auto element = static_cast<jstring>(env->GetObjectArrayElement(texts, index));
    std::string text = java::toString(env, element);
    env->DeleteLocalRef(element);
    return text;
}

}  // namespace

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    java::setVm(vm);
    return JNI_VERSION_1_6;
}

JNIEXPORT void JNICALL Java_com_mervo_host_Stage_configure(JNIEnv* env, jclass, jobjectArray keys, jobjectArray values,
                                                           jstring resourceFolder, jstring writableFolder,
                                                           jstring logFile) {
    Settings::Values settings;
    for (jsize i = 0; i < env->GetArrayLength(keys); ++i) {
        settings[textAt(env, keys, i)] = textAt(env, values, i);
    }
    Settings::assign(std::move(settings));
    files::setResourceRoot(java::toString(env, resourceFolder));
    files::setWritablePath(java::toString(env, writableFolder));
    log::setFile(java::toString(env, logFile));
    HttpClient::instance().setOnlineCheck([] { return JavaClass("com.mervo.host.Host").callStatic<bool>("isOnline"); });
}

}  // extern "C"
