#pragma once

#include <string>
#include <vector>

#include "engine/componentsCore/SceneComponent.h"

namespace engine {

/// Names the groups that its owner belongs to. The `GroupsManagerComponent` on the state's root lists the owner in them
/// from when it enters the scene, or is enabled there, until it leaves or is disabled.
class GroupsComponent : public SceneComponent {
public:
    using Signal = SignalDispatcher<GroupsComponent*, const std::string&>;

    static constexpr char JOIN_GROUP[] = "JoinGroup";
    static constexpr char LEAVE_GROUP[] = "LeaveGroup";

    /// For an object that may lack the component, and is then in no group.
    static void join(const SceneObject& object, const std::string& name);
    static void leave(const SceneObject& object, const std::string& name);
    static bool isMember(const SceneObject& object, const std::string& name);

    void joinGroup(const std::string& name);
    void leaveGroup(std::string name);
    void leaveAllGroups();

    bool isInGroup(const std::string& name) const;
    const std::vector<std::string>& getGroups() const { return mGroups; }

    /// Whether a manager lists the owner now.
    bool getIsGrouped() const { return mIsGrouped; }
    void addToGroupsManager();
    void removeFromGroupsManager();

    const Signal& getJoinedGroupSignal() const { return mJoinedGroupSignal; }
    const Signal& getLeftGroupSignal() const { return mLeftGroupSignal; }

protected:
    void onRegisterSerializedMembers() override;
    void onSerializedMembersAssigned() override;
    void onInitialize() override;
    void onEnabled() override { addToGroupsManager(); }
    void onDisabled() override { removeFromGroupsManager(); }
    void onAddedToScene() override { addToGroupsManager(); }
    void onRemovedFromScene() override { removeFromGroupsManager(); }

private:
    friend class GroupsManagerComponent;

    std::vector<std::string> mGroups;
    bool mIsGrouped = false;
    Signal mJoinedGroupSignal;
    Signal mLeftGroupSignal;
};

}  // namespace engine
