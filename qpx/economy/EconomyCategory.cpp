/*
 * Reads a category's fields by calling the matching getters of the Java Category object behind it.
 * Strings come back directly, the extra data as the text of a JSON object, and the items as a Java
 * List that fromJava turns into EconomyItem records.
 */
#include "qpx/economy/EconomyCategory.h"

#include "qpx/economy/MervoEconomyCXXConverter.h"
#include "qpx/jni/JavaClass.h"

namespace QPX {
namespace {

using Java = JavaClass<"com/mervo/sdk/economy/model/Category">;

}  // namespace

std::string EconomyCategory::getName() const { return Java::call<"getName", "()Ljava/lang/String;">(javaPeer()); }

std::string EconomyCategory::getCode() const { return Java::call<"getCode", "()Ljava/lang/String;">(javaPeer()); }

std::string EconomyCategory::getXData() const {
    return jsonText(Java::call<"getXData", "()Lorg/json/JSONObject;">(javaPeer()));
}

std::string EconomyCategory::getDescription() const {
    return Java::call<"getDescription", "()Ljava/lang/String;">(javaPeer());
}

EconomyRecords<EconomyItem> EconomyCategory::getItems() const {
    return fromJava<EconomyRecords<EconomyItem>>(Java::call<"getItems", "()Ljava/util/List;">(javaPeer()));
}

}  // namespace QPX
