#include "qpx/economy/EconomyPrice.h"

#include "qpx/jni/JavaClass.h"

namespace QPX {
namespace {

using Java = JavaClass<"com/mervo/sdk/economy/model/Price">;

}  // namespace

EconomyPrice::EconomyPrice(double amount, const std::string& currencyCode, bool isRealMoney)
    : EconomyRecord(Java::create<"(DLjava/lang/String;Z)V">(amount, currencyCode, isRealMoney)) {}

EconomyPrice::EconomyPrice(double amount, const std::string& currencyCode, bool isRealMoney,
                           const std::string& displayPrice)
    : EconomyRecord(
          Java::create<"(DLjava/lang/String;ZLjava/lang/String;)V">(amount, currencyCode, isRealMoney, displayPrice)) {}

bool EconomyPrice::isRealMoney() const { return Java::call<"isRealMoney", "()Z">(javaPeer()); }

std::string EconomyPrice::getCurrencyCode() const {
    return Java::call<"getCurrencyCode", "()Ljava/lang/String;">(javaPeer());
}

double EconomyPrice::getPrice() const { return Java::call<"getPriceAsDouble", "()D">(javaPeer()); }

std::string EconomyPrice::getDisplayPrice() const {
    return Java::call<"getDisplayPrice", "()Ljava/lang/String;">(javaPeer());
}

void EconomyPrice::setDisplayPrice(const std::string& displayPrice) {
    Java::call<"setDisplayPrice", "(Ljava/lang/String;)V">(javaPeer(), displayPrice);
}

}  // namespace QPX
