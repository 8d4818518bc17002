#pragma once

#include <optional>

#include "engine/components/messages/triggers/BaseTriggerComponent.h"
#include "engine/utilities/conditionals/BaseSerializedConditional.h"

namespace engine {

/// Shows or hides its owner, and plays a list, by conditions from data: once for each entry, or continuously.
class ConditionalSurfacingComponent : public BaseTriggerComponent {
public:
    bool areConditionsMet() const { return areAllConditionsMet(mConditions); }

    /// Checks now, and acts unless the result is the same as last time.
    void updateStatus();

protected:
    void onRegisterSerializedMembers() override;
    void onAddedToScene() override;
    void onRemovedFromScene() override { stopChecking(); }

private:
    void onUpdate();
    void stopChecking();

    Conditions mConditions;
    bool mToggleVisibility = true;
    bool mContinuouslyUpdate = false;
    unsigned mContinuouslyUpdateSkipFrames = 0;
    MessageTriggers mConditionsMetTriggers;
    MessageTriggers mConditionsNotMetTriggers;

    unsigned mSkippedFrames = 0;
    std::optional<bool> mLastResult;
};

}  // namespace engine
