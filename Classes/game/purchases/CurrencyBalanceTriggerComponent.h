#pragma once

#include <cstdint>

#include "engine/components/messages/triggers/BaseTriggerComponent.h"

namespace game {

/// Plays a list when the token balance rises or falls.
class CurrencyBalanceTriggerComponent : public engine::BaseTriggerComponent {
public:
    void triggerIfBalanceChanged();

protected:
    void onRegisterSerializedMembers() override;
    void onInitialize() override;
    void onEnabled() override;

private:
    engine::MessageTriggers mBalanceChangedTriggers;  ///< Stands in for whichever of the other two is empty.
    engine::MessageTriggers mBalanceIncreasedTriggers;
    engine::MessageTriggers mBalanceDecreasedTriggers;
    std::int64_t mLastBalance = 0;
};

}  // namespace game
