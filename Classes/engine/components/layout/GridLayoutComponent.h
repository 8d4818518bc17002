#pragma once

#include <unordered_map>

#include "engine/componentsCore/SceneComponent.h"

namespace engine {

/// Lays objects out on its owner in equal cells, counted from the lower left. A place outside the grid is fatal.
class GridLayoutComponent : public SceneComponent {
public:
    int getNumberOfRows() const { return mRows; }
    int getNumberOfColumns() const { return mColumns; }
    float getCellWidth() const { return mCellWidth; }
    float getCellHeight() const { return mCellHeight; }
    float getOffsetX() const { return mOffsetX; }
    float getOffsetY() const { return mOffsetY; }

    bool isGridLocationValid(int gridX, int gridY) const;
    int convertGridLocationToIndex(int gridX, int gridY) const { return gridX + gridY * mColumns; }

    /// The cell's centre.
    stage::Vec2 getPositionForGridLocation(int gridX, int gridY) const;

    /// Null for an empty cell.
    SceneObject* getObjectAtLocation(int gridX, int gridY) const;

    /// The cell must be empty.
    void addObjectAtLocation(SceneObject* object, int gridX, int gridY);
    stage::Ref<SceneObject> removeObjectAtLocation(int gridX, int gridY);

    void setOffset(float x, float y);
    void repositionCells();

protected:
    void onRegisterSerializedMembers() override;

private:
    int requireIndex(int gridX, int gridY) const;

    int mRows = 0;
    int mColumns = 0;
    float mCellWidth = 0.0f;
    float mCellHeight = 0.0f;
    float mOffsetX = 0.0f;
    float mOffsetY = 0.0f;
    std::unordered_map<int, stage::Ref<SceneObject>> mCells;
};

}  // namespace engine
