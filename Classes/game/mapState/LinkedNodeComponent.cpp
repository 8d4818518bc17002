/*
 * Keeps a map node's two views in step with the component's enabled state. Enabling or disabling
 * the component reaches setNodeEnabled(), which swaps the held views and switches touch. getView()
 * and getViewButton() then take their answer from what is attached, so there is no separate flag
 * to keep in line.
 */
#include "game/mapState/LinkedNodeComponent.h"

#include "engine/components/touch/TouchComponent.h"
#include "engine/components/transitions/PushStateButtonComponent.h"
#include "game/mapState/LevelNodeComponent.h"

namespace game {

REGISTER_SERIALIZED_TYPE(LinkedNodeComponent);

void LinkedNodeComponent::onRegisterSerializedMembers() {
    BaseTriggerComponent::onRegisterSerializedMembers();
    registerReadOnlyMember<&LinkedNodeComponent::mNext>("Next");
    registerReadOnlyMember<&LinkedNodeComponent::mEnabledView>("EnabledView");
    registerReadOnlyMember<&LinkedNodeComponent::mDisabledView>("DisabledView");
    registerReadOnlyMember<&LinkedNodeComponent::mActiveTriggers>("ActiveTriggers");
}

void LinkedNodeComponent::onInitialize() {
    BaseTriggerComponent::onInitialize();
    // Wrapped here and not at construction, when both view pointers are still null.
    mHeldEnabledView = engine::DetachableView(mEnabledView);
    mHeldDisabledView = engine::DetachableView(mDisabledView);
}

void LinkedNodeComponent::showDialog() { ENGINE_ASSERT(false, "Child classes to override"); }

void LinkedNodeComponent::setNodeEnabled(bool enabled) {
    if (enabled) {
        mHeldEnabledView.attach();
        mHeldDisabledView.detach();
    } else {
        // A node is also disabled when its map is torn down, and must not grow children then.
        if (getOwner()->isInScene()) mHeldDisabledView.attach();
        mHeldEnabledView.detach();
    }
    // The touch component is optional: a node without one only swaps its views.
    if (auto* const touch = getOwner()->getComponent<engine::TouchComponent>()) touch->setEnabled(enabled);
}

engine::SceneObject* LinkedNodeComponent::getView() const {
    // Also the answer when neither view is attached, so a returned view is not proof that it is on
    // screen.
    return mHeldEnabledView.isAttached() ? mEnabledView : mDisabledView;
}

LevelNodeComponent* LinkedNodeComponent::getNextLevelNode() const {
    return mNext ? mNext->getComponent<LevelNodeComponent>() : nullptr;
}

engine::PushStateButtonComponent* LinkedNodeComponent::getViewButton() const {
    const engine::SceneObject* const view = getView();
    return view ? view->getComponent<engine::PushStateButtonComponent>() : nullptr;
}

}  // namespace game
