/*
 * Reads an experiment from its Java object: plain values directly, the extra data as JSON text,
 * and variants as C++ wrappers around Java's own variant objects. Each getter is a separate call
 * into Java.
 */
#include "qpx/economy/EconomyExperiment.h"

#include "qpx/economy/MervoEconomyCXXConverter.h"
#include "qpx/jni/JavaClass.h"

namespace QPX {
namespace {

using Java = JavaClass<"com/mervo/sdk/economy/model/Experiment">;

}  // namespace

std::string EconomyExperiment::getName() const { return Java::call<"getName", "()Ljava/lang/String;">(javaPeer()); }

std::string EconomyExperiment::getXData() const {
    return jsonText(Java::call<"getXData", "()Lorg/json/JSONObject;">(javaPeer()));
}

// Asks Java for the number instead of counting getVariants, which would wrap the whole list first.
int EconomyExperiment::getVariantsCount() const { return Java::call<"getVariantsCount", "()I">(javaPeer()); }

int EconomyExperiment::getActiveVariantNumber() const {
    return Java::call<"getActiveVariantNumber", "()I">(javaPeer());
}

std::unique_ptr<EconomyExperimentVariant> EconomyExperiment::getActiveVariant() const {
    return fromJava<std::unique_ptr<EconomyExperimentVariant>>(
        Java::call<"getActiveVariant", "()Lcom/mervo/sdk/economy/model/ExperimentVariant;">(javaPeer()));
}

EconomyRecords<EconomyExperimentVariant> EconomyExperiment::getVariants() const {
    return fromJava<EconomyRecords<EconomyExperimentVariant>>(
        Java::call<"getVariants", "()Ljava/util/List;">(javaPeer()));
}

}  // namespace QPX
