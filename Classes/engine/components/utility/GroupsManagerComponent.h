#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/componentsCore/SceneComponent.h"
#include "engine/utilities/MapUtilities.h"

namespace engine {

class GroupsComponent;

/// Keeps a scene state's named sets of objects, and tells listeners when one changes. It sits on the state's root.
class GroupsManagerComponent : public SceneComponent {
public:
    using Group = std::vector<SceneObject*>;

    class GroupChangedEvent {
    public:
        /// `Emptied` follows the `Left` of a group's last member.
        enum class Type { Joined = 0, Left = 1, Emptied = 2 };

        GroupChangedEvent(std::string groupName, Type type, SceneObject* changedObject)
            : mGroupName(std::move(groupName)), mType(type), mChangedObject(changedObject) {}

        const std::string& getGroupName() const { return mGroupName; }
        Type getType() const { return mType; }
        SceneObject* getChangedObject() const { return mChangedObject; }

    private:
        std::string mGroupName;
        Type mType;
        SceneObject* mChangedObject;
    };

    /// The members in order of joining; null when there are none. Copy it before doing anything that may change it.
    const Group* getGroup(const std::string& name) const;
    /// Empty when there are none.
    Group copyGroup(const std::string& name) const { return valueOr(mGroups, name); }

    /// The group need not exist yet, and the connection outlives it.
    template <auto Method, typename Listener>
    void connectGroupChangedSignal(const std::string& name, Listener* listener) {
        mGroupSignals[name].template connect<Method>(listener);
    }

    template <auto Method, typename Listener>
    void disconnectGroupChangedSignal(const std::string& name, Listener* listener) {
        if (const auto signal = mGroupSignals.find(name); signal != mGroupSignals.end()) {
            signal->second.template disconnect<Method>(listener);
        }
    }

    void addObject(GroupsComponent* member);
    void removeObject(GroupsComponent* member);

    void addObjectToGroup(GroupsComponent* member, const std::string& name);
    void removeObjectFromGroup(GroupsComponent* member, const std::string& name);

    /// The names are copied, since listeners may change the member's own list.
    void addObjectToGroups(GroupsComponent* member, std::vector<std::string> names);
    void removeObjectFromGroups(GroupsComponent* member, std::vector<std::string> names);

    void logGroups() const;

private:
    void onGroupJoined(GroupsComponent* member, const std::string& name) { addObjectToGroup(member, name); }
    void onGroupLeft(GroupsComponent* member, const std::string& name) { removeObjectFromGroup(member, name); }
    void announce(const GroupChangedEvent& event);

    std::map<std::string, Group> mGroups;
    std::map<std::string, SignalDispatcher<const GroupChangedEvent&>> mGroupSignals;
};

}  // namespace engine
