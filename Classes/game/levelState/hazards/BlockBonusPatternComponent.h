#pragma once

#include <vector>

#include "engine/components/messages/triggers/BaseTriggerComponent.h"

namespace game {

class IBonusTileClearPattern;

/// Makes its tile the last that a bonus tile's line reaches.
class BlockBonusPatternComponent : public engine::BaseTriggerComponent {
public:
    bool isBlocking() const { return mIsBlocking; }
    void onTrigger();

protected:
    void onRegisterSerializedMembers() override;
    void onInitialize() override;
    void onEnabled() override;
    void onDisabled() override;
    void onAddedToScene() override;
    void onRemovedFromScene() override { onDisabled(); }

private:
    engine::MessageTriggers mTriggerTriggers;
    engine::MessageTriggers mBonusPatternBlockedTriggers;
    bool mIsBlocking = true;
    /// The patterns only ask whether the tile blocks, so none is ever listed here.
    std::vector<const IBonusTileClearPattern*> mBlockedPatterns;
};

}  // namespace game
