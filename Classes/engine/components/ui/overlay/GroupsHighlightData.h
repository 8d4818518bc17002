#pragma once

#include <string>
#include <vector>

#include "engine/components/ui/overlay/BaseHighlightData.h"

namespace engine {

/// Highlights every member of some groups.
class GroupsHighlightData : public BaseHighlightData {
public:
    void calculateHighlightedRegions(const SceneObject& context) override;

protected:
    void registerSerializedMembers() override;

private:
    std::vector<std::string> mGroups;
};

}  // namespace engine
