#pragma once

#include <string>
#include <vector>

#include "engine/componentsCore/SceneComponent.h"
#include "stage/core/Geometry.h"
#include "stage/core/RefCounted.h"

namespace engine {
class SceneObject;
}

namespace game {

class GridSpaceComponent;

/// Draws a bonus line's beam from its tile to the farthest cell that the line clears on each side, so that a beam
/// stops where a gap or a shield stops the line, and a combined tile's beam runs every way that it clears. Each beam
/// ends on the edge of the last cell that it clears. The beam's picture must be a cell wide at most, so that a straight
/// beam stays in its row or column, and at its fullest reach it must be as wide as `HalfBeamWidth` says, so that a
/// slanted one meets its last cell's edges with its corners.
class BonusBeamComponent : public engine::SceneComponent {
public:
    /// Call once its owner stands in the scene, over the exploding tile, with the cell that the tile belongs to.
    void reachTo(const GridSpaceComponent* from, const std::vector<const GridSpaceComponent*>& cells);

protected:
    void onRegisterSerializedMembers() override;
    void onInitialize() override;

private:
    float pastTheLastMiddle(int direction) const;
    void addHalf(stage::Vec2 start, int direction, float length);
    void removeHalves();

    std::string mHalfBeam;           ///< A scene file that draws one half along its x axis, out from its origin.
    float mHalfBeamLength = 560.0f;  ///< How far that half reaches at its fullest, unscaled.
    float mHalfBeamWidth = 72.8f;    ///< How wide that half is while it reaches its fullest.
    float mCellSize = 80.0f;
    std::vector<stage::Ref<engine::SceneObject>> mHalves;
};

}  // namespace game
