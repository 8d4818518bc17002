// What the Java host calls to set the library up and to drive it. com.mervo.host.Stage describes each export.

#include <jni.h>

#include <clocale>

#include "stage/audio/AudioDevice.h"
#include "stage/audio/AudioPlayer.h"
#include "stage/core/Log.h"
#include "stage/core/Settings.h"
#include "stage/desktop/Window.h"
#include "stage/files/Files.h"
#include "stage/graphics/Image.h"
#include "stage/http/HttpClient.h"
#include "stage/java/JavaClass.h"
#include "stage/java/Jvm.h"
#include "stage/scene/Application.h"
#include "stage/scene/Director.h"

/// Defined by the game that is linked with this layer.
stage::Application* createApplication();

using namespace stage;

namespace {

constexpr JavaClass APPLICATION("com.mervo.brevark.BrevarkApplication");

/// Owned, but not by a smart pointer: a process that exits with the game running must not close it from another thread.
Window* window = nullptr;

std::string textAt(JNIEnv* env, jobjectArray texts, jsize index) {
    const auto element = static_cast<jstring>(env->GetObjectArrayElement(texts, index));
    std::string text = java::toString(env, element);
    env->DeleteLocalRef(element);
    return text;
}

Size toSize(jint width, jint height) { return {static_cast<float>(width), static_cast<float>(height)}; }

Window::Events eventsForJava() {
    return {
        .onCloseRequested = [] { APPLICATION.callStatic("onCloseRequested"); },
        .onFocusChanged = [](bool focused) { APPLICATION.callStatic("onFocusChanged", focused); },
        .onMinimizedChanged = [](bool minimized) { APPLICATION.callStatic("onMinimizedChanged", minimized); },
        .onTurnRequested = [](int quarterTurns) { APPLICATION.callStatic("onTurnRequested", quarterTurns); },
    };
}

}  // namespace

#define STAGE_EXPORT(Result, name) extern "C" JNIEXPORT Result JNICALL Java_com_mervo_host_Stage_##name

STAGE_EXPORT(void, configure)
(JNIEnv* env, jclass, jobjectArray keys, jobjectArray values, jstring resourceFolder, jstring writableFolder,
 jstring logFile) {
    JavaVM* vm = nullptr;
    env->GetJavaVM(&vm);
    java::setVm(vm);

    // The JVM has given the process the user's locale, in which "0.5" may not be a number, nor "Jun" a month.
    std::setlocale(LC_NUMERIC, "C");
    std::setlocale(LC_TIME, "C");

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

STAGE_EXPORT(void, release)(JNIEnv*, jclass) {
    log::setFile("");
    java::setVm(nullptr);
}

STAGE_EXPORT(jboolean, openWindow)(JNIEnv* env, jclass, jstring title, jint width, jint height, jboolean headless) {
    window = Window::open({java::toString(env, title), toSize(width, height), headless == JNI_TRUE}).release();
    if (!window) return false;

    window->setEvents(eventsForJava());
    if (headless) AudioPlayer::instance().setDevice(nullptr);
    return true;
}

STAGE_EXPORT(void, closeWindow)(JNIEnv*, jclass) { delete std::exchange(window, nullptr); }

STAGE_EXPORT(void, pollEvents)(JNIEnv*, jclass) { window->pollEvents(); }

STAGE_EXPORT(void, setQuarterTurns)(JNIEnv*, jclass, jint quarterTurns) { window->setQuarterTurns(quarterTurns); }

STAGE_EXPORT(void, setKeepScreenOn)(JNIEnv*, jclass, jboolean keepOn) { window->setKeepScreenOn(keepOn); }

STAGE_EXPORT(jboolean, surfaceCreated)(JNIEnv*, jclass, jint width, jint height) {
    return lifecycle::surfaceCreated(View("Desktop", toSize(width, height)), createApplication);
}

STAGE_EXPORT(void, start)(JNIEnv*, jclass) { lifecycle::start(); }

STAGE_EXPORT(void, resume)(JNIEnv*, jclass) { lifecycle::resume(); }

STAGE_EXPORT(void, pause)(JNIEnv*, jclass) { lifecycle::pause(); }

STAGE_EXPORT(void, stop)(JNIEnv*, jclass) { lifecycle::stop(); }

STAGE_EXPORT(void, destroyGame)(JNIEnv*, jclass) {
    HttpClient::instance().cancelAll();
    delete Application::getInstance();

    // Managers let go of textures as they end, and those must go before the window's context does.
    Director::getInstance().shutDown();
    AudioPlayer::instance().setDevice(nullptr);
}

STAGE_EXPORT(void, runFrame)(JNIEnv*, jclass) {
    if (Director::getInstance().runFrame()) window->present();
}

STAGE_EXPORT(void, runPostedFunctions)(JNIEnv*, jclass) {
    Director::getInstance().getScheduler().runPosted();
    RefCounted::releaseFrameReferences();
}

STAGE_EXPORT(jdouble, frameInterval)(JNIEnv*, jclass) { return Director::getInstance().getAnimationInterval(); }

STAGE_EXPORT(jboolean, saveScreenshot)(JNIEnv* env, jclass, jstring file) {
    return Director::getInstance().capture().savePng(java::toString(env, file));
}
