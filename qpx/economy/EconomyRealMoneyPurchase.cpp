#include "qpx/economy/EconomyRealMoneyPurchase.h"

#include "qpx/economy/MervoEconomyCXXConverter.h"
#include "qpx/jni/JavaClass.h"

namespace QPX {
namespace {

using Java = JavaClass<"com/mervo/sdk/economy/model/RealMoneyPurchase">;

}  // namespace

std::string EconomyRealMoneyPurchase::getXData() const {
    return jsonText(Java::call<"getXData", "()Lorg/json/JSONObject;">(javaPeer()));
}

std::unique_ptr<EconomyPrice> EconomyRealMoneyPurchase::getItemPrice() const {
    return fromJava<std::unique_ptr<EconomyPrice>>(
        Java::call<"getItemPrice", "()Lcom/mervo/sdk/economy/model/Price;">(javaPeer()));
}

std::unique_ptr<EconomyPrice> EconomyRealMoneyPurchase::getItemLocalizedPrice() const {
    return fromJava<std::unique_ptr<EconomyPrice>>(
        Java::call<"getItemLocalizedPrice", "()Lcom/mervo/sdk/economy/model/Price;">(javaPeer()));
}

std::string EconomyRealMoneyPurchase::getReceiptData() const {
    return Java::call<"getReceiptData", "()Ljava/lang/String;">(javaPeer());
}

std::string EconomyRealMoneyPurchase::getReceiptSignature() const {
    return Java::call<"getReceiptSignature", "()Ljava/lang/String;">(javaPeer());
}

std::string EconomyRealMoneyPurchase::getReceiptUser() const {
    return Java::call<"getReceiptUser", "()Ljava/lang/String;">(javaPeer());
}

std::string EconomyRealMoneyPurchase::getTrackingId() const {
    return Java::call<"getTrackingId", "()Ljava/lang/String;">(javaPeer());
}

}  // namespace QPX
