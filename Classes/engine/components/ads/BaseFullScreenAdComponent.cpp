#include "engine/components/ads/BaseFullScreenAdComponent.h"

namespace engine {

void BaseFullScreenAdComponent::onRegisterSerializedMembers() {
    BaseStateAdComponent::onRegisterSerializedMembers();
    registerMember<&BaseFullScreenAdComponent::mShowWhenStateEntered>("ShowWhenStateEntered");
}

void BaseFullScreenAdComponent::onAddedToScene() {
    BaseStateAdComponent::onAddedToScene();
    showAtNextStep();
}

void BaseFullScreenAdComponent::onStateEntered() {
    if (mShowWhenStateEntered) showAtNextStep();
}

void BaseFullScreenAdComponent::showAtNextStep() {
    // Pushing a state both adds and enters it, which is one occasion for an ad and not two.
    mIsShowPending = true;
    runAtNextStep([this] {
        if (std::exchange(mIsShowPending, false)) showAd();
    });
}

}  // namespace engine
