#pragma once

#include <jni.h>

#include <string>
#include <string_view>

/// The process's Java virtual machine. Everything here may be called from any thread.
namespace stage::java {

/// Set when the library is loaded, and to null when Java must not be called any more.
void setVm(JavaVM* vm);
JavaVM* vm();

/// This thread's environment, or null without a virtual machine. A thread that Java does not know yet is attached as a
/// daemon, and detached again when it ends.
JNIEnv* env();

/// The class of that dotted or slashed name, or null. The reference is global and must not be deleted.
jclass findClass(JNIEnv* env, std::string_view name);

/// Text crosses as true UTF-8, which JNI's own "UTF" functions do not speak. A null string gives the empty text.
std::string toString(JNIEnv* env, jstring text);

/// A new local reference, such as an export returns to Java.
jstring newString(JNIEnv* env, std::string_view text);

}  // namespace stage::java
