#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>

#include "qpx/jni/JNIContext.h"
#include "qpx/jni/JavaMember.h"
#include "qpx/jni/References.h"
#include "qpx/jni/Signature.h"

namespace QPX {
namespace detail {

/// Converts `value` to exactly the JNI type that the signature asks for.
template <char Type, typename T>
auto toArgument(const T& value) {
    if constexpr (Type == 'L') {
        if constexpr (std::is_convertible_v<const T&, JavaObject>)
            return JavaObject(value).get();
        else
            return jobject{JNIContext::toJString(value)};
    } else if constexpr (Type == 'J' && std::is_pointer_v<T>) {
        return static_cast<jlong>(reinterpret_cast<std::intptr_t>(value));
    } else if constexpr (Type == 'J') {
        return static_cast<jlong>(value);
    } else if constexpr (Type == 'D' || Type == 'F') {
        return static_cast<jdouble>(value);
    } else {
        return static_cast<jint>(value);  // Variadic calls pass every narrower type as an int.
    }
}

/// Runs `call` with the converted arguments inside a frame, and converts what it answers.
template <Literal Signature, char Result, typename Call, std::size_t... Index, typename... Args>
auto callInFrame(Call call, std::index_sequence<Index...>, const Args&... args) {
    static_assert(sizeof...(Args) == signature::parameterCount(Signature.text), "wrong number of arguments");
    LocalFrame frame;
    const auto result = call(toArgument<signature::parameterType(Signature.text, Index)>(args)...);
    if constexpr (Result == 'L')
        return LocalRef(frame.close(result));
    else if constexpr (Result == signature::kString)
        return JNIContext::getUTFString(result);
    else if constexpr (Result == 'Z')
        return result != JNI_FALSE;
    else if constexpr (Result == 'J')
        return static_cast<long long>(result);
    else
        return result;
}

}  // namespace detail

/// A Java class, whose methods are called in one line:
///
///     using JavaClient = JavaClass<"com/mervo/core/net/jni/Client">;
///     std::string url = JavaClient::call<"getBaseUrl", "()Ljava/lang/String;">(client);
///
/// The signature checks the arguments and decides the result at compile time. Texts become Strings, and
/// a pointer may stand for a long. Results are `bool`, `int`, `long long`, `double`, `std::string` or a
/// `LocalRef`, all zero on failure; a void method answers whether it ran to its end.
template <Literal ClassName>
class JavaClass {
public:
    static const char* name() { return declared<Kind::Class, "", "">.className; }

    static LocalRef load() { return LocalRef(JNIContext::getClassRef(name())); }

    template <Literal Signature = "()V", typename... Args>
    static LocalRef create(const Args&... args) {
        const auto construct = [](auto... values) {
            const JavaMember& member = declared<Kind::Method, "<init>", Signature>;
            const jclass type = JNIContext::getClassRef(member.className);
            const jmethodID constructor = JNIContext::getMethodID(type, member.name, member.signature);
            return JNIContext::createNewObject(type, constructor, values...);
        };
        return detail::callInFrame<Signature, 'L'>(construct, std::index_sequence_for<Args...>{}, args...);
    }

    template <Literal Name, Literal Signature, typename... Args>
    static auto call(JavaObject object, const Args&... args) {
        const auto method = [object](auto... values) {
            return invoke<signature::resultType(Signature.text)>(declared<Kind::Method, Name, Signature>, object.get(),
                                                                 values...);
        };
        return detail::callInFrame<Signature, signature::resultType(Signature.text)>(
            method, std::index_sequence_for<Args...>{}, args...);
    }

    template <Literal Name, Literal Signature, typename... Args>
    static auto callStatic(const Args&... args) {
        const auto method = [](auto... values) {
            return invokeStatic<signature::resultType(Signature.text)>(declared<Kind::StaticMethod, Name, Signature>,
                                                                       values...);
        };
        return detail::callInFrame<Signature, signature::resultType(Signature.text)>(
            method, std::index_sequence_for<Args...>{}, args...);
    }

    template <Literal Name, Literal Signature>
    static LocalRef staticObject() {
        const JavaMember& field = declared<Kind::StaticField, Name, Signature>;
        return LocalRef(JNIContext::getStaticObjectRef(true, field.className, field.name, field.signature));
    }

    template <Literal Name>
    static int staticInt() {
        const JavaMember& field = declared<Kind::StaticField, Name, "I">;
        return JNIContext::readStaticIntField(field.className, field.name, field.signature);
    }

private:
    using Kind = JavaMember::Kind;

    template <Kind MemberKind, Literal Name, Literal Signature>
    static inline const JavaMember declared = JavaMember::declare({MemberKind, ClassName.text, Name.text,
                                                                   Signature.text});

    template <char Result, typename... Values>
    static auto invoke(const JavaMember& method, jobject object, Values... values) {
        const auto with = [&](auto family) {
            return family(object, method.className, method.name, method.signature, values...);
        };
        if constexpr (Result == 'V')
            return JNIContext::sharedInstance() && object && !with(JNIContext::invokeVoidMethod);
        else if constexpr (Result == 'Z')
            return with(JNIContext::invokeBooleanMethod);
        else if constexpr (Result == 'I')
            return with(JNIContext::invokeIntMethod);
        else if constexpr (Result == 'J')
            return with(JNIContext::invokeLongMethod);
        else if constexpr (Result == 'D')
            return with(JNIContext::invokeDoubleMethod);
        else if constexpr (Result == 'L' || Result == signature::kString)
            return with(JNIContext::invokeObjectMethod);
    }

    template <char Result, typename... Values>
    static auto invokeStatic(const JavaMember& method, Values... values) {
        const auto with = [&](auto family) {
            return family(method.className, method.name, method.signature, values...);
        };
        if constexpr (Result == 'V')
            return JNIContext::sharedInstance() && !with(JNIContext::invokeStaticVoidMethod);
        else if constexpr (Result == 'Z')
            return with(JNIContext::invokeStaticBooleanMethod);
        else if constexpr (Result == 'I')
            return with(JNIContext::invokeStaticIntMethod);
        else if constexpr (Result == 'J')
            return with(JNIContext::invokeStaticLongMethod);
        else if constexpr (Result == 'D')
            return with(JNIContext::invokeStaticDoubleMethod);
        else if constexpr (Result == 'L' || Result == signature::kString)
            return with(JNIContext::invokeStaticObjectMethod);
    }
};

}  // namespace QPX
