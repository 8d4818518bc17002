/*
 * Reads a currency's code and its two names from the Java object behind it, asking Java each time.
 * Each descriptor says that the getter takes nothing and returns a String.
 */
#include "qpx/economy/EconomyCurrency.h"

#include "qpx/jni/JavaClass.h"

namespace QPX {
namespace {

using Java = JavaClass<"com/mervo/sdk/economy/model/Currency">;

}  // namespace

std::string EconomyCurrency::getCode() const { return Java::call<"getCode", "()Ljava/lang/String;">(javaPeer()); }

std::string EconomyCurrency::getNameSingular() const {
    return Java::call<"getNameSingular", "()Ljava/lang/String;">(javaPeer());
}

std::string EconomyCurrency::getNamePlural() const {
    return Java::call<"getNamePlural", "()Ljava/lang/String;">(javaPeer());
}

}  // namespace QPX
