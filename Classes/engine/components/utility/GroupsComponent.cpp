#include "engine/components/utility/GroupsComponent.h"

#include <algorithm>

#include "engine/components/utility/GroupsManagerComponent.h"

namespace engine {

REGISTER_SERIALIZED_TYPE(GroupsComponent);

void GroupsComponent::onRegisterSerializedMembers() {
    SceneComponent::onRegisterSerializedMembers();
    registerMember<&GroupsComponent::mGroups>("Groups");
}

// The manager lists the owner once per name, and a repeated name would leave it listed after it had left.
void GroupsComponent::onSerializedMembersAssigned() {
    std::vector<std::string> names;
    for (std::string& name : mGroups) {
        if (std::ranges::find(names, name) == names.end()) names.push_back(std::move(name));
    }
    mGroups = std::move(names);
}

void GroupsComponent::onInitialize() {
    registerMessage<&GroupsComponent::joinGroup>(JOIN_GROUP);
    registerMessage<&GroupsComponent::leaveGroup>(LEAVE_GROUP);

    // One that entered the scene disabled is listed all the same, and its removal brings no `onDisabled`.
    getRemovedSignal().connect<&GroupsComponent::removeFromGroupsManager>(this);
}

void GroupsComponent::join(const SceneObject& object, const std::string& name) {
    if (auto* const groups = object.getComponent<GroupsComponent>()) groups->joinGroup(name);
}

void GroupsComponent::leave(const SceneObject& object, const std::string& name) {
    if (auto* const groups = object.getComponent<GroupsComponent>()) groups->leaveGroup(name);
}

bool GroupsComponent::isMember(const SceneObject& object, const std::string& name) {
    const auto* const groups = object.getComponent<GroupsComponent>();
    return groups && groups->isInGroup(name);
}

bool GroupsComponent::isInGroup(const std::string& name) const {
    return std::ranges::find(mGroups, name) != mGroups.end();
}

void GroupsComponent::joinGroup(const std::string& name) {
    if (isInGroup(name)) return;
    mGroups.push_back(name);
    mJoinedGroupSignal(this, name);
}

void GroupsComponent::leaveGroup(std::string name) {
    if (std::erase(mGroups, name) > 0) mLeftGroupSignal(this, name);
}

void GroupsComponent::leaveAllGroups() {
    for (const std::string& name : std::vector(mGroups)) leaveGroup(name);
}

void GroupsComponent::addToGroupsManager() {
    if (auto* const manager = getRootComponent<GroupsManagerComponent>()) manager->addObject(this);
}

void GroupsComponent::removeFromGroupsManager() {
    if (auto* const manager = getRootComponent<GroupsManagerComponent>()) manager->removeObject(this);
}

}  // namespace engine
