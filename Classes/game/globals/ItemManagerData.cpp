/*
 * Keeps a quantity for each item and, for items booked by gain, the purchase records that the
 * quantity is the sum of. Gains, losses and merges change the records first; settleRecords then
 * drops the expired ones and recomputes the quantity, so it has to run last. An item without
 * records just keeps the plain number it was given.
 */
#include "game/globals/ItemManagerData.h"

#include <algorithm>
#include <utility>

#include "engine/utilities/MapUtilities.h"
#include "engine/utilities/TimeUtilities.h"
#include "game/configData/BaseItem.h"

namespace game {

namespace {

/// Longer than another device is likely to hold on to an older copy of the save.
constexpr int SPENT_RECORD_LIFETIME_SECONDS = 14 * engine::TimeUtilities::SECONDS_PER_DAY;

unsigned now() { return static_cast<unsigned>(engine::TimeUtilities::getCurrentTime()); }

}  // namespace

REGISTER_SERIALIZED_TYPE(ItemPurchaseRecord);

void ItemPurchaseRecord::registerSerializedMembers() {
    registerMember<&ItemPurchaseRecord::quantity>("Quantity");
    registerMember<&ItemPurchaseRecord::expirationTimestamp>("ExpirationTimestamp");
}

REGISTER_SERIALIZED_TYPE(ItemData);

void ItemData::registerSerializedMembers() {
    registerMember<&ItemData::mQuantity>("Quantity");
    registerMember<&ItemData::lastRegenerationTime>("LastRegenTS");
    registerMember<&ItemData::extraData>("ExtraData");
    registerMember<&ItemData::mTimeOfPurchaseToRecordMap>("TimeOfPurchaseToRecordMap");
    registerReadOnlyMember<&ItemData::mTimeOfPurchaseToQuantityMap>("TimeOfPurchaseToQuantityMap");
}

// Folds the old time-to-quantity map into records. The exchange empties that map, so the same
// units cannot be folded in a second time.
void ItemData::onSerializedMembersAssigned() {
    for (const auto& [time, quantity] : std::exchange(mTimeOfPurchaseToQuantityMap, {})) {
        getOrAddRecord(time).refill(quantity);
    }
    settleRecords();
}

// The records have to go, or the next settleRecords would put their sum in place of this quantity.
void ItemData::setQuantity(unsigned quantity) {
    mTimeOfPurchaseToRecordMap.clear();
    mQuantity = quantity;
}

void ItemData::setRecordedQuantity(unsigned quantity) {
    // A stock of 5 without records that is raised to 7 books 7 - 0 = 7 units; with records that
    // sum to 5 it books 2.
    if (quantity > mQuantity) {
        // Measured against the records, so that stock from before there were any is booked too, not lost.
        addToCurrentRecord(quantity - sumOfRecords());
    } else {
        takeFromNewestRecords(mQuantity - quantity);
    }
    // Counts for an item that has no records, since settleRecords then returns early; otherwise
    // the sum replaces it.
    mQuantity = quantity;
    settleRecords();
}

void ItemData::mergeIn(const ItemData& other) {
    if (other.mTimeOfPurchaseToRecordMap.empty()) return;

    extraData.insert(other.extraData.begin(), other.extraData.end());
    for (const auto& [time, theirs] : other.mTimeOfPurchaseToRecordMap) {
        // A gain unknown here is taken over as the same shared record, so the two minimums change
        // nothing. For a gain known to both, 3 units here and 0 there give 0, with the earlier
        // expiry.
        ItemPurchaseRecord& ours = *mTimeOfPurchaseToRecordMap.try_emplace(time, theirs).first->second;
        ours.quantity = std::min(ours.quantity, theirs->quantity);
        ours.expirationTimestamp = std::min(ours.expirationTimestamp, theirs->expirationTimestamp);
    }
    settleRecords();
}

ItemPurchaseRecord& ItemData::getOrAddRecord(const std::string& time) {
    return engine::getOrCreate(mTimeOfPurchaseToRecordMap, time);
}

unsigned ItemData::sumOfRecords() const {
    // Adds up in 64 bits, so that several large records cannot overflow before the clamp.
    std::int64_t sum = 0;
    for (const auto& [time, record] : mTimeOfPurchaseToRecordMap) sum += record->quantity;
    return BaseItem::clampQuantity(sum);
}

void ItemData::addToCurrentRecord(unsigned amount) {
    // A second gain within the same second joins the first: 2 and then 3 make one record of 5.
    ItemPurchaseRecord& record = getOrAddRecord(std::to_string(now()));
    record.refill(static_cast<int>(record.quantity + amount));
}

void ItemData::takeFromNewestRecords(unsigned amount) {
    for (auto entry = mTimeOfPurchaseToRecordMap.rbegin(); entry != mTimeOfPurchaseToRecordMap.rend(); ++entry) {
        ItemPurchaseRecord& record = *entry->second;
        // Passing over spent records keeps their expiry from being pushed back.
        if (record.quantity <= 0) continue;

        // Taking 5 from a newest record of 3 and an older one of 4 empties the first and leaves 2
        // in the second.
        const unsigned taken = std::min<unsigned>(amount, record.quantity);
        amount -= taken;
        record.quantity -= static_cast<int>(taken);
        if (record.quantity == 0) record.expirationTimestamp = now() + SPENT_RECORD_LIFETIME_SECONDS;
    }
}

void ItemData::settleRecords() {
    // Without this, an item that is kept without records would drop to 0.
    if (mTimeOfPurchaseToRecordMap.empty()) return;
    std::erase_if(mTimeOfPurchaseToRecordMap,
                  [](const auto& entry) { return entry.second->expirationTimestamp <= now(); });
    mQuantity = sumOfRecords();
}

REGISTER_SERIALIZED_TYPE(ItemManagerData);

void ItemManagerData::registerSerializedMembers() { registerMember<&ItemManagerData::mItemData>("ItemData"); }

ItemData* ItemManagerData::find(const std::string& key) const { return engine::findOwned(mItemData, key); }

ItemData& ItemManagerData::getOrAdd(const std::string& key) { return engine::getOrCreate(mItemData, key); }

std::vector<std::string> ItemManagerData::getKeys() const {
    std::vector<std::string> keys;
    for (const auto& [key, item] : mItemData) keys.push_back(key);
    return keys;
}

void ItemManagerData::clearAllItemsExcept(const std::vector<std::string>& keys) {
    std::erase_if(mItemData, [&](const auto& entry) { return std::ranges::find(keys, entry.first) == keys.end(); });
}

void ItemManagerData::mergeIn(ItemManagerData&& other) {
    for (auto& [key, theirs] : other.mItemData) {
        if (ItemData* const ours = find(key)) {
            ours->mergeIn(*theirs);
        } else {
            // The move leaves a null pointer in the other map, so the merge uses the other data
            // up.
            mItemData[key] = std::move(theirs);
        }
    }
}

}  // namespace game
