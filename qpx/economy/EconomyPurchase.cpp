#include "qpx/economy/EconomyPurchase.h"

#include "qpx/economy/MervoEconomyCXXConverter.h"
#include "qpx/jni/JavaClass.h"

namespace QPX {
namespace {

using Java = JavaClass<"com/mervo/sdk/economy/model/Purchase">;

}  // namespace

bool EconomyPurchase::isRestore() const { return Java::call<"isRestore", "()Z">(javaPeer()); }

std::string EconomyPurchase::getItemSku() const { return Java::call<"getItemSku", "()Ljava/lang/String;">(javaPeer()); }

std::string EconomyPurchase::getItemCode() const {
    return Java::call<"getItemCode", "()Ljava/lang/String;">(javaPeer());
}

std::string EconomyPurchase::getItemName() const {
    return Java::call<"getItemName", "()Ljava/lang/String;">(javaPeer());
}

std::string EconomyPurchase::getItemDescription() const {
    return Java::call<"getItemDescription", "()Ljava/lang/String;">(javaPeer());
}

int EconomyPurchase::getQuantity() const { return Java::call<"getQuantity", "()I">(javaPeer()); }

std::string EconomyPurchase::getTransactionIdentifier() const {
    return Java::call<"getTransactionIdentifier", "()Ljava/lang/String;">(javaPeer());
}

std::string EconomyPurchase::getItemXData() const {
    return jsonText(Java::call<"getItemXData", "()Lorg/json/JSONObject;">(javaPeer()));
}

std::string EconomyPurchase::getItemVariantCode() const {
    return Java::call<"getItemVariantCode", "()Ljava/lang/String;">(javaPeer());
}

}  // namespace QPX
