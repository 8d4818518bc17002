#pragma once

#include "qpx/economy/EconomyAccountAdjustmentRecord.h"
#include "qpx/economy/EconomyEnums.h"
#include "qpx/economy/EconomyRecord.h"

namespace QPX {

/// Tells the player of a change that somebody else made to the account.
class EconomyPlayerMessage : public EconomyRecord {
public:
    enum class Type { GLOBAL_GRANT, PLAYER_TRANSFER, PLAYER_GIFT, MANUAL_ADJUSTMENT };

    using EconomyRecord::EconomyRecord;

    std::string getCode() const;
    Type getType() const;
    std::string getTitle() const;
    std::string getMessage() const;
    std::string getEconomyDigest() const;
    EconomyRecords<EconomyAccountAdjustmentRecord> getAllAdjustments() const;
    EconomySnid getSenderSnid() const;
    std::string getSenderQid() const;
    bool isAcknowledged() const;
    void setAcknowledged(bool acknowledged);
};

}  // namespace QPX
