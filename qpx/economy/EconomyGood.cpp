/*
 * Reads a good's fields from its Java object. The descriptors fix the types: String for the name,
 * type and code, boolean (Z) for isDurable, and JSONObject for the extra data, which callers
 * receive as text through jsonText.
 */
#include "qpx/economy/EconomyGood.h"

#include "qpx/economy/MervoEconomyCXXConverter.h"
#include "qpx/jni/JavaClass.h"

namespace QPX {
namespace {

using Java = JavaClass<"com/mervo/sdk/economy/model/Good">;

}  // namespace

std::string EconomyGood::getName() const { return Java::call<"getName", "()Ljava/lang/String;">(javaPeer()); }

std::string EconomyGood::getType() const { return Java::call<"getType", "()Ljava/lang/String;">(javaPeer()); }

std::string EconomyGood::getCode() const { return Java::call<"getCode", "()Ljava/lang/String;">(javaPeer()); }

std::string EconomyGood::getXData() const {
    return jsonText(Java::call<"getXData", "()Lorg/json/JSONObject;">(javaPeer()));
}

bool EconomyGood::isDurable() const { return Java::call<"isDurable", "()Z">(javaPeer()); }

}  // namespace QPX
