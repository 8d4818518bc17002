#include "qpx/economy/EconomyVirtualPurchase.h"

#include "qpx/economy/MervoEconomyCXXConverter.h"
#include "qpx/jni/JavaClass.h"

namespace QPX {
namespace {

using Java = JavaClass<"com/mervo/sdk/economy/model/VirtualPurchase">;

}  // namespace

std::unique_ptr<EconomyPrice> EconomyVirtualPurchase::getItemPrice() const {
    return fromJava<std::unique_ptr<EconomyPrice>>(
        Java::call<"getItemPrice", "()Lcom/mervo/sdk/economy/model/Price;">(javaPeer()));
}

}  // namespace QPX
