#include "engine/components/ui/scroll/ScrollViewSnapButtonComponent.h"

#include "engine/components/touch/TouchComponent.h"
#include "engine/components/ui/scroll/ScrollViewComponent.h"

namespace engine {

REGISTER_SERIALIZED_TYPE(ScrollViewSnapButtonComponent);

void ScrollViewSnapButtonComponent::onRegisterSerializedMembers() {
    SceneComponent::onRegisterSerializedMembers();
    registerReadOnlyMember<&ScrollViewSnapButtonComponent::mScrollView>("ScrollView");
    registerReadOnlyMember<&ScrollViewSnapButtonComponent::mSnapNext>("SnapNext");
    registerReadOnlyMember<&ScrollViewSnapButtonComponent::mAnimateSnap>("AnimateSnap");
}

void ScrollViewSnapButtonComponent::onInitialize() {
    ENGINE_ASSERT(mScrollView, "ScrollViewSnapButtonComponent needs its ScrollView property set");
}

void ScrollViewSnapButtonComponent::onEnabled() {
    const auto& touch =
        getOwner()->requireComponent<TouchComponent>("ScrollViewSnapButtonComponent needs a touch component");
    touch.getTappedSignal().connectOnce<&ScrollViewSnapButtonComponent::onTapped>(this);
}

void ScrollViewSnapButtonComponent::onDisabled() {
    if (const auto* const touch = getOwner()->getComponent<TouchComponent>()) {
        touch->getTappedSignal().disconnect<&ScrollViewSnapButtonComponent::onTapped>(this);
    }
}

void ScrollViewSnapButtonComponent::onTapped() {
    if (!mScrollView) return;
    auto& pager =
        mScrollView->requireComponent<ScrollViewComponent>("ScrollView object must have a ScrollViewComponent");

    if (mAnimateSnap) {
        // The pager hears this touch end too, and would snap back to the page that it has not left yet.
        pager.setShouldSnap(false);
        pager.getScrollViewFinishedAnimatedScrollSignal()
            .connectOnce<&ScrollViewSnapButtonComponent::onScrollViewFinishedAnimatedScroll>(this);
    }
    pager.goToIndex(pager.getCurrentIndex() + (mSnapNext ? 1 : -1), mAnimateSnap);
}

void ScrollViewSnapButtonComponent::onScrollViewFinishedAnimatedScroll() {
    auto* const pager = mScrollView ? mScrollView->getComponent<ScrollViewComponent>() : nullptr;
    if (!pager) return;
    pager->setShouldSnap(true);
    pager->getScrollViewFinishedAnimatedScrollSignal()
        .disconnect<&ScrollViewSnapButtonComponent::onScrollViewFinishedAnimatedScroll>(this);
}

}  // namespace engine
