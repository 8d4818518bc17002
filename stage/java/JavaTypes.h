/*
 * Maps C++ types to JNI at compile time: each `Type` gives a signature piece, the `JNIEnv` members
 * that make the call, and the conversions where there is a value to convert. `JavaClass` passes
 * the joined `SIGNATURE` to the method lookup, then converts the arguments with `toJava`, calls
 * through `CALL` or `CALL_STATIC`, and converts the result with `fromJava`. A type without a
 * specialization does not compile.
 */
#pragma once

#include <algorithm>
#include <array>
#include <concepts>
#include <string>
#include <string_view>

#include "stage/java/Jvm.h"

namespace stage::java {

/// How values of a C++ type cross into Java and back. Unsigned integers have no Java twin: convert them first.
template <typename T>
struct Type;

template <>
struct Type<void> {
    static constexpr std::string_view SIGNATURE = "V";
    static constexpr auto CALL_STATIC = &JNIEnv::CallStaticVoidMethodA;
    static constexpr auto CALL = &JNIEnv::CallVoidMethodA;
};

// `Field` picks the `jvalue` member that matches the signature letter. The call members are the
// variants ending in A, which take their arguments as one `jvalue` array, whatever their number.
template <typename T, auto Field, auto CallStatic, auto Call>
struct Primitive {
    static constexpr auto CALL_STATIC = CallStatic;
    static constexpr auto CALL = Call;

    static jvalue toJava(JNIEnv*, T value) {
        jvalue argument{};
        argument.*Field = value;
        return argument;
    }
    static T fromJava(JNIEnv*, T value) { return value; }
};

template <>
struct Type<bool> : Primitive<bool, &jvalue::z, &JNIEnv::CallStaticBooleanMethodA, &JNIEnv::CallBooleanMethodA> {
    static constexpr std::string_view SIGNATURE = "Z";
};

template <>
struct Type<int> : Primitive<int, &jvalue::i, &JNIEnv::CallStaticIntMethodA, &JNIEnv::CallIntMethodA> {
    static constexpr std::string_view SIGNATURE = "I";
};

// Matches by size, since `long` and `long long` are distinct types even where both have 64 bits.
template <std::signed_integral T>
requires(sizeof(T) == sizeof(jlong)) struct Type<T>
    : Primitive<T, &jvalue::j, &JNIEnv::CallStaticLongMethodA, &JNIEnv::CallLongMethodA> {
    static constexpr std::string_view SIGNATURE = "J";
};

template <>
struct Type<double> : Primitive<double, &jvalue::d, &JNIEnv::CallStaticDoubleMethodA, &JNIEnv::CallDoubleMethodA> {
    static constexpr std::string_view SIGNATURE = "D";
};

// Also takes string literals, whose deduced type is a char array. `toJava` makes a new local
// reference, which the caller's frame frees.
template <std::convertible_to<std::string_view> T>
struct Type<T> {
    static constexpr std::string_view SIGNATURE = "Ljava/lang/String;";
    static constexpr auto CALL_STATIC = &JNIEnv::CallStaticObjectMethodA;
    static constexpr auto CALL = &JNIEnv::CallObjectMethodA;

    static jvalue toJava(JNIEnv* env, std::string_view text) { return {.l = newString(env, text)}; }
    static std::string fromJava(JNIEnv* env, jobject text) { return toString(env, static_cast<jstring>(text)); }
};

/// The JNI signature of a method, such as "(Ljava/lang/String;Z)J", with its closing zero.
template <typename Result, typename... Args>
inline constexpr auto SIGNATURE = [] {
    constexpr std::size_t length = (Type<Args>::SIGNATURE.size() + ... + Type<Result>::SIGNATURE.size());
    // `sizeof("()")` is 3: the two parentheses and the closing zero. For "(Ljava/lang/String;Z)J"
    // the pieces add 18 + 1 + 1, so the array holds 23 chars, and the last stays zero because the
    // copies fill only 22.
    std::array<char, length + sizeof("()")> text{};
    auto end = text.begin();
    for (const std::string_view piece :
         {std::string_view("("), Type<Args>::SIGNATURE..., std::string_view(")"), Type<Result>::SIGNATURE}) {
        end = std::copy(piece.begin(), piece.end(), end);
    }
    return text;
}();

}  // namespace stage::java
