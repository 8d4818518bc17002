/*
 * Moves the owner to the world position of a group's first member, plus the offset. The groups
 * manager is looked up when the owner joins the scene, and anchoring has no effect before then.
 */
#include "engine/components/layout/AnchorToGroupComponent.h"

#include "engine/components/utility/GroupsManagerComponent.h"

namespace engine {

REGISTER_SERIALIZED_TYPE(AnchorToGroupComponent);

void AnchorToGroupComponent::onRegisterSerializedMembers() {
    BaseAnchorComponent::onRegisterSerializedMembers();
    registerMember<&AnchorToGroupComponent::mGroupName>("GroupName");
}

void AnchorToGroupComponent::onInitialize() { ENGINE_ASSERT(!mGroupName.empty(), "mGroupName must not be empty"); }

void AnchorToGroupComponent::onAddedToScene() {
    mGroupsManagerComponent = getRootComponent<GroupsManagerComponent>();
    ENGINE_ASSERT(mGroupsManagerComponent, "No groups manager component in the scene");
    anchorPosition();
}

void AnchorToGroupComponent::setGroupName(std::string name) {
    mGroupName = std::move(name);
    anchorPosition();
}

void AnchorToGroupComponent::anchorPosition() {
    // The manager is null until `onAddedToScene`, so an earlier `setGroupName` just stores the
    // name.
    if (!isEnabled() || !mGroupsManagerComponent) return;
    // A null group leaves the owner in place.
    if (const auto* const group = mGroupsManagerComponent->getGroup(mGroupName)) {
        getOwner()->setPosition(toParentSpace(group->front()->getWorldPosition() + getOffset()));
    }
}

}  // namespace engine
