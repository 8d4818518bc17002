#pragma once

#include "engine/components/messages/triggers/BaseTriggerComponent.h"

namespace game {

/// Lets a scene file answer a hazard's number: with a list for each of the last few, and one for whether it is low.
class CountdownTriggerComponent : public engine::BaseTriggerComponent {
public:
    void onCount(int count, bool suppressDangerZone);
    void onClear() { trigger(mClearTriggers); }

protected:
    void onRegisterSerializedMembers() override;

private:
    const engine::MessageTriggers& getTriggersFor(int count) const;

    engine::MessageTriggers mDefaultTriggers;
    engine::MessageTriggers mFiveTriggers;
    engine::MessageTriggers mFourTriggers;
    engine::MessageTriggers mThreeTriggers;
    engine::MessageTriggers mTwoTriggers;
    engine::MessageTriggers mOneTriggers;
    engine::MessageTriggers mZeroTriggers;
    engine::MessageTriggers mClearTriggers;
    engine::MessageTriggers mOutsideDangerZoneTriggers;
    engine::MessageTriggers mInsideDangerZoneTriggers;
    int mDangerZoneNumber = 0;  ///< The highest count inside the zone.
};

}  // namespace game
