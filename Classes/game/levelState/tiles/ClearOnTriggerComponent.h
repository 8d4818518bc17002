#pragma once

#include "engine/componentsCore/SceneComponent.h"

namespace game {

/// Counts the hits that its tile takes, and clears it at the last.
class ClearOnTriggerComponent : public engine::SceneComponent {
public:
    int getNumTriggersRemainingToClear() const { return mNumTriggersRemaining; }
    void addTriggersToClear(int count) { mNumTriggersRemaining += count; }
    void reset() { mNumTriggersRemaining = mNumberOfUsesToClear; }

protected:
    void onRegisterSerializedMembers() override;
    void onInitialize() override;

private:
    void onTrigger();

    int mNumberOfUsesToClear = 1;
    int mNumTriggersRemaining = 0;
};

}  // namespace game
