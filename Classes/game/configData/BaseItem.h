#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/messages/SignalDispatcher.h"
#include "engine/serialization/Serialized.h"

namespace game {

/// The definition of something that the player holds a count of. Its config key, `getName()`, is the item key.
///
/// The count itself belongs to the `ItemManager`, which announces it through the definition's signals.
class BaseItem : public engine::Serialized {
public:
    static constexpr unsigned UNLIMITED = std::numeric_limits<int>::max();

    /// Keeps the result of a calculation within what a player can hold.
    static unsigned clampQuantity(std::int64_t quantity) {
        return static_cast<unsigned>(std::clamp<std::int64_t>(quantity, 0, UNLIMITED));
    }

    virtual bool canRegenerate() const { return false; }

    const std::string& getDisplayName() const { return mDisplayName; }
    const std::string& getSpritePath() const { return mSpritePath; }
    const std::string& getAtlasPath() const { return mAtlasPath; }
    /// The local notification that tells of a full stock; empty for none.
    const std::string& getNotificationName() const { return mNotificationName; }
    /// The most that gifts and requests may bring the player to.
    unsigned getMaximumTotalAmount() const { return mMaximumTotalAmount; }
    unsigned getNewPlayerStartAmount() const { return mNewPlayerStartAmount; }

    /// Carries the new quantity, temporary items included, and the reason for the change.
    const engine::SignalDispatcher<unsigned, std::string>& getQuantityChangedSignal() const {
        return mQuantityChangedSignal;
    }

protected:
    void registerSerializedMembers() override;

private:
    friend class ItemManager;

    std::string mDisplayName;
    std::string mSpritePath;
    std::string mAtlasPath;
    std::string mNotificationName;
    unsigned mMaximumTotalAmount = UNLIMITED;
    unsigned mNewPlayerStartAmount = 0;
    mutable engine::SignalDispatcher<unsigned, std::string> mQuantityChangedSignal;
};

}  // namespace game
