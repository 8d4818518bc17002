#pragma once

#include <string>

#include "engine/components/layout/BaseAnchorComponent.h"

namespace engine {

class GroupsManagerComponent;

/// Pins its owner to the first member of a group, and leaves it where it is while the group is empty.
class AnchorToGroupComponent : public BaseAnchorComponent {
public:
    void anchorPosition() override;
    void setGroupName(std::string name);

protected:
    void onRegisterSerializedMembers() override;
    void onInitialize() override;
    void onAddedToScene() override;

private:
    std::string mGroupName;
    WeakPtr<GroupsManagerComponent> mGroupsManagerComponent;
};

}  // namespace engine
