/*
 * Keeps how many of each item the player has, and refills those that regenerate over time.
 * `setQuantity` is the common path for changes during play: it tracks, stores and then announces
 * the new quantity. Regeneration is worked out from the clock and the stored start of the current
 * step, so time spent with the game closed counts too; `update` only catches up on what is due.
 * Temporary quantities are kept apart from `mData`, the part that is saved, and are added when a
 * quantity is announced.
 */
#include "game/globals/ItemManager.h"

#include <algorithm>

#include "engine/globals/CacheManager/CacheManager.h"
#include "engine/globals/CacheManager/Caches/ConfigCache.h"
#include "engine/globals/Config.h"
#include "engine/globals/Globals.h"
#include "engine/globals/TrackManager.h"
#include "engine/globals/TrackingVocabulary.h"
#include "engine/globals/blobStorageManager/BlobStorageManager.h"
#include "engine/globals/notificationManager/NotificationManager.h"
#include "engine/utilities/FileUtilities.h"
#include "engine/utilities/MapUtilities.h"
#include "engine/utilities/TimeUtilities.h"
#include "game/configData/ResourceItem.h"
#include "game/globals/GameGlobals.h"
#include "game/globals/LevelProgressionManager.h"
#include "game/globals/NotificationLoader.h"
#include "stage/scene/Director.h"

namespace game {

namespace {

using engine::globals;
using engine::TimeUtilities;

constexpr char ITEM_DIRECTORY[] = "items/";
constexpr char REGENERATION_REASON[] = "timed_earn";
constexpr float UPDATE_INTERVAL_SECONDS = 0.5f;

/// A bound for the times in a save, which may hold any number.
constexpr double LATEST_TIME = std::numeric_limits<unsigned>::max();

void save() { globals().getBlobStorageManager().saveBlob(); }

// An empty reason keeps a change out of analytics, as for the starting items. The sign of the
// change decides whether it is logged as an outflow or an inflow.
void trackChange(const BaseItem& item, int change, unsigned total, const std::string& reason) {
    if (change == 0 || reason.empty()) return;
    const std::string level = std::to_string(gameGlobals().getLevelProgressionManager().getLastPlayedLevelNumber());
    const char* const direction = change < 0 ? engine::tracking::OUTFLOW : engine::tracking::INFLOW;
    globals().getTrackManager().logEconomy(item.getDisplayName(), change, "", "", level, "", direction, reason,
                                           static_cast<int>(total), 0);
}

}  // namespace

// The scheduled callback is bound to this object and would otherwise run on after it is gone.
ItemManager::~ItemManager() { stage::Director::getInstance().getScheduler().unscheduleAll(this); }

void ItemManager::setupInitializationPhases(engine::InitializationManagerComponent* component) {
    registerPhase(component, engine::initializationPhases::LoadLocalBlob, &ItemManager::initialize,
                  globals().getBlobStorageManager(), gameGlobals().getNotificationLoader());
}

void ItemManager::initialize() {
    globals().getBlobStorageManager().registerSerializedObject(BLOB_KEY, &mData);
    connectToBlobConflictManagerSignals();
    // After loading, so that a save whose lives are damaged gets new ones instead of none for ever.
    grantStartingItems();

    stage::Director::getInstance().getScheduler().schedule(
        this, "ItemManager", std::bind_front(&ItemManager::update, this), UPDATE_INTERVAL_SECONDS);
    completeInitializationForPhase(engine::initializationPhases::LoadLocalBlob);
}

// Gives only those items that the save does not have yet, so it can run at each start without
// topping up what the player has spent.
void ItemManager::grantStartingItems() {
    for (const std::string& key : getAllItemKeys()) {
        const BaseItem* const item = getItem(key);
        if (!item || doesItemExist(key)) continue;
        setQuantity(key, static_cast<int>(item->getNewPlayerStartAmount()), "");
        if (const ResourceItem* const resource = getRegeneratingItem(key)) {
            // A new entry has no start time yet. Left at 0, its first step would seem to have
            // begun decades ago, and the next update would fill the item to its maximum.
            setLastRegenerationTime(resource, TimeUtilities::getCurrentTime());
        }
    }
}

// Answers null for a key outside the item directory, a name that fails the file check, a missing
// config, or a config that is not an item. Callers rely on this, since `update` passes in whatever
// keys the save contains.
const BaseItem* ItemManager::getItem(const std::string& key) const {
    if (!key.starts_with(ITEM_DIRECTORY) || !engine::FileUtilities::isSafeWritableName(key)) return nullptr;
    // The cache comes first because it spares the regeneration timer a look at the disk.
    const bool exists =
        globals().getCacheManager().getCache<engine::ConfigCache>().contains(key) || engine::hasConfig(key);
    return exists ? dynamic_cast<const BaseItem*>(&engine::configRecord(key)) : nullptr;
}

// Null means no such item, an item of another kind, or a resource that does not regenerate. The
// methods that take the result treat null as nothing to do or as full.
const ResourceItem* ItemManager::getRegeneratingItem(const std::string& key) const {
    const auto* const resource = dynamic_cast<const ResourceItem*>(getItem(key));
    return resource && resource->canRegenerate() ? resource : nullptr;
}

std::vector<std::string> ItemManager::getAllItemNames() const { return mData.getKeys(); }

// Looks the entry up without adding one, so asking about an unknown item leaves the save
// unchanged. The stored number is clamped because a save may hold one that is out of range.
unsigned ItemManager::getQuantity(const std::string& key) const {
    const ItemData* const data = mData.find(key);
    return data ? BaseItem::clampQuantity(data->getQuantity()) : 0;
}

void ItemManager::setQuantity(const std::string& key, int quantity, const std::string& reason, bool dontSave) {
    // The entry is added even if the key has no config. In that case the method stops below,
    // before any quantity is stored or announced.
    mData.getOrAdd(key);
    const BaseItem* const item = getItem(key);
    if (!item) return;

    // Analytics sees what was given, even where the maximum cuts it short.
    const unsigned wanted = BaseItem::clampQuantity(quantity);
    // Must run before the quantity is stored, since it reads the old one for the difference. With
    // 3 held, 10 wanted and a maximum of 5, it logs a change of 7 and a total of 10, while 5 are
    // stored.
    trackChange(*item, static_cast<int>(wanted) - static_cast<int>(getQuantity(key)), wanted, reason);

    if (const ResourceItem* const resource = getRegeneratingItem(key)) {
        storeRegeneratingQuantity(*resource, wanted);
    } else {
        storeQuantity(key, wanted);
    }
    // `dontSave` covers only this save. `setLastRegenerationTime` saves by itself when an item
    // drops below its maximum.
    if (!dontSave) save();
    announceQuantity(key, reason);
}

void ItemManager::addToQuantity(const std::string& key, int delta, const std::string& reason, bool dontSave) {
    // The sum is formed in 64 bits and then clamped, so a large delta cannot overflow and taking
    // more than there is ends within the allowed range.
    const unsigned quantity = BaseItem::clampQuantity(std::int64_t{delta} + getQuantity(key));
    setQuantity(key, static_cast<int>(quantity), reason, dontSave);
}

void ItemManager::storeQuantity(const std::string& key, unsigned quantity) {
    ItemData& data = mData.getOrAdd(key);
    if (key == ENERGY_KEY) {
        data.setQuantity(quantity);
    } else {
        data.setRecordedQuantity(quantity);
    }
}

void ItemManager::storeRegeneratingQuantity(const ResourceItem& item, unsigned quantity) {
    // Read before storing, because the branch below has to know whether this change took the item
    // from its maximum.
    const bool wasFull = hasReachedMaxRegenerationQuantity(&item);
    storeQuantity(item.getName(), std::min(quantity, item.getRegenerationMaximumQuantity()));

    if (hasReachedMaxRegenerationQuantity(&item)) {
        // Also reached when the item was full already, so listeners may hear it repeatedly.
        item.mMaxRegenerationQuantityReachedSignal();
    } else if (wasFull) {
        // No step runs while an item is full, so its stored start may be long past and would
        // refill it at once. A new step begins only on leaving the maximum: with a maximum of 5,
        // going from 5 to 4 starts one, while going from 4 to 3 keeps the step under way.
        setLastRegenerationTime(&item, TimeUtilities::getCurrentTime());
        regenerateItemQuantity(&item);
    }
}

// Listeners get the sum of saved and temporary quantity, not the saved one alone.
void ItemManager::announceQuantity(const std::string& key, const std::string& reason) const {
    if (const BaseItem* const item = getItem(key))
        item->mQuantityChangedSignal(getQuantityWithTemporaryItems(key), reason);
}

int ItemManager::getTemporaryItemQuantity(const std::string& key) const {
    return engine::valueOr(mTemporaryQuantities, key);
}

unsigned ItemManager::getQuantityWithTemporaryItems(const std::string& key) const {
    return BaseItem::clampQuantity(std::int64_t{getTemporaryItemQuantity(key)} + getQuantity(key));
}

void ItemManager::setTemporaryItemQuantity(const std::string& key, int quantity) {
    mTemporaryQuantities[key] = quantity;
    announceQuantity(key, "");
}

void ItemManager::addToTemporaryItemQuantity(const std::string& key, int delta) {
    setTemporaryItemQuantity(key, getTemporaryItemQuantity(key) + delta);
}

// Uses up temporary items first and takes the rest from the saved quantity. With 2 temporary and
// an amount of 5, the temporary ones go to 0 and the saved quantity drops by 3. A negative
// temporary quantity counts as none available.
void ItemManager::reduceQuantityWithTemporaryItems(const std::string& key, int amount) {
    const int available = std::max(getTemporaryItemQuantity(key), 0);
    if (amount < available) {
        addToTemporaryItemQuantity(key, -amount);
        return;
    }
    // Changed directly, without an announcement, because `addToQuantity` announces the new total
    // next. That holds for an exact match too, where it is called with 0.
    mTemporaryQuantities[key] -= available;
    addToQuantity(key, available - amount, "");
}

std::set<std::string> ItemManager::getItemExtraData(const std::string& key) const {
    const ItemData* const data = mData.find(key);
    return data ? data->extraData : std::set<std::string>{};
}

// Neither this nor `addItemExtraData` creates an entry or saves. The item must already have one,
// and the caller sees to the saving.
void ItemManager::setItemExtraData(const std::string& key, const std::set<std::string>& extraData) {
    if (ItemData* const data = mData.find(key)) {
        data->extraData = extraData;
    } else {
        LOG(Warning) << "Attempting to set extra data for an item we don't have ItemData for (Item: " << key << ")";
    }
}

void ItemManager::addItemExtraData(const std::string& key, const std::string& text) {
    if (ItemData* const data = mData.find(key)) {
        data->extraData.insert(text);
    } else {
        LOG(Warning) << "Attempting to add extra data for an item we don't have ItemData for (Item: " << key << ")";
    }
}

std::int64_t ItemManager::getLastRegenerationTime(const std::string& key) const {
    const ItemData* const data = mData.find(key);
    // The bounds keep the conversion to whole seconds in range and leave room to add an interval.
    // A time still ahead of the clock is dealt with in `regenerateItemQuantity`.
    return data ? static_cast<std::int64_t>(std::clamp(data->lastRegenerationTime, 0.0, LATEST_TIME)) : 0;
}

// Begins a step at the given time and saves. The item must not be null. Listeners are told the
// full interval, even when the step began some time ago.
void ItemManager::setLastRegenerationTime(const ResourceItem* item, std::int64_t seconds) {
    mData.getOrAdd(item->getName()).lastRegenerationTime = static_cast<double>(seconds);
    save();
    if (!hasReachedMaxRegenerationQuantity(item)) item->mRegenerationStartedSignal(item->getRegenerationInterval());
}

std::int64_t ItemManager::getEndOfStep(const ResourceItem& item) const {
    return getLastRegenerationTime(item.getName()) + static_cast<std::int64_t>(item.getRegenerationInterval());
}

int ItemManager::getRegenerationTimeRemaining(const std::string& key) const {
    const ResourceItem* const item = getRegeneratingItem(key);
    // Also true for null, so `item` can be dereferenced after this line. An unknown item therefore
    // reads as 0 seconds.
    if (hasReachedMaxRegenerationQuantity(item)) return 0;
    const std::int64_t remaining = getEndOfStep(*item) - TimeUtilities::getCurrentTime();
    // A step that is over but not yet credited by `update` shows as 0, not as a negative time.
    return static_cast<int>(std::clamp<std::int64_t>(remaining, 0, std::numeric_limits<int>::max()));
}

bool ItemManager::canItemBeRegenerated(const ResourceItem* item) const {
    // The test for the maximum has to come first, because it also rules out null for the calls
    // after it.
    return !hasReachedMaxRegenerationQuantity(item) && item->canRegenerate() &&
           TimeUtilities::getCurrentTime() >= getEndOfStep(*item);
}

bool ItemManager::hasReachedMaxRegenerationQuantity(const ResourceItem* item) const {
    // Null counts as full, which makes callers stop instead of regenerating.
    return !item || getQuantity(item->getName()) >= item->getRegenerationMaximumQuantity();
}

bool ItemManager::hasReachedMaxRegenerationQuantity(const std::string& key) const {
    const BaseItem* const item = getItem(key);
    if (!item) return true;
    ENGINE_ASSERT(item->canRegenerate(), "Item must be a resource");
    // The static cast depends on the assertion above: an item that can regenerate has to be a
    // ResourceItem.
    return hasReachedMaxRegenerationQuantity(static_cast<const ResourceItem*>(item));
}

// Credits all the steps that have ended since the stored start, then reports if the item is full.
// `update` calls it for each stored item, so the signal for a full item repeats and its listeners
// must cope with that.
void ItemManager::regenerateItemQuantity(const ResourceItem* item) {
    if (!item) return;
    // A step that begins after now began before the clock was set back. It starts again now, instead of lasting as
    // long as the clock moved.
    const std::int64_t now = TimeUtilities::getCurrentTime();
    if (!hasReachedMaxRegenerationQuantity(item) && getLastRegenerationTime(item->getName()) > now)
        setLastRegenerationTime(item, now);
    // The start moves on by one interval at a time and not to the present, so a part of a step is
    // not lost. With an interval of 1800, a start at 10000 and the clock at 14000, two steps are
    // credited, the start becomes 13600, and 400 seconds already count towards the third.
    while (canItemBeRegenerated(item)) {
        // The quantity goes first. If it reaches the maximum, `setLastRegenerationTime` then sees
        // a full item and does not announce another step.
        addToQuantity(item->getName(), static_cast<int>(item->getRegenerationQuantity()), REGENERATION_REASON);
        setLastRegenerationTime(item, getEndOfStep(*item));
    }
    if (hasReachedMaxRegenerationQuantity(item)) item->mMaxRegenerationQuantityReachedSignal();
}

void ItemManager::update(float) {
    // Walks a copy of the keys, so entries may be added meanwhile. Items that do not regenerate
    // come through as null and are ignored.
    for (const std::string& key : getAllItemNames()) regenerateItemQuantity(getRegeneratingItem(key));
}

// Repeats the present state to the item's listeners without changing it. Unlike a newly begun
// step, it passes the time remaining and not the full interval.
void ItemManager::invokeItemSignals(const std::string& key) const {
    if (const ResourceItem* const item = getRegeneratingItem(key)) {
        if (hasReachedMaxRegenerationQuantity(item)) {
            item->mMaxRegenerationQuantityReachedSignal();
        } else {
            item->mRegenerationStartedSignal(getRegenerationTimeRemaining(key));
        }
    }
    announceQuantity(key, "");
}

void ItemManager::scheduleRegenerationNotifications() const {
    // A session can end before the saved game has been read.
    if (!isFullyInitialized()) return;

    for (const std::string& key : getAllItemKeys()) {
        const ResourceItem* const item = getRegeneratingItem(key);
        if (!item || item->getNotificationName().empty()) continue;

        // Cancelled before the test for the maximum, so that an item which has filled up since
        // does not keep an outdated notification.
        globals().getNotificationManager().cancelNotification(item->getNotificationName());
        if (hasReachedMaxRegenerationQuantity(item)) continue;
        gameGlobals().getNotificationLoader().loadAndQueue(item->getNotificationName(), getTimeWhenFull(*item));
    }
}

// Adds the rest of the current step to the full steps after it. The item must be below its
// maximum, since `missing - 1` would wrap around at 0; the caller skips full items for that
// reason.
std::int64_t ItemManager::getTimeWhenFull(const ResourceItem& item) const {
    const unsigned missing = item.getRegenerationMaximumQuantity() - getQuantity(item.getName());
    // Rounds up, less the step already running. If 3 are missing, a step of 1 needs 2 further
    // steps, and a step of 2 needs 1.
    const unsigned furtherSteps = (missing - 1) / item.getRegenerationQuantity();
    return TimeUtilities::getCurrentTime() + getRegenerationTimeRemaining(item.getName()) +
           static_cast<std::int64_t>(furtherSteps * item.getRegenerationInterval());
}

void ItemManager::mergeIn(const Json::Value& blob) {
    ItemManagerData other;
    // Read into a separate record first, so a blob without a readable one leaves the quantities as
    // they are.
    if (readRecord(blob, BLOB_KEY, other)) mData.mergeIn(std::move(other));
}

// The lives are exempt from the clearing. Temporary quantities are not part of `mData` and stay as
// well.
void ItemManager::reset() { mData.clearAllItemsExcept({ENERGY_KEY}); }

}  // namespace game
