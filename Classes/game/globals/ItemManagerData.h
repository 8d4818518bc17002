#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/serialization/Serialized.h"

namespace game {

/// What is left of one gain of an item.
///
/// A spent record stays for a while, so that merging an older copy of the save cannot bring its units back.
class ItemPurchaseRecord : public engine::Serialized {
public:
    static constexpr unsigned NEVER = std::numeric_limits<unsigned>::max();

    /// Gives the record units again, and so takes back its expiry.
    void refill(int newQuantity) {
        quantity = newQuantity;
        expirationTimestamp = NEVER;
    }

    int quantity = 0;
    unsigned expirationTimestamp = NEVER;

protected:
    void registerSerializedMembers() override;
};

/// The saved state of one item.
class ItemData : public engine::Serialized {
public:
    /// The sum of the purchase records, when there are any.
    unsigned getQuantity() const { return mQuantity; }
    /// For an item without purchase records.
    void setQuantity(unsigned quantity);
    /// Books a gain as a record of this second, and takes a loss from the newest records.
    void setRecordedQuantity(unsigned quantity);

    /// Takes in the same item of another copy of the save. Only purchase records can be reconciled.
    void mergeIn(const ItemData& other);

    double lastRegenerationTime = 0;
    std::set<std::string> extraData;

protected:
    void registerSerializedMembers() override;
    void onSerializedMembersAssigned() override;

private:
    ItemPurchaseRecord& getOrAddRecord(const std::string& time);
    unsigned sumOfRecords() const;
    void addToCurrentRecord(unsigned amount);
    void takeFromNewestRecords(unsigned amount);
    /// Drops the expired records, and makes the quantity the sum of the rest.
    void settleRecords();

    unsigned mQuantity = 0;
    /// By the second of the gain, in decimal; the order of the texts is that of the times.
    std::map<std::string, std::shared_ptr<ItemPurchaseRecord>> mTimeOfPurchaseToRecordMap;
    std::map<std::string, int> mTimeOfPurchaseToQuantityMap;  ///< The records as old saves have them.
};

/// The saved state of all items, by key.
class ItemManagerData : public engine::Serialized {
public:
    ItemData* find(const std::string& key) const;
    ItemData& getOrAdd(const std::string& key);
    std::vector<std::string> getKeys() const;

    void clearAllItemsExcept(const std::vector<std::string>& keys);
    void mergeIn(ItemManagerData&& other);

protected:
    void registerSerializedMembers() override;

private:
    std::map<std::string, std::unique_ptr<ItemData>> mItemData;
};

}  // namespace game
