/*
 * Reads a campaign's texts and items from its Java peer, with a fresh Java call for each getter.
 */
#include "qpx/economy/EconomyCampaign.h"

#include "qpx/economy/MervoEconomyCXXConverter.h"
#include "qpx/jni/JavaClass.h"

namespace QPX {
namespace {

using Java = JavaClass<"com/mervo/sdk/economy/model/Campaign">;

}  // namespace

std::string EconomyCampaign::getName() const { return Java::call<"getName", "()Ljava/lang/String;">(javaPeer()); }

std::string EconomyCampaign::getCode() const { return Java::call<"getCode", "()Ljava/lang/String;">(javaPeer()); }

std::string EconomyCampaign::getXData() const {
    // Java returns a JSON object here, not a string, so it goes through `jsonText` to become text.
    return jsonText(Java::call<"getXData", "()Lorg/json/JSONObject;">(javaPeer()));
}

std::string EconomyCampaign::getDescription() const {
    return Java::call<"getDescription", "()Ljava/lang/String;">(javaPeer());
}

EconomyRecords<EconomyItem> EconomyCampaign::getItems() const {
    // The signature says only `List`; the element type is chosen by the template argument.
    return fromJava<EconomyRecords<EconomyItem>>(Java::call<"getItems", "()Ljava/util/List;">(javaPeer()));
}

}  // namespace QPX
