/*
 * Turns named groups of scene objects into highlighted regions, one for each member, by asking the
 * groups manager on the scene's root.
 */
#include "engine/components/ui/overlay/GroupsHighlightData.h"

#include "engine/components/utility/GroupsManagerComponent.h"
#include "engine/utilities/UIUtilities.h"

namespace engine {

REGISTER_SERIALIZED_TYPE(GroupsHighlightData);

void GroupsHighlightData::registerSerializedMembers() {
    registerReadOnlyMember<&GroupsHighlightData::mGroups>("Groups");
}

void GroupsHighlightData::calculateHighlightedRegions(const SceneObject& context) {
    // Without this, a second direct call would append every region again.
    mHighlightedRegions.clear();
    const SceneObject* const root = context.getSceneRoot();
    const auto* const groupsManagerComponent = root ? root->getComponent<GroupsManagerComponent>() : nullptr;
    ENGINE_ASSERT(groupsManagerComponent, "No groups manager component in the scene");

    for (const std::string& name : mGroups) {
        const auto* const group = groupsManagerComponent->getGroup(name);
        // An unknown name adds nothing. If no region results at all, `getHighlightedRegions`
        // calculates again on its next call.
        if (!group) continue;
        for (const SceneObject* member : *group) mHighlightedRegions.push_back(UIUtilities::getBounds(member, true));
    }
}

}  // namespace engine
