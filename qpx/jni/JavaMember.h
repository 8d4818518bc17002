#pragma once

#include <vector>

namespace QPX {

/// Something in Java that native code refers to by name.
///
/// A misspelt name fails silently at run time, so `JavaClass` and `JavaEnum` list every name they are
/// used with when the library loads, and a test resolves the whole list.
struct JavaMember {
    enum class Kind { Class, Method, StaticMethod, StaticField, EnumConstant };

    Kind kind;
    const char* className;
    const char* name;
    const char* signature;

    /// Adds `member` to `all` and hands it back.
    static JavaMember declare(const JavaMember& member);
    static const std::vector<JavaMember>& all();
};

}  // namespace QPX
