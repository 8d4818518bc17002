/*
 * Answers questions about one item by calling the Java Item behind it; no value is kept here, so
 * each getter goes to Java again. Strings, numbers and flags come back directly, JSON as text, and
 * prices, tags and adjustments through fromJava, whose template argument names the C++ type to
 * build. The name and descriptor given to each call must match the Java method exactly, because
 * the compiler cannot check them against Java and JNI looks methods up by both.
 */
#include "qpx/economy/EconomyItem.h"

#include "qpx/economy/MervoEconomyCXXConverter.h"
#include "qpx/jni/JavaClass.h"
#include "qpx/jni/JavaEnum.h"

namespace QPX {
namespace {

using Java = JavaClass<"com/mervo/sdk/economy/model/Item">;
using Stereotype = EconomyItem::Stereotype;

// Pairs each Stereotype with the name of its Java constant. The $ is how JNI writes a class nested
// in another. A new stereotype needs a value in the enum and a row here with the exact Java
// spelling, since getStereotype reads through this table.
const JavaEnum<Stereotype> kJavaStereotype{
    "com/mervo/sdk/economy/model/Item$Stereotype",
    {
        {Stereotype::PURCHASABLE, "PURCHASABLE"},
        {Stereotype::REWARD, "REWARD"},
        {Stereotype::SPEND, "SPEND"},
        {Stereotype::EXCHANGE, "EXCHANGE"},
        {Stereotype::SUBSCRIPTION, "SUBSCRIPTION"},
    },
};

}  // namespace

std::string EconomyItem::getCode() const { return Java::call<"getCode", "()Ljava/lang/String;">(javaPeer()); }

std::string EconomyItem::getName() const { return Java::call<"getName", "()Ljava/lang/String;">(javaPeer()); }

std::string EconomyItem::getLocalizedName() const {
    return Java::call<"getLocalizedName", "()Ljava/lang/String;">(javaPeer());
}

std::string EconomyItem::getDescription() const {
    return Java::call<"getDescription", "()Ljava/lang/String;">(javaPeer());
}

std::string EconomyItem::getLocalizedDescription() const {
    return Java::call<"getLocalizedDescription", "()Ljava/lang/String;">(javaPeer());
}

int EconomyItem::getPriority() const { return Java::call<"getPriority", "()I">(javaPeer()); }

EconomyItem::Stereotype EconomyItem::getStereotype() const {
    return kJavaStereotype.fromJava(
        Java::call<"getStereotype", "()Lcom/mervo/sdk/economy/model/Item$Stereotype;">(javaPeer()));
}

std::string EconomyItem::getXData() const {
    return jsonText(Java::call<"getXData", "()Lorg/json/JSONObject;">(javaPeer()));
}

// Java hands over a Set, so a tag appears once and the Set contract promises no order. To test for
// one tag, hasTag asks Java directly and builds no vector.
std::vector<std::string> EconomyItem::getTags() const {
    return fromJava<std::vector<std::string>>(Java::call<"getTags", "()Ljava/util/Set;">(javaPeer()));
}

bool EconomyItem::hasTag(const std::string& tag) const {
    return Java::call<"hasTag", "(Ljava/lang/String;)Z">(javaPeer(), tag);
}

std::string EconomyItem::getCategoryCode() const {
    return Java::call<"getCategoryCode", "()Ljava/lang/String;">(javaPeer());
}

std::string EconomyItem::getCampaignCode() const {
    return Java::call<"getCampaignCode", "()Ljava/lang/String;">(javaPeer());
}

bool EconomyItem::isCampaignActive() const { return Java::call<"isCampaignActive", "()Z">(javaPeer()); }

std::string EconomyItem::getVariantCode() const {
    return Java::call<"getVariantCode", "()Ljava/lang/String;">(javaPeer());
}

std::string EconomyItem::getVariantName() const {
    return Java::call<"getVariantName", "()Ljava/lang/String;">(javaPeer());
}

std::string EconomyItem::getVariantDescription() const {
    return Java::call<"getVariantDescription", "()Ljava/lang/String;">(javaPeer());
}

std::string EconomyItem::getSku() const { return Java::call<"getSku", "()Ljava/lang/String;">(javaPeer()); }

std::string EconomyItem::getOriginalSku() const {
    return Java::call<"getOriginalSku", "()Ljava/lang/String;">(javaPeer());
}

bool EconomyItem::isFree() const { return Java::call<"isFree", "()Z">(javaPeer()); }

// Required and available are separate questions to Java; neither is worked out here from the
// other.
bool EconomyItem::isRealPurchaseRequired() const { return Java::call<"isRealPurchaseRequired", "()Z">(javaPeer()); }

bool EconomyItem::isRealPurchaseAvailable() const { return Java::call<"isRealPurchaseAvailable", "()Z">(javaPeer()); }

bool EconomyItem::isVirtualPurchaseRequired() const {
    return Java::call<"isVirtualPurchaseRequired", "()Z">(javaPeer());
}

bool EconomyItem::isVirtualPurchaseAvailable() const {
    return Java::call<"isVirtualPurchaseAvailable", "()Z">(javaPeer());
}

// The four getters for a single price without a currency code share one descriptor and differ only
// in the Java name, so a mixed-up name would compile and quietly return another price. The
// resulting EconomyPrice belongs to the caller.
std::unique_ptr<EconomyPrice> EconomyItem::getPrice() const {
    return fromJava<std::unique_ptr<EconomyPrice>>(
        Java::call<"getPrice", "()Lcom/mervo/sdk/economy/model/Price;">(javaPeer()));
}

std::unique_ptr<EconomyPrice> EconomyItem::getOriginalPrice() const {
    return fromJava<std::unique_ptr<EconomyPrice>>(
        Java::call<"getOriginalPrice", "()Lcom/mervo/sdk/economy/model/Price;">(javaPeer()));
}

std::unique_ptr<EconomyPrice> EconomyItem::getLocalizedPrice() const {
    return fromJava<std::unique_ptr<EconomyPrice>>(
        Java::call<"getLocalizedPrice", "()Lcom/mervo/sdk/economy/model/Price;">(javaPeer()));
}

std::unique_ptr<EconomyPrice> EconomyItem::getOriginalLocalizedPrice() const {
    return fromJava<std::unique_ptr<EconomyPrice>>(
        Java::call<"getOriginalLocalizedPrice", "()Lcom/mervo/sdk/economy/model/Price;">(javaPeer()));
}

// An item can have several virtual prices, hence the list; getVirtualPrice picks one by currency
// code.
EconomyRecords<EconomyPrice> EconomyItem::getVirtualPrices() const {
    return fromJava<EconomyRecords<EconomyPrice>>(Java::call<"getVirtualPrices", "()Ljava/util/List;">(javaPeer()));
}

EconomyRecords<EconomyPrice> EconomyItem::getOriginalVirtualPrices() const {
    return fromJava<EconomyRecords<EconomyPrice>>(
        Java::call<"getOriginalVirtualPrices", "()Ljava/util/List;">(javaPeer()));
}

// The part of the descriptor in brackets lists the arguments, and what follows is the result: a
// String in, a Price out. In the same way (Ljava/lang/String;)J on getAdjustmentAmount means a
// String in and a 64-bit long out.
std::unique_ptr<EconomyPrice> EconomyItem::getVirtualPrice(const std::string& currencyCode) const {
    return fromJava<std::unique_ptr<EconomyPrice>>(
        Java::call<"getVirtualPrice", "(Ljava/lang/String;)Lcom/mervo/sdk/economy/model/Price;">(javaPeer(),
                                                                                                 currencyCode));
}

std::unique_ptr<EconomyPrice> EconomyItem::getOriginalVirtualPrice(const std::string& currencyCode) const {
    return fromJava<std::unique_ptr<EconomyPrice>>(
        Java::call<"getOriginalVirtualPrice", "(Ljava/lang/String;)Lcom/mervo/sdk/economy/model/Price;">(javaPeer(),
                                                                                                         currencyCode));
}

// J is a Java long, matched here by long long, so an amount such as 3000000000, too big for an
// int, comes back whole.
long long EconomyItem::getAdjustmentAmount(const std::string& code) const {
    return Java::call<"getAdjustmentAmount", "(Ljava/lang/String;)J">(javaPeer(), code);
}

long long EconomyItem::getOriginalAdjustmentAmount(const std::string& code) const {
    return Java::call<"getOriginalAdjustmentAmount", "(Ljava/lang/String;)J">(javaPeer(), code);
}

// Gives the adjustments as a list of records, for callers that do not know which codes to ask
// getAdjustmentAmount about.
EconomyRecords<EconomyAccountAdjustmentRecord> EconomyItem::getAllAdjustments() const {
    return fromJava<EconomyRecords<EconomyAccountAdjustmentRecord>>(
        Java::call<"getAllAdjustments", "()Ljava/util/List;">(javaPeer()));
}

EconomyRecords<EconomyAccountAdjustmentRecord> EconomyItem::getAllOriginalAdjustments() const {
    return fromJava<EconomyRecords<EconomyAccountAdjustmentRecord>>(
        Java::call<"getAllOriginalAdjustments", "()Ljava/util/List;">(javaPeer()));
}

}  // namespace QPX
