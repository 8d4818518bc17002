/*
 * Opens and closes a menu on alternate taps and shows one of two views to match. The menu object
 * is created on the first opening and kept afterwards, so closing only detaches it. The open flag
 * decides everything: openMenu and closeMenu change it first and do nothing if it already had the
 * wanted value.
 */
#include "engine/components/ui/ToggleMenuButtonComponent.h"

#include "engine/components/touch/TouchComponent.h"
#include "engine/globals/Globals.h"
#include "engine/globals/SceneFactory.h"

namespace engine {

namespace {

/// In front of everything else in the state.
constexpr int MENU_Z_ORDER = 10000;

}  // namespace

REGISTER_SERIALIZED_TYPE(ToggleMenuButtonComponent);

void ToggleMenuButtonComponent::onRegisterSerializedMembers() {
    SceneComponent::onRegisterSerializedMembers();
    registerReadOnlyMember<&ToggleMenuButtonComponent::mMenuName>("MenuName");
    registerReadOnlyMember<&ToggleMenuButtonComponent::mAddAsChild>("AddAsChild");
    registerReadOnlyMember<&ToggleMenuButtonComponent::mOnView>("OnView");
    registerReadOnlyMember<&ToggleMenuButtonComponent::mOffView>("OffView");
}

void ToggleMenuButtonComponent::onInitialize() {
    ENGINE_ASSERT(mOnView && mOffView, "A menu button needs an OnView and an OffView");
    refreshViews();
}

void ToggleMenuButtonComponent::onEnabled() {
    const auto& touch = getOwner()->requireComponent<TouchComponent>("Owner must have a TouchComponent.");
    touch.getTappedSignal().connectOnce<&ToggleMenuButtonComponent::onTapped>(this);
}

void ToggleMenuButtonComponent::onDisabled() {
    if (const auto* const touch = getOwner()->getComponent<TouchComponent>()) {
        touch->getTappedSignal().disconnect<&ToggleMenuButtonComponent::onTapped>(this);
    }
}

void ToggleMenuButtonComponent::onTapped() {
    if (mIsMenuOpen) {
        closeMenu();
    } else {
        openMenu();
    }
}

void ToggleMenuButtonComponent::openMenu() {
    // The flag is set before the menu is built, so a nested call returns here and the open signal
    // fires once per opening.
    if (std::exchange(mIsMenuOpen, true)) return;
    if (!mMenuObject) {
        mMenuObject = globals().getSceneFactory().createSceneObject(mMenuName);
        // Messages of the menu reach this component, which is set up once because the object is
        // reused.
        mMenuObject->startForwardingMessagesTo(this);
    }
    if (!mMenuObject->getParent()) attachMenu();
    refreshViews();
    mOnOpenSignal(this);
}

void ToggleMenuButtonComponent::closeMenu() {
    if (!std::exchange(mIsMenuOpen, false)) return;
    refreshViews();
    // mMenuObject keeps its reference, so the menu survives the removal and returns as it was
    // left.
    mMenuObject->removeFromParent();
    mOnCloseSignal(this);
}

void ToggleMenuButtonComponent::attachMenu() {
    if (mAddAsChild) {
        getOwner()->addChild(mMenuObject);
    } else {
        // On the scene root the menu does not inherit the owner's position, scale or visibility,
        // as it does when added as the owner's child.
        getSceneRoot()->addChild(mMenuObject, MENU_Z_ORDER);
    }
}

void ToggleMenuButtonComponent::refreshViews() {
    if (mOnView) mOnView->setVisible(mIsMenuOpen);
    if (mOffView) mOffView->setVisible(!mIsMenuOpen);
}

}  // namespace engine
