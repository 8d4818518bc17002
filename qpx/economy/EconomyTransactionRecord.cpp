#include "qpx/economy/EconomyTransactionRecord.h"

#include "qpx/economy/MervoEconomyCXXConverter.h"
#include "qpx/jni/JavaClass.h"
#include "qpx/jni/JavaEnum.h"

namespace QPX {
namespace {

using Java = JavaClass<"com/mervo/sdk/economy/model/TransactionRecord">;
using Status = EconomyTransactionRecord::Status;

const JavaEnum<Status> kJavaStatus{
    "com/mervo/sdk/economy/model/TransactionRecord$Status",
    {
        {Status::PENDING, "PENDING"},
        {Status::PROCESSED, "PROCESSED"},
        {Status::FINISHED, "FINISHED"},
        {Status::FAILED, "FAILED"},
        {Status::INCURRED, "INCURRED"},
        {Status::RECONCILED, "RECONCILED"},
    },
};

}  // namespace

std::string EconomyTransactionRecord::getTransactionIdentifier() const {
    return Java::call<"getTransactionIdentifier", "()Ljava/lang/String;">(javaPeer());
}

EconomyTransactionRecord::Status EconomyTransactionRecord::getStatus() const {
    return kJavaStatus.fromJava(
        Java::call<"getStatus", "()Lcom/mervo/sdk/economy/model/TransactionRecord$Status;">(javaPeer()));
}

std::string EconomyTransactionRecord::getReason() const {
    return Java::call<"getReason", "()Ljava/lang/String;">(javaPeer());
}

std::string EconomyTransactionRecord::getEconomyDigest() const {
    return Java::call<"getEconomyDigest", "()Ljava/lang/String;">(javaPeer());
}

EconomyRecords<EconomyAccountAdjustmentRecord> EconomyTransactionRecord::getAdjustmentRecords() const {
    return fromJava<EconomyRecords<EconomyAccountAdjustmentRecord>>(
        Java::call<"getAdjustmentRecords", "()Ljava/util/List;">(javaPeer()));
}

int EconomyTransactionRecord::getCheckpoint() const { return Java::call<"getCheckpoint", "()I">(javaPeer()); }

int EconomyTransactionRecord::getTrack() const { return Java::call<"getTrack", "()I">(javaPeer()); }

void EconomyTransactionRecord::setTrack(int track) { Java::call<"setTrack", "(I)V">(javaPeer(), track); }

bool EconomyTransactionRecord::isTransfer() const { return Java::call<"isTransfer", "()Z">(javaPeer()); }

EconomySnid EconomyTransactionRecord::getReceiverSnid() const {
    return fromJava<EconomySnid>(Java::call<"getReceiverSnid", "()Lcom/mervo/sdk/economy/Economy$Snid;">(javaPeer()));
}

std::string EconomyTransactionRecord::getReceiverQid() const {
    return Java::call<"getReceiverQid", "()Ljava/lang/String;">(javaPeer());
}

bool EconomyTransactionRecord::isPurchase() const { return Java::call<"isPurchase", "()Z">(javaPeer()); }

std::unique_ptr<EconomyPurchase> EconomyTransactionRecord::getPurchase() const {
    return fromJava<std::unique_ptr<EconomyPurchase>>(
        Java::call<"getPurchase", "()Lcom/mervo/sdk/economy/model/Purchase;">(javaPeer()));
}

bool EconomyTransactionRecord::isGift() const { return Java::call<"isGift", "()Z">(javaPeer()); }

bool EconomyTransactionRecord::isMigration() const { return Java::call<"isMigration", "()Z">(javaPeer()); }

bool EconomyTransactionRecord::isSync() const { return Java::call<"isSync", "()Z">(javaPeer()); }

}  // namespace QPX
