#pragma once

#include "qpx/economy/EconomyAccountAdjustmentRecord.h"
#include "qpx/economy/EconomyEnums.h"
#include "qpx/economy/EconomyPurchase.h"
#include "qpx/economy/EconomyRecord.h"

namespace QPX {

/// Adjustments that are applied to an account together, and once.
class EconomyTransactionRecord : public EconomyRecord {
public:
    enum class Status { PENDING, PROCESSED, FINISHED, FAILED, INCURRED, RECONCILED };

    using EconomyRecord::EconomyRecord;

    std::string getTransactionIdentifier() const;
    Status getStatus() const;
    std::string getReason() const;
    std::string getEconomyDigest() const;
    EconomyRecords<EconomyAccountAdjustmentRecord> getAdjustmentRecords() const;
    int getCheckpoint() const;
    int getTrack() const;
    void setTrack(int track);

    bool isTransfer() const;
    EconomySnid getReceiverSnid() const;
    std::string getReceiverQid() const;
    bool isPurchase() const;
    std::unique_ptr<EconomyPurchase> getPurchase() const;
    bool isGift() const;
    bool isMigration() const;
    bool isSync() const;
};

}  // namespace QPX
