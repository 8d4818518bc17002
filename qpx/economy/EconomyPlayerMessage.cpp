#include "qpx/economy/EconomyPlayerMessage.h"

#include "qpx/economy/MervoEconomyCXXConverter.h"
#include "qpx/jni/JavaClass.h"
#include "qpx/jni/JavaEnum.h"

namespace QPX {
namespace {

using Java = JavaClass<"com/mervo/sdk/economy/model/PlayerMessage">;
using Type = EconomyPlayerMessage::Type;

const JavaEnum<Type> kJavaType{
    "com/mervo/sdk/economy/model/PlayerMessage$PlayerMessageType",
    {
        {Type::GLOBAL_GRANT, "GLOBAL_GRANT"},
        {Type::PLAYER_TRANSFER, "PLAYER_TRANSFER"},
        {Type::PLAYER_GIFT, "PLAYER_GIFT"},
        {Type::MANUAL_ADJUSTMENT, "MANUAL_ADJUSTMENT"},
    },
};

}  // namespace

std::string EconomyPlayerMessage::getCode() const { return Java::call<"getCode", "()Ljava/lang/String;">(javaPeer()); }

EconomyPlayerMessage::Type EconomyPlayerMessage::getType() const {
    return kJavaType.fromJava(
        Java::call<"getType", "()Lcom/mervo/sdk/economy/model/PlayerMessage$PlayerMessageType;">(javaPeer()));
}

std::string EconomyPlayerMessage::getTitle() const {
    return Java::call<"getTitle", "()Ljava/lang/String;">(javaPeer());
}

std::string EconomyPlayerMessage::getMessage() const {
    return Java::call<"getMessage", "()Ljava/lang/String;">(javaPeer());
}

std::string EconomyPlayerMessage::getEconomyDigest() const {
    return Java::call<"getEconomyDigest", "()Ljava/lang/String;">(javaPeer());
}

EconomyRecords<EconomyAccountAdjustmentRecord> EconomyPlayerMessage::getAllAdjustments() const {
    return fromJava<EconomyRecords<EconomyAccountAdjustmentRecord>>(
        Java::call<"getAllAdjustments", "()Ljava/util/List;">(javaPeer()));
}

EconomySnid EconomyPlayerMessage::getSenderSnid() const {
    return fromJava<EconomySnid>(Java::call<"getSenderSnid", "()Lcom/mervo/sdk/economy/Economy$Snid;">(javaPeer()));
}

std::string EconomyPlayerMessage::getSenderQid() const {
    return Java::call<"getSenderQid", "()Ljava/lang/String;">(javaPeer());
}

bool EconomyPlayerMessage::isAcknowledged() const { return Java::call<"isAcknowledged", "()Z">(javaPeer()); }

void EconomyPlayerMessage::setAcknowledged(bool acknowledged) {
    Java::call<"setAcknowledged", "(Z)V">(javaPeer(), acknowledged);
}

}  // namespace QPX
