/*
 * Gives native code its Java environment, global class references and text in both directions.
 * `env()` attaches a thread on first need, and a thread-local object undoes that when the thread
 * ends. The machine pointer is atomic and the class map has a mutex, because threads share both.
 */
#include "stage/java/Jvm.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>

#include "stage/core/Utf8.h"

namespace stage::java {
namespace {

constexpr jint JNI_VERSION = JNI_VERSION_1_6;

std::atomic<JavaVM*> gVm = nullptr;

/// Detaches, at its end, a thread that we attached.
struct Attachment {
    ~Attachment() {
        // Asks again for the machine, so a thread that ends after `setVm(nullptr)` makes no call
        // into Java.
        if (JavaVM* machine = vm()) machine->DetachCurrentThread();
    }
};

struct KnownClasses {
    std::mutex mutex;
    std::map<std::string, jclass, std::less<>> byName;
};

KnownClasses& knownClasses() {
    // Never destroyed: a last log line may call Java while the process exits.
    static auto* const instance = new KnownClasses;
    return *instance;
}

jclass loadClass(JNIEnv* env, std::string name) {
    std::ranges::replace(name, '.', '/');
    jclass local = env->FindClass(name.c_str());
    if (!local) {
        // A failed lookup leaves an exception pending, and most JNI calls are not allowed until it
        // is cleared.
        env->ExceptionClear();
        return nullptr;
    }
    // A local reference is valid on one thread and for a limited time; the map needs one that
    // outlives both.
    auto* global = static_cast<jclass>(env->NewGlobalRef(local));
    env->DeleteLocalRef(local);
    return global;
}

}  // namespace

void setVm(JavaVM* vm) { gVm = vm; }

JavaVM* vm() { return gVm; }

JNIEnv* env() {
    JavaVM* machine = vm();
    if (!machine) return nullptr;

    void* environment = nullptr;
    if (machine->GetEnv(&environment, JNI_VERSION) == JNI_EDETACHED) {
        if (machine->AttachCurrentThreadAsDaemon(&environment, nullptr) != JNI_OK) return nullptr;
        // Constructed only on threads attached here, so a thread that Java itself started is not
        // detached by us.
        thread_local const Attachment attachment;
    }
    return static_cast<JNIEnv*>(environment);
}

jclass findClass(JNIEnv* env, std::string_view name) {
    KnownClasses& known = knownClasses();
    std::unique_lock lock(known.mutex);
    if (const auto found = known.byName.find(name); found != known.byName.end()) return found->second;

    // Loading runs the class's static initializer, which may call back into the library.
    lock.unlock();
    jclass loaded = loadClass(env, std::string(name));
    if (!loaded) return nullptr;

    lock.lock();
    const auto [entry, isNew] = known.byName.emplace(name, loaded);
    // Two threads may both miss and load the same class. The second finds the first one's entry,
    // drops its own reference and returns the stored one.
    if (!isNew) env->DeleteGlobalRef(loaded);
    return entry->second;
}

std::string toString(JNIEnv* env, jstring text) {
    if (!text) return {};
    const jsize length = env->GetStringLength(text);
    std::u16string units(static_cast<std::size_t>(length), u'\0');
    env->GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(units.data()));
    return utf8::fromUtf16(units);
}

jstring newString(JNIEnv* env, std::string_view text) {
    const std::u16string units = utf8::toUtf16(text);
    return env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
}

}  // namespace stage::java
