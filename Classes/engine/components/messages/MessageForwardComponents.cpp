/*
 * Opens and closes message forwarding between the owner and a target as the components are enabled
 * and disabled. The base class supplies the target; subclasses pick the direction, add a name
 * filter on the owner, or take the owner's parent as the target. Registering and unregistering
 * both work on mTarget, so it must not change while a link is open.
 */
#include "engine/components/messages/MessageForwardComponents.h"

namespace engine {

REGISTER_SERIALIZED_TYPE(ObjectMessageForwardFromComponent);
REGISTER_SERIALIZED_TYPE(ObjectMessageForwardToComponent);
REGISTER_SERIALIZED_TYPE(SelectiveMessageForwardComponent);
REGISTER_SERIALIZED_TYPE(ReceiveMessagesFromParentComponent);

void BaseMessageForwardComponent::onRegisterSerializedMembers() {
    SceneComponent::onRegisterSerializedMembers();
    registerMember<&BaseMessageForwardComponent::mTarget>("Target");
}

SceneObject* BaseMessageForwardComponent::requireTarget() const {
    // A target that was set and has since expired passes and comes back as null; only one that was
    // never set fails.
    ENGINE_ASSERT(mTarget || mTarget.hasExpired(), getTypeName() + " of " + getOwner()->getName() + " needs a Target");
    return mTarget;
}

void ObjectMessageForwardFromComponent::registerForMessages() {
    if (SceneObject* const target = requireTarget()) target->startForwardingMessagesTo(getOwner());
}

void ObjectMessageForwardFromComponent::unregisterForMessages() {
    if (mTarget) mTarget->stopForwardingMessagesTo(getOwner());
}

void ObjectMessageForwardToComponent::registerForMessages() {
    if (SceneObject* const target = requireTarget()) getOwner()->startForwardingMessagesTo(target);
}

void ObjectMessageForwardToComponent::unregisterForMessages() {
    if (mTarget) getOwner()->stopForwardingMessagesTo(mTarget);
}

void SelectiveMessageForwardComponent::onRegisterSerializedMembers() {
    ObjectMessageForwardFromComponent::onRegisterSerializedMembers();
    registerMember<&SelectiveMessageForwardComponent::mAcceptedMessageNames>("AcceptedMessageNames");
}

void SelectiveMessageForwardComponent::registerForMessages() {
    ObjectMessageForwardFromComponent::registerForMessages();
    for (const std::string& name : mAcceptedMessageNames) getOwner()->addForwardingFilter(name);
}

void SelectiveMessageForwardComponent::unregisterForMessages() {
    ObjectMessageForwardFromComponent::unregisterForMessages();
    getOwner()->clearForwardingFilters();
}

SceneObject* ReceiveMessagesFromParentComponent::getParentObject() const {
    // Null when the owner has no parent or the parent is a node of another type; registration then
    // does nothing.
    return dynamic_cast<SceneObject*>(getOwner()->getParent());
}

void ReceiveMessagesFromParentComponent::registerForMessages() {
    // Being enabled and entering the scene both lead here, usually under the same parent.
    SceneObject* const parent = getParentObject();
    if (!parent || parent == mRegisteredParent) return;

    // The old link has to be cut while mTarget still points at the former parent, because
    // unregistering works on mTarget.
    unregisterForMessages();
    mTarget = mRegisteredParent = parent;
    SelectiveMessageForwardComponent::registerForMessages();
}

void ReceiveMessagesFromParentComponent::unregisterForMessages() {
    if (!mRegisteredParent) return;
    // Forgotten so that coming back to the same parent registers again instead of being taken for
    // a repeat.
    mRegisteredParent = nullptr;
    SelectiveMessageForwardComponent::unregisterForMessages();
}

}  // namespace engine
