/*
 * Reads an account adjustment from its Java peer: each getter calls the Java method of the same
 * name and keeps no copy here, so the values and the rules behind the yes-or-no answers stay in
 * Java. Names and signatures are template arguments that must agree with the Java class.
 */
#include "qpx/economy/EconomyAccountAdjustmentRecord.h"

#include "qpx/jni/JavaClass.h"
#include "qpx/jni/JavaEnum.h"

namespace QPX {
namespace {

using Java = JavaClass<"com/mervo/sdk/economy/model/AccountAdjustmentRecord">;
using Type = EconomyAccountAdjustmentRecord::Type;

// Pairs each C++ value with the name of a Java constant. A constant added or renamed in Java needs
// the same change here.
const JavaEnum<Type> kJavaType{
    "com/mervo/sdk/economy/model/AccountAdjustmentRecord$Type",
    {
        {Type::GRANT_GOOD, "GRANT_GOOD"},
        {Type::REMOVE_GOOD, "REMOVE_GOOD"},
        {Type::GRANT_CURRENCY, "GRANT_CURRENCY"},
        {Type::REDUCE_CURRENCY, "REDUCE_CURRENCY"},
    },
};

}  // namespace

EconomyAccountAdjustmentRecord::Type EconomyAccountAdjustmentRecord::getType() const {
    // The `$` in the signature is how JNI names a class nested in another.
    return kJavaType.fromJava(
        Java::call<"getType", "()Lcom/mervo/sdk/economy/model/AccountAdjustmentRecord$Type;">(javaPeer()));
}

std::string EconomyAccountAdjustmentRecord::getCode() const {
    return Java::call<"getCode", "()Ljava/lang/String;">(javaPeer());
}

// `J` is Java's 64-bit `long`, hence `long long` here.
long long EconomyAccountAdjustmentRecord::getAmount() const { return Java::call<"getAmount", "()J">(javaPeer()); }

long long EconomyAccountAdjustmentRecord::getDuration() const { return Java::call<"getDuration", "()J">(javaPeer()); }

long long EconomyAccountAdjustmentRecord::getAmountPlusOrMinus() const {
    return Java::call<"getAmountPlusOrMinus", "()J">(javaPeer());
}

bool EconomyAccountAdjustmentRecord::isGrant() const { return Java::call<"isGrant", "()Z">(javaPeer()); }

bool EconomyAccountAdjustmentRecord::isCurrencyAdjustment() const {
    return Java::call<"isCurrencyAdjustment", "()Z">(javaPeer());
}

bool EconomyAccountAdjustmentRecord::isGoodAdjustment() const {
    return Java::call<"isGoodAdjustment", "()Z">(javaPeer());
}

}  // namespace QPX
