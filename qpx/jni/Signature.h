#pragma once

#include <cstddef>
#include <string_view>

namespace QPX {

/// A string literal as a template argument.
template <std::size_t Size>
struct Literal {
    constexpr Literal(const char (&literal)[Size]) {
        for (std::size_t i = 0; i < Size; ++i) text[i] = literal[i];
    }

    char text[Size]{};
};

/// Reads JNI signatures at compile time. A type is its JNI code, with 'L' for every reference type.
namespace signature {

/// Results of type String get a code of their own, since they are converted.
inline constexpr char kString = 'T';

// Plain loops, because with sanitizers on, the searches of string_view are no constant expressions here.
constexpr std::string_view after(char mark, std::string_view text) {
    while (text.front() != mark) text.remove_prefix(1);
    return text.substr(1);
}

constexpr std::string_view withoutFirstType(std::string_view types) {
    while (types.front() == '[') types.remove_prefix(1);
    return types.front() == 'L' ? after(';', types) : types.substr(1);
}

constexpr char firstType(std::string_view types) { return types.front() == '[' ? 'L' : types.front(); }

constexpr std::size_t parameterCount(std::string_view method) {
    std::size_t count = 0;
    for (auto types = method.substr(1); types.front() != ')'; types = withoutFirstType(types)) ++count;
    return count;
}

constexpr char parameterType(std::string_view method, std::size_t index) {
    auto types = method.substr(1);
    for (; index > 0; --index) types = withoutFirstType(types);
    return firstType(types);
}

constexpr char resultType(std::string_view method) {
    const auto result = after(')', method);
    return result == "Ljava/lang/String;" ? kString : firstType(result);
}

}  // namespace signature
}  // namespace QPX
