/*
 * Implements a switch whose position is shown by one of two views. Taps and outside calls meet in
 * setToggledOn, which stores the position, swaps the views and then tells the listeners. The taps
 * are connected only while the component is enabled, but setToggledOn works regardless.
 */
#include "engine/components/ui/ToggleButtonComponent.h"

#include "engine/components/touch/TouchComponent.h"

namespace engine {

namespace {

TouchComponent* touchOf(const SceneObject* view) { return view ? view->getComponent<TouchComponent>() : nullptr; }

// The views are weakly held and may be gone after initialization, so null is accepted. Touch
// follows visibility, so that a hidden view takes no taps.
void show(SceneObject* view, bool isShown) {
    if (view) view->setVisible(isShown);
    if (TouchComponent* const touch = touchOf(view)) touch->setEnabled(isShown);
}

}  // namespace

REGISTER_SERIALIZED_TYPE(ToggleButtonComponent);

void ToggleButtonComponent::onRegisterSerializedMembers() {
    SceneComponent::onRegisterSerializedMembers();
    registerReadOnlyMember<&ToggleButtonComponent::mOnView>("OnView");
    registerReadOnlyMember<&ToggleButtonComponent::mOffView>("OffView");
    registerReadOnlyMember<&ToggleButtonComponent::mIsToggledOn>("IsToggledOn");
}

void ToggleButtonComponent::onInitialize() {
    ENGINE_ASSERT(mOnView && mOffView, "A toggle needs an OnView and an OffView");
    refreshView();
}

void ToggleButtonComponent::onEnabled() {
    if (const auto* on = touchOf(mOnView))
        on->getTappedSignal().connectOnce<&ToggleButtonComponent::onTappedOnView>(this);
    if (const auto* off = touchOf(mOffView))
        off->getTappedSignal().connectOnce<&ToggleButtonComponent::onTappedOffView>(this);
}

void ToggleButtonComponent::onDisabled() {
    if (const auto* on = touchOf(mOnView))
        on->getTappedSignal().disconnect<&ToggleButtonComponent::onTappedOnView>(this);
    if (const auto* off = touchOf(mOffView))
        off->getTappedSignal().disconnect<&ToggleButtonComponent::onTappedOffView>(this);
}

void ToggleButtonComponent::setToggledOn(bool on) {
    mIsToggledOn = on;
    refreshView();
    // Fired last, so that listeners find the new position and the right view already in place.
    mToggledSignal(on, this);
}

void ToggleButtonComponent::refreshView() {
    show(mOnView, mIsToggledOn);
    show(mOffView, !mIsToggledOn);
}

void ToggleButtonComponent::onTappedOnView() {
    // A tap counts only if its view belongs to the current position; a late one from the other
    // view would otherwise switch back.
    if (mIsToggledOn) toggle();
}

void ToggleButtonComponent::onTappedOffView() {
    if (!mIsToggledOn) toggle();
}

}  // namespace engine
