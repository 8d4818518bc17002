#pragma once

#include <string>
#include <typeinfo>

namespace engine {

/// The compiler's name for a class, as logs and analytics report it.
inline std::string runTimeTypeName(const std::type_info& type) {
    const char* name = type.name();
    return *name == '*' ? name + 1 : name;
}

}  // namespace engine
