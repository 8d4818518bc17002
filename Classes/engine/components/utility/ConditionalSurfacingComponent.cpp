#include "engine/components/utility/ConditionalSurfacingComponent.h"

namespace engine {

REGISTER_SERIALIZED_TYPE(ConditionalSurfacingComponent);

void ConditionalSurfacingComponent::onRegisterSerializedMembers() {
    using Self = ConditionalSurfacingComponent;
    BaseTriggerComponent::onRegisterSerializedMembers();
    registerReadOnlyMember<&Self::mConditions>("Conditions");
    registerReadOnlyMember<&Self::mToggleVisibility>("ToggleVisibility");
    registerReadOnlyMember<&Self::mContinuouslyUpdate>("ContinuouslyUpdate");
    registerReadOnlyMember<&Self::mContinuouslyUpdateSkipFrames>("ContinuouslyUpdateSkipFrames");
    registerReadOnlyMember<&Self::mConditionsMetTriggers>("SurfacingConditionsMetTriggers");
    registerReadOnlyMember<&Self::mConditionsNotMetTriggers>("SurfacingConditionsNotMetTriggers");
}

void ConditionalSurfacingComponent::onAddedToScene() {
    getOwner()->getUpdateSignal().connectOnce<&ConditionalSurfacingComponent::onUpdate>(this);
}

void ConditionalSurfacingComponent::stopChecking() {
    getOwner()->getUpdateSignal().disconnect<&ConditionalSurfacingComponent::onUpdate>(this);
}

void ConditionalSurfacingComponent::onUpdate() {
    if (!mContinuouslyUpdate) {
        stopChecking();
    } else if (mSkippedFrames++ < mContinuouslyUpdateSkipFrames) {
        return;
    }
    mSkippedFrames = 0;
    updateStatus();
}

void ConditionalSurfacingComponent::updateStatus() {
    const bool areMet = areConditionsMet();
    if (std::exchange(mLastResult, areMet) == areMet) return;

    if (mToggleVisibility) getOwner()->setVisible(areMet);
    trigger(areMet ? mConditionsMetTriggers : mConditionsNotMetTriggers);
}

}  // namespace engine
