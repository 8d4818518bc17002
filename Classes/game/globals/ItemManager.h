#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/globals/BaseGlobal.h"
#include "engine/globals/blobConflictManager/BaseMergeableMembers.h"
#include "game/globals/ItemManagerData.h"

namespace game {

class BaseItem;
class ResourceItem;

/// How many lives and power-ups the player holds. Items go by their key, the config key of their definition.
///
/// Beside the saved quantity an item may have a temporary one, which is shown with it and spent first. Changes are
/// announced through the signals of the definitions.
class ItemManager : public engine::BaseGlobal, public engine::BaseMergeableMembers {
public:
    static constexpr char BLOB_KEY[] = "ItemManagerData";
    /// The lives.
    static constexpr char ENERGY_KEY[] = "items/resources/energy";

    ~ItemManager() override;

    void setupInitializationPhases(engine::InitializationManagerComponent* component) override;

    /// The definition, or null. The key may come from outside: only an item's record is ever returned.
    const BaseItem* getItem(const std::string& key) const;
    /// The items that a new player is given.
    std::vector<std::string> getAllItemKeys() const { return {ENERGY_KEY}; }
    /// The keys that the saved game has an entry for.
    std::vector<std::string> getAllItemNames() const;
    bool doesItemExist(const std::string& key) const { return mData.find(key) != nullptr; }

    unsigned getQuantity(const std::string& key) const;
    /// Stops at 0, and at a regenerating item's maximum. A change is tracked unless its reason is empty.
    void setQuantity(const std::string& key, int quantity, const std::string& reason, bool dontSave = false);
    void addToQuantity(const std::string& key, int delta, const std::string& reason, bool dontSave = false);

    /// A negative temporary quantity only hides units from the display.
    int getTemporaryItemQuantity(const std::string& key) const;
    unsigned getQuantityWithTemporaryItems(const std::string& key) const;
    void setTemporaryItemQuantity(const std::string& key, int quantity);
    void addToTemporaryItemQuantity(const std::string& key, int delta);
    /// Uses units up, the temporary ones first.
    void reduceQuantityWithTemporaryItems(const std::string& key, int amount);
    /// Fires no signal.
    void clearTemporaryItems() { mTemporaryQuantities.clear(); }

    /// Free texts that go with an item, such as who sent it. Only an item that has an entry can take them.
    std::set<std::string> getItemExtraData(const std::string& key) const;
    void setItemExtraData(const std::string& key, const std::set<std::string>& extraData);
    void addItemExtraData(const std::string& key, const std::string& text);

    /// When the current regeneration step began, in seconds since the epoch.
    std::int64_t getLastRegenerationTime(const std::string& key) const;
    void setLastRegenerationTime(const ResourceItem* item, std::int64_t seconds);
    /// The seconds until the next unit; 0 for an item that is full or does not regenerate.
    int getRegenerationTimeRemaining(const std::string& key) const;
    bool canItemBeRegenerated(const ResourceItem* item) const;
    bool hasReachedMaxRegenerationQuantity(const ResourceItem* item) const;
    bool hasReachedMaxRegenerationQuantity(const std::string& key) const;
    /// Catches up with every step that has passed.
    void regenerateItemQuantity(const ResourceItem* item);
    void update(float seconds);

    /// Announces the item's state again, for views that have just connected.
    void invokeItemSignals(const std::string& key) const;
    /// Queues the notification for the moment when the lives are full again.
    void scheduleRegenerationNotifications() const;

    /// Lives keep the local count, and a power-up that either copy has spent stays spent.
    void mergeIn(const Json::Value& blob) override;
    /// Lives survive it.
    void reset() override;

private:
    void initialize();
    void grantStartingItems();
    const ResourceItem* getRegeneratingItem(const std::string& key) const;
    void storeQuantity(const std::string& key, unsigned quantity);
    void storeRegeneratingQuantity(const ResourceItem& item, unsigned quantity);
    void announceQuantity(const std::string& key, const std::string& reason) const;
    std::int64_t getEndOfStep(const ResourceItem& item) const;
    std::int64_t getTimeWhenFull(const ResourceItem& item) const;

    ItemManagerData mData;
    std::map<std::string, int> mTemporaryQuantities;
};

}  // namespace game
