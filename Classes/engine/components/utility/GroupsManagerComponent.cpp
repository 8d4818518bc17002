#include "engine/components/utility/GroupsManagerComponent.h"

#include <algorithm>

#include "engine/components/utility/GroupsComponent.h"

namespace engine {

REGISTER_SERIALIZED_TYPE(GroupsManagerComponent);

const GroupsManagerComponent::Group* GroupsManagerComponent::getGroup(const std::string& name) const {
    const auto group = mGroups.find(name);
    return group == mGroups.end() ? nullptr : &group->second;
}

// The flag and the connections change first, so that a listener which acts on the member finds them settled.
void GroupsManagerComponent::addObject(GroupsComponent* member) {
    if (std::exchange(member->mIsGrouped, true)) return;
    member->getJoinedGroupSignal().connect<&GroupsManagerComponent::onGroupJoined>(this);
    member->getLeftGroupSignal().connect<&GroupsManagerComponent::onGroupLeft>(this);
    addObjectToGroups(member, member->getGroups());
}

void GroupsManagerComponent::removeObject(GroupsComponent* member) {
    if (!std::exchange(member->mIsGrouped, false)) return;
    member->getJoinedGroupSignal().disconnect<&GroupsManagerComponent::onGroupJoined>(this);
    member->getLeftGroupSignal().disconnect<&GroupsManagerComponent::onGroupLeft>(this);
    removeObjectFromGroups(member, member->getGroups());
}

void GroupsManagerComponent::addObjectToGroups(GroupsComponent* member, std::vector<std::string> names) {
    for (const std::string& name : names) addObjectToGroup(member, name);
}

void GroupsManagerComponent::removeObjectFromGroups(GroupsComponent* member, std::vector<std::string> names) {
    for (const std::string& name : names) removeObjectFromGroup(member, name);
}

void GroupsManagerComponent::addObjectToGroup(GroupsComponent* member, const std::string& name) {
    mGroups[name].push_back(member->getOwner());
    announce({name, GroupChangedEvent::Type::Joined, member->getOwner()});
}

void GroupsManagerComponent::removeObjectFromGroup(GroupsComponent* member, const std::string& name) {
    const auto group = mGroups.find(name);
    if (group == mGroups.end()) return;

    SceneObject* const object = member->getOwner();
    Group& members = group->second;
    if (const auto place = std::ranges::find(members, object); place != members.end()) members.erase(place);
    const bool hasEmptied = members.empty();
    if (hasEmptied) mGroups.erase(group);

    announce({name, GroupChangedEvent::Type::Left, object});
    if (hasEmptied) announce({name, GroupChangedEvent::Type::Emptied, object});
}

void GroupsManagerComponent::announce(const GroupChangedEvent& event) {
    const auto signal = mGroupSignals.find(event.getGroupName());
    if (signal != mGroupSignals.end()) signal->second(event);
}

void GroupsManagerComponent::logGroups() const {
    LOG(Trace) << "---Groups Manager Component: Start Logging---";
    std::size_t total = 0;
    for (const auto& [name, members] : mGroups) {
        LOG(Trace) << "Group name: " << name << ", Size: " << members.size();
        total += members.size();
    }
    LOG(Trace) << "---Groups: " << total << " members in " << mGroups.size() << " groups";
}

}  // namespace engine
