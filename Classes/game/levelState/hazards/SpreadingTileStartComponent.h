#pragma once

#include <limits>
#include <string>
#include <vector>

#include "engine/componentsCore/SceneComponent.h"

namespace game {

class GridSpaceComponent;

/// Marks a cell whose tile is covered with ice when the level opens. Markers that share edges form an island, which
/// can freeze over in a wave from one of its cells.
class SpreadingTileStartComponent : public engine::SceneComponent {
public:
    void spreadToOccupier();
    void queueSpread(float delay);

    void createIslandHere();
    void joinIsland(const std::string& name);
    void queueSpreadingForIsland();

protected:
    void onRegisterSerializedMembers() override;
    void onAddedToScene() override;

private:
    using Markers = std::vector<SpreadingTileStartComponent*>;

    static constexpr int UNREACHED = std::numeric_limits<int>::max() - 1;

    void onInitialAnimationEnded();
    bool isInIsland() const { return !mIslandName.empty(); }
    const GridSpaceComponent& getGridSpace(
        const char* messageIfMissing = "Spreading tile start requires a grid space") const;
    Markers getMarkersIn(const std::string& group) const;
    Markers findNeighboursIn(const std::string& group) const;
    /// The markers of this one's island that the wave reaches next.
    Markers advanceWave(const Markers& front) const;

    std::string mSpreadingObjectPath;
    bool mSpreadFromCentroid = false;
    std::string mCentroidSpreadGroup = "SpreadFromCentroidGroup";

    std::string mIslandName;
    int mWaveDistance = UNREACHED;
    bool mHasSpread = false;  ///< A wave also takes in neighbours that were covered at once.
};

}  // namespace game
