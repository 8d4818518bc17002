/*
 * Counts JNI references by walking the heap's roots through JVMTI. `countJniReferences` tags its
 * own thread's object, so that `countRoot` can tell this thread's local references from those of
 * others by their thread tag; global ones count whatever the thread.
 */
#include "support/JniReferences.h"

#include <jvmti.h>

#include <stdexcept>

#include "support/Java.h"

namespace support {
namespace {

constexpr jlong CALLING_THREAD = 1;

jvmtiEnv* openToolInterface() {
    JavaVM* vm = nullptr;
    jniEnv()->GetJavaVM(&vm);
    jvmtiEnv* tools = nullptr;
    jvmtiCapabilities capabilities{};
    // Both tagging objects and following references need this capability.
    capabilities.can_tag_objects = 1;
    if (vm->GetEnv(reinterpret_cast<void**>(&tools), JVMTI_VERSION_1_2) != JNI_OK ||
        tools->AddCapabilities(&capabilities) != JVMTI_ERROR_NONE) {
        throw std::runtime_error("The virtual machine does not let its heap be walked");
    }
    return tools;
}

jint JNICALL countRoot(jvmtiHeapReferenceKind kind, const jvmtiHeapReferenceInfo* info, jlong, jlong, jlong, jlong*,
                       jlong*, jint, void* count) {
    const bool ownLocal = kind == JVMTI_HEAP_REFERENCE_JNI_LOCAL && info->jni_local.thread_tag == CALLING_THREAD;
    if (ownLocal || kind == JVMTI_HEAP_REFERENCE_JNI_GLOBAL) ++*static_cast<long*>(count);
    return 0;  // Go no further than the roots.
}

}  // namespace

long countJniReferences() {
    static jvmtiEnv* const tools = openToolInterface();
    jvmtiHeapCallbacks callbacks{};
    callbacks.heap_reference_callback = countRoot;

    jthread thread = nullptr;
    tools->GetCurrentThread(&thread);
    tools->SetTag(thread, CALLING_THREAD);
    long count = -1;  // `thread` is one of them.
    tools->FollowReferences(0, nullptr, nullptr, &callbacks, &count);
    // A tag left behind would make a later count from another thread take in this thread's locals
    // as well.
    tools->SetTag(thread, 0);
    jniEnv()->DeleteLocalRef(thread);
    return count;
}

}  // namespace support
