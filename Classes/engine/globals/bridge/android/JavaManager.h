#pragma once

#include "stage/java/JavaClass.h"

namespace engine {

/// One of the application's Java manager classes. A method that it lacks is a packaging error, and fatal.
class JavaManager : public stage::JavaClass {
public:
    constexpr explicit JavaManager(const char* className) : JavaClass(className, &failMissing) {}

private:
    static void failMissing(const stage::JavaMethod& method);
};

}  // namespace engine
