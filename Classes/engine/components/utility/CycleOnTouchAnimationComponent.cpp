#include "engine/components/utility/CycleOnTouchAnimationComponent.h"

#include "engine/components/rendering/SpineAnimationComponent.h"
#include "engine/components/touch/TouchComponent.h"

namespace engine {

REGISTER_SERIALIZED_TYPE(CycleOnTouchAnimationComponent);

void CycleOnTouchAnimationComponent::onRegisterSerializedMembers() {
    SceneComponent::onRegisterSerializedMembers();
    registerMember<&CycleOnTouchAnimationComponent::mAnimationNames>("AnimationNames");
    registerMember<&CycleOnTouchAnimationComponent::mShouldRepeatList>("ShouldRepeatList");
}

void CycleOnTouchAnimationComponent::onEnabled() {
    const auto& touch = getOwner()->requireComponent<TouchComponent>("Owner must have a TouchComponent.");
    touch.getTappedSignal().connectOnce<&CycleOnTouchAnimationComponent::onTapped>(this);
}

void CycleOnTouchAnimationComponent::onDisabled() {
    if (const auto* const touch = getOwner()->getComponent<TouchComponent>()) {
        touch->getTappedSignal().disconnect<&CycleOnTouchAnimationComponent::onTapped>(this);
    }
}

void CycleOnTouchAnimationComponent::onTapped() {
    const auto* const animation = getOwner()->getComponent<SpineAnimationComponent>();
    if (!animation || mAnimationNames.empty()) return;

    // Closing takes up where an unfinished opening has got to.
    stage::SkeletonNode* const skeleton = animation->getSkeletonAnimation();
    const stage::TrackEntry* const previous = skeleton->getState().current();
    const float unplayed = previous ? previous->endTime - previous->time : 0.0f;
    if (stage::TrackEntry* const next = skeleton->setAnimation(mAnimationNames[mNextIndex], false))
        next->time = unplayed;
    setupNextAnimation();
}

void CycleOnTouchAnimationComponent::setupNextAnimation() {
    if (mNextIndex + 1 < mAnimationNames.size()) {
        ++mNextIndex;
    } else if (mShouldRepeatList) {
        mNextIndex = 0;
    }
}

}  // namespace engine
