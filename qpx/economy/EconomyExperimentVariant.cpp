/*
 * Reads one variant's name, number and extra data from its Java object; the number arrives as a
 * Java int, and the extra data as a JSONObject that jsonText turns into a string.
 */
#include "qpx/economy/EconomyExperimentVariant.h"

#include "qpx/economy/MervoEconomyCXXConverter.h"
#include "qpx/jni/JavaClass.h"

namespace QPX {
namespace {

using Java = JavaClass<"com/mervo/sdk/economy/model/ExperimentVariant">;

}  // namespace

std::string EconomyExperimentVariant::getName() const {
    return Java::call<"getName", "()Ljava/lang/String;">(javaPeer());
}

int EconomyExperimentVariant::getNumber() const { return Java::call<"getNumber", "()I">(javaPeer()); }

std::string EconomyExperimentVariant::getXData() const {
    return jsonText(Java::call<"getXData", "()Lorg/json/JSONObject;">(javaPeer()));
}

}  // namespace QPX
