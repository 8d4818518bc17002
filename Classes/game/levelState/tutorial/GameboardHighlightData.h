#pragma once

#include "engine/components/ui/overlay/BaseHighlightData.h"

namespace game {

/// Lights cells of the board through the overlay.
class GameboardHighlightData : public engine::BaseHighlightData {
public:
    void calculateHighlightedRegions(const engine::SceneObject& context) override;

protected:
    void registerSerializedMembers() override;

private:
    std::vector<int> mGridIndices;  ///< x, y, x, y and so on.
};

}  // namespace game
