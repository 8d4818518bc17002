/*
 * Reads a cohort's name and code from its Java object, asking Java again on each call and keeping
 * no copy.
 */
#include "qpx/economy/EconomyCohort.h"

#include "qpx/jni/JavaClass.h"

namespace QPX {
namespace {

using Java = JavaClass<"com/mervo/sdk/economy/model/Cohort">;

}  // namespace

std::string EconomyCohort::getName() const { return Java::call<"getName", "()Ljava/lang/String;">(javaPeer()); }

std::string EconomyCohort::getCode() const { return Java::call<"getCode", "()Ljava/lang/String;">(javaPeer()); }

}  // namespace QPX
