/*
 * Turns a pager's page on a tap, and shows or hides its owner by where the view stands. The
 * pager's scroll signal keeps the visibility current, and a tap goes through `goToIndex`. For an
 * animated turn, the pager's snapping is off from the tap until the end of the scroll is
 * signalled. The object with the pager is held weakly, so the pager is looked up anew at each use.
 */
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
    if (const auto* const pager = getPager()) {
        pager->getScrollViewDidScrollSignal().connectOnce<&ScrollViewSnapButtonComponent::showIfAPageLiesAhead>(this);
    }
    // The signal only reports later scrolls, so the first state is set here.
    showIfAPageLiesAhead();
}

void ScrollViewSnapButtonComponent::onDisabled() {
    if (const auto* const touch = getOwner()->getComponent<TouchComponent>()) {
        touch->getTappedSignal().disconnect<&ScrollViewSnapButtonComponent::onTapped>(this);
    }
    if (const auto* const pager = getPager()) {
        pager->getScrollViewDidScrollSignal().disconnect<&ScrollViewSnapButtonComponent::showIfAPageLiesAhead>(this);
    }
}

void ScrollViewSnapButtonComponent::setShouldSnapNext(bool snapNext) {
    mSnapNext = snapNext;
    showIfAPageLiesAhead();
}

ScrollViewComponent* ScrollViewSnapButtonComponent::getPager() const {
    return mScrollView ? mScrollView->getComponent<ScrollViewComponent>() : nullptr;
}

// By the page closest to the view, so that the button comes or goes as a drag or a turn reaches a page.
void ScrollViewSnapButtonComponent::showIfAPageLiesAhead() const {
    const ScrollViewComponent* const pager = getPager();
    // A negative maximum means that there are no pages, and the visibility is left as it is.
    if (!pager || pager->getMaxIndex() < 0) return;
    const int page = pager->getClosestIndex();
    // With a maximum of 2, a button that goes on shows on pages 0 and 1, and one that goes back on
    // 1 and 2.
    getOwner()->setVisible(mSnapNext ? page < pager->getMaxIndex() : page > 0);
}

void ScrollViewSnapButtonComponent::onTapped() {
    if (!mScrollView) return;
    auto& pager =
        mScrollView->requireComponent<ScrollViewComponent>("ScrollView object must have a ScrollViewComponent");

    if (mAnimateSnap) {
        // The pager hears this touch end too, and would snap back to the page that it has not left yet.
        pager.setShouldSnap(false);
        // Connected before the scroll starts, so that its end cannot be missed.
        pager.getScrollViewFinishedAnimatedScrollSignal()
            .connectOnce<&ScrollViewSnapButtonComponent::onScrollViewFinishedAnimatedScroll>(this);
    }
    // Counts from the page last chosen, not the closest: two quick taps from page 1 ask for 2 and
    // then 3. `goToIndex` clamps the result.
    pager.goToIndex(pager.getCurrentIndex() + (mSnapNext ? 1 : -1), mAnimateSnap);
}

void ScrollViewSnapButtonComponent::onScrollViewFinishedAnimatedScroll() {
    auto* const pager = getPager();
    if (!pager) return;
    pager->setShouldSnap(true);
    // Later animated scrolls, such as those of a swipe, must not come here.
    pager->getScrollViewFinishedAnimatedScrollSignal()
        .disconnect<&ScrollViewSnapButtonComponent::onScrollViewFinishedAnimatedScroll>(this);
}

}  // namespace engine
