#pragma once

#include <type_traits>

#include "stage/java/JavaTypes.h"

namespace stage {

/// Names a Java method.
struct JavaMethod {
    const char* className;
    const char* name;
    const char* signature;
};

/// Calls the methods of one Java class, from any thread. The signature follows from the C++ types: `bool`, `int`,
/// 64-bit integers, `double` and text.
///
///     const auto value = mClass.callStatic<std::string>("getString", key, "", false);
///
/// A call gives `Result()` when there is no virtual machine, when the method is missing (the miss handler hears of
/// that) or when it throws (that is logged). It leaves behind no reference and no pending exception.
class JavaClass {
public:
    using MissHandler = void (*)(const JavaMethod& missing);

    /// `name` is a literal, with dots or slashes. Without a handler, a missing method is skipped silently.
    constexpr explicit JavaClass(const char* name, MissHandler onMiss = nullptr) : mName(name), mOnMiss(onMiss) {}

    template <typename Result = void, typename... Args>
    Result callStatic(const char* method, const Args&... args) const {
        const Call pending(*this, Call::Kind::Static, method, java::SIGNATURE<Result, Args...>.data());
        return pending.run<Result>(java::Type<Result>::CALL_STATIC, pending.javaClass(), args...);
    }

    /// `instance` must be an object of this class.
    template <typename Result = void, typename... Args>
    Result call(jobject instance, const char* method, const Args&... args) const {
        const Call pending(*this, Call::Kind::Instance, method, java::SIGNATURE<Result, Args...>.data());
        return pending.run<Result>(java::Type<Result>::CALL, instance, args...);
    }

private:
    /// One call: finds the method, and holds a local frame that frees the references made on the way.
    class Call {
    public:
        enum class Kind { Static, Instance };

        Call(const JavaClass& owner, Kind kind, const char* name, const char* signature);
        ~Call();
        Call(const Call&) = delete;
        Call& operator=(const Call&) = delete;

        jclass javaClass() const { return mClass; }

        template <typename Result, typename Invoke, typename Target, typename... Args>
        Result run(Invoke invoke, Target target, const Args&... args) const {
            if (!mId || !target) return Result();
            const std::array<jvalue, sizeof...(Args)> values{java::Type<Args>::toJava(mEnv, args)...};
            if constexpr (std::is_void_v<Result>) {
                (mEnv->*invoke)(target, mId, values.data());
                clearException();
            } else {
                const auto result = (mEnv->*invoke)(target, mId, values.data());
                return clearException() ? Result() : java::Type<Result>::fromJava(mEnv, result);
            }
        }

    private:
        /// Logs and clears what the method threw; false when it threw nothing.
        bool clearException() const;

        JavaMethod mMethod;
        JNIEnv* mEnv;
        jclass mClass = nullptr;
        jmethodID mId = nullptr;  ///< Null when the call cannot be made.
    };

    const char* mName;
    MissHandler mOnMiss;
};

}  // namespace stage
