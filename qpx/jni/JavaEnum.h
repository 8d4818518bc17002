#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "qpx/jni/JNIContext.h"
#include "qpx/jni/JavaMember.h"
#include "qpx/jni/NeverDestroyed.h"
#include "qpx/jni/References.h"

namespace QPX {

/// Pairs the values of a native enumeration with the constants of a Java one. Define it as a static.
template <typename Enum>
class JavaEnum {
public:
    struct Constant {
        Enum value;
        const char* name;
    };

    JavaEnum(const char* className, std::initializer_list<Constant> constants)
        : mClassName(className), mConstants(constants) {
        for (const Constant& constant : constants) {
            JavaMember::declare({JavaMember::Kind::EnumConstant, className, constant.name, ""});
        }
    }

    /// Null for a value outside the table.
    LocalRef toJava(Enum value) const {
        for (const Constant& constant : *mConstants) {
            if (constant.value != value) continue;
            LocalFrame frame;
            return LocalRef(frame.close(JNIContext::toJEnum(JNIContext::getClassRef(mClassName), constant.name)));
        }
        return nullptr;
    }

    /// The value 0 for null or for a name outside the table.
    Enum fromJava(JavaObject object) const {
        const LocalFrame frame;
        const std::string name = JNIContext::getUTFString(JNIContext::toCXXEnumString(object.get()));
        for (const Constant& constant : *mConstants) {
            if (name == constant.name) return constant.value;
        }
        return Enum{};
    }

private:
    const char* mClassName;
    NeverDestroyed<std::vector<Constant>> mConstants;
};

}  // namespace QPX
