/*
 * Runs a Java virtual machine inside the test process and carries calls to it as JSON. The first
 * `jniEnv` starts the machine with a print hook that keeps JNI warnings in one list under a mutex,
 * and ties Java's `TestClock` to the stage's clock. `callJava` goes through `jniEnv`, so the
 * machine is there by the time it is needed. A Google Test listener empties the list at each
 * test's end and turns what it finds into failures.
 */
#include "support/Java.h"

#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <stdexcept>
#include <utility>

#include "stage/core/Clock.h"
#include "stage/java/JavaClass.h"
#include "stage/java/Jvm.h"
#include "support/Folders.h"
#include "support/Json.h"

namespace support {
namespace {

/// Benchmarks run without sanitizers, and without the JVM's checks.
constexpr bool IS_CHECKED_BUILD = __has_feature(address_sanitizer);

std::mutex gWarningsMutex;
std::vector<std::string> gWarnings;

// Stands in for the machine's own `vfprintf`, so it has to print as well as keep. Java's threads
// can call it too, hence the lock. A message over 4095 characters is cut, yet the length returned
// is that of the whole, as with `vfprintf`.
jint JNICALL printAndKeepWarnings(FILE*, const char* format, va_list arguments) {
    char text[4096];
    const int length = std::vsnprintf(text, sizeof text, format, arguments);
    std::fputs(text, stderr);
    const std::string_view line = text;
    if (line.find("WARNING") != line.npos || line.starts_with("Warning: Calling other JNI")) {
        const std::scoped_lock lock(gWarningsMutex);
        gWarnings.emplace_back(line);
    }
    return length;
}

jlong JNICALL wallMillis(JNIEnv*, jclass) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(stage::clock::wallTime()).count();
}

std::vector<std::string> vmOptions() {
    std::string classPath = "-Djava.class.path=" LEXIROAM_JAVA_LIBRARIES;
    for (const char* jar : {"server.jar", "host.jar", "test-support.jar"}) {
        classPath += ":" + (buildFolder() / "lib" / jar).string();
    }
    // -Xrs leaves Ctrl-C and CTest's time-out to end the process.
    std::vector<std::string> options{classPath, "-Xrs", "-XX:+UseSerialGC", "-XX:-UsePerfData", "-Xmx512m"};
    // As under an ASCII locale, so that any reliance on the default charset spoils a text.
    options.emplace_back("-Dfile.encoding=US-ASCII");
    if (IS_CHECKED_BUILD) options.insert(options.end(), {"-Xcheck:jni", "-XX:TieredStopAtLevel=1"});
    return options;
}

JavaVM* createVm() {
    std::vector<std::string> texts = vmOptions();
    char printHook[] = "vfprintf";
    // The options hold bare pointers into `printHook` and `texts`, so both must stay as they are
    // until the machine is created.
    std::vector<JavaVMOption> options{{printHook, reinterpret_cast<void*>(&printAndKeepWarnings)}};
    for (std::string& text : texts) options.push_back({text.data(), nullptr});

    // With JNI_FALSE, an option that the machine does not know stops it from starting, rather than
    // being passed over.
    JavaVMInitArgs arguments{JNI_VERSION_10, static_cast<jint>(options.size()), options.data(), JNI_FALSE};
    JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;
    if (JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &arguments) != JNI_OK) {
        throw std::runtime_error("The Java virtual machine does not start");
    }

    char name[] = "wallMillis";
    char signature[] = "()J";
    const JNINativeMethod method{name, signature, reinterpret_cast<void*>(&wallMillis)};
    env->RegisterNatives(stage::java::findClass(env, "com.mervo.testing.TestClock"), &method, 1);
    return vm;
}

class FailOnJniWarning : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override {
        for (const std::string& warning : takeJniWarnings()) ADD_FAILURE() << warning;
    }
};

// Runs before `main`. Google Test owns the listener, and tells the last one added of a test's end
// first, so the result that it prints already counts these failures.
const bool isGoogleTestPrepared = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new FailOnJniWarning);
    return true;
}();

}  // namespace

JNIEnv* jniEnv() {
    static JavaVM* const vm = [] {
        // A forked copy of a process with a virtual machine has none of its threads.
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        return createVm();
    }();
    if (!stage::java::vm()) stage::java::setVm(vm);
    return stage::java::env();
}

Json::Value callJava(const std::string& method, const Json::Value& arguments) {
    // Called for its effect: `JavaClass` needs the machine to be there.
    jniEnv();
    const stage::JavaClass calls("com.mervo.testing.Calls");
    const Json::Value answer = parseJson(calls.callStatic<std::string>("call", method, jsonText(arguments)));
    if (answer.isMember("error")) throw std::runtime_error(method + ": " + answer["error"].asString());
    return answer["result"];
}

std::vector<std::string> takeJniWarnings() {
    const std::scoped_lock lock(gWarningsMutex);
    return std::exchange(gWarnings, {});
}

}  // namespace support
