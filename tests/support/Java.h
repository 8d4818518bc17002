#pragma once

#include <jni.h>
#include <json/json.h>

#include <string>
#include <vector>

/// The test process's Java virtual machine. It starts on first use, with the host, the server and `support/java` on its
/// class path, and checks every JNI call; a test during which it warns fails.
namespace support {

/// This thread's environment.
JNIEnv* jniEnv();

/// Calls with a list of arguments; see `java`.
Json::Value callJava(const std::string& method, const Json::Value& arguments);

/// Calls any static method, chosen by name and number of parameters. Arguments and result travel as JSON, so lists,
/// maps, records and enum names all work. A class without a package is looked for in `com.mervo.testing`.
/// What Java throws is thrown here.
///
///     EXPECT_TRUE(java("com.mervo.host.Host.isOnline").asBool());
template <typename... Args>
Json::Value java(const std::string& method, const Args&... args) {
    Json::Value arguments(Json::arrayValue);
    (arguments.append(Json::Value(args)), ...);
    return callJava(method, arguments);
}

/// What the virtual machine has warned of since the last call.
std::vector<std::string> takeJniWarnings();

}  // namespace support
