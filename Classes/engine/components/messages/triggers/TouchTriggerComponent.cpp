/*
 * Binds five signals of a touch component to handlers: four play a list, and the fifth drops the
 * pointer when the touch component is removed. The binding is made at initialization and is not
 * tied to enabling; while this component is disabled the handlers still run, but trigger ignores
 * their lists.
 */
#include "engine/components/messages/triggers/TouchTriggerComponent.h"

#include "engine/components/touch/TouchComponent.h"

namespace engine {

REGISTER_SERIALIZED_TYPE(TouchTriggerComponent);

void TouchTriggerComponent::onRegisterSerializedMembers() {
    BaseTriggerComponent::onRegisterSerializedMembers();
    registerMember<&TouchTriggerComponent::mTappedTriggers>("TappedTriggers");
    registerMember<&TouchTriggerComponent::mTapCancelledTriggers>("TapCancelledTriggers");
    registerMember<&TouchTriggerComponent::mTouchBeganInsideTriggers>("TouchBeganInsideTriggers");
    registerMember<&TouchTriggerComponent::mTouchEndedInsideTriggers>("TouchEndedInsideTriggers");
    registerMember<&TouchTriggerComponent::mTouchComponent>("ConnectTarget");
}

void TouchTriggerComponent::onInitialize() {
    BaseTriggerComponent::onInitialize();
    // A touch component named in the serialized data takes precedence; the owner's own is looked
    // up only when none is set.
    if (!mTouchComponent) mTouchComponent = getOwner()->getComponent<TouchComponent>();
    connectToTouchComponent();
}

void TouchTriggerComponent::connectToTouchComponent() {
    // Having no touch component is allowed, and leaves the lists unplayed.
    if (!mTouchComponent) return;
    mTouchComponent->getTappedSignal().connect<&TouchTriggerComponent::onTapped>(this);
    mTouchComponent->getTapCancelledSignal().connect<&TouchTriggerComponent::onTapCancelled>(this);
    mTouchComponent->getTouchBeganInsideSignal().connect<&TouchTriggerComponent::onTouchBeganInside>(this);
    mTouchComponent->getTouchEndedInsideSignal().connect<&TouchTriggerComponent::onTouchEndedInside>(this);
    // The handler clears mTouchComponent, so a later connect or disconnect returns early.
    mTouchComponent->getRemovedSignal().connect<&TouchTriggerComponent::onConnectTargetRemoved>(this);
}

void TouchTriggerComponent::disconnectFromTouchComponent() {
    // The pointer is kept after disconnecting, so connectToTouchComponent can bind the same
    // component again.
    if (!mTouchComponent) return;
    mTouchComponent->getTappedSignal().disconnect<&TouchTriggerComponent::onTapped>(this);
    mTouchComponent->getTapCancelledSignal().disconnect<&TouchTriggerComponent::onTapCancelled>(this);
    mTouchComponent->getTouchBeganInsideSignal().disconnect<&TouchTriggerComponent::onTouchBeganInside>(this);
    mTouchComponent->getTouchEndedInsideSignal().disconnect<&TouchTriggerComponent::onTouchEndedInside>(this);
    mTouchComponent->getRemovedSignal().disconnect<&TouchTriggerComponent::onConnectTargetRemoved>(this);
}

}  // namespace engine
