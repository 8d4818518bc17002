#pragma once

#include <set>
#include <string>

#include "engine/components/messages/triggers/BaseTriggerComponent.h"

namespace game {

/// Plays a trigger list when an item's quantity changes.
class ItemQuantityTriggerComponent : public engine::BaseTriggerComponent {
protected:
    void onRegisterSerializedMembers() override;
    void onEnabled() override;
    void onDisabled() override;

private:
    void onItemQuantityChanged(unsigned quantity, const std::string& reason);

    std::string mItemName;
    std::set<std::string> mAcceptedReasons;            ///< Empty accepts every reason.
    engine::MessageTriggers mQuantityChangedTriggers;  ///< For a direction that has no list of its own.
    engine::MessageTriggers mQuantityIncreasedTriggers;
    engine::MessageTriggers mQuantityDecreasedTriggers;
    unsigned mLastQuantity = 0;
};

}  // namespace game
