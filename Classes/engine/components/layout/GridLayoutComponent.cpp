/*
 * Stores objects sparsely in a map keyed by a single cell index, and keeps their node positions in
 * step with it. Access by location goes through `requireIndex`, which checks the range before
 * computing the key. Changing the offset recomputes the position of each stored object.
 */
#include "engine/components/layout/GridLayoutComponent.h"

namespace engine {
namespace {

std::string describeLocation(int gridX, int gridY) {
    return "Grid Location (" + std::to_string(gridX) + ", " + std::to_string(gridY) + ")";
}

}  // namespace

REGISTER_SERIALIZED_TYPE(GridLayoutComponent);

void GridLayoutComponent::onRegisterSerializedMembers() {
    SceneComponent::onRegisterSerializedMembers();
    registerReadOnlyMember<&GridLayoutComponent::mRows>("Rows");
    registerReadOnlyMember<&GridLayoutComponent::mColumns>("Columns");
    registerReadOnlyMember<&GridLayoutComponent::mCellWidth>("CellWidth");
    registerReadOnlyMember<&GridLayoutComponent::mCellHeight>("CellHeight");
    registerReadOnlyMember<&GridLayoutComponent::mOffsetX>("OffsetX");
    registerReadOnlyMember<&GridLayoutComponent::mOffsetY>("OffsetY");
}

bool GridLayoutComponent::isGridLocationValid(int gridX, int gridY) const {
    return gridX >= 0 && gridX < mColumns && gridY >= 0 && gridY < mRows;
}

int GridLayoutComponent::requireIndex(int gridX, int gridY) const {
    // The check keeps keys unique: with 4 columns, (4, 0) would otherwise share index 4 with (0,
    // 1).
    ENGINE_ASSERT(isGridLocationValid(gridX, gridY), describeLocation(gridX, gridY) + " isn't valid");
    return convertGridLocationToIndex(gridX, gridY);
}

stage::Vec2 GridLayoutComponent::getPositionForGridLocation(int gridX, int gridY) const {
    // The half cell gives the centre: offset 10, width 50 and column 2 give 10 + 2.5 * 50 = 135.
    // The location isn't range-checked here.
    return {mOffsetX + (static_cast<float>(gridX) + 0.5f) * mCellWidth,
            mOffsetY + (static_cast<float>(gridY) + 0.5f) * mCellHeight};
}

SceneObject* GridLayoutComponent::getObjectAtLocation(int gridX, int gridY) const {
    const auto cell = mCells.find(requireIndex(gridX, gridY));
    return cell == mCells.end() ? nullptr : cell->second.get();
}

void GridLayoutComponent::addObjectAtLocation(SceneObject* object, int gridX, int gridY) {
    const int index = requireIndex(gridX, gridY);
    ENGINE_ASSERT(mCells.count(index) == 0, describeLocation(gridX, gridY) + " already contains a cell");
    // The map takes its reference before the object leaves its old parent, so the object stays
    // referenced while it has no parent.
    mCells.emplace(index, object);
    object->removeFromParent();
    object->setPosition(getPositionForGridLocation(gridX, gridY));
    getOwner()->addChild(object);
}

stage::Ref<SceneObject> GridLayoutComponent::removeObjectAtLocation(int gridX, int gridY) {
    // `extract` takes the entry out but keeps its reference in the handle, so the object outlives
    // removal from the parent and can be returned. An empty cell gives null.
    const auto cell = mCells.extract(requireIndex(gridX, gridY));
    if (!cell) return nullptr;
    cell.mapped()->removeFromParent();
    return cell.mapped();
}

void GridLayoutComponent::setOffset(float x, float y) {
    mOffsetX = x;
    mOffsetY = y;
    repositionCells();
}

void GridLayoutComponent::repositionCells() {
    for (const auto& [index, object] : mCells) {
        // Reverses the index formula: with 4 columns, index 6 is column 2, row 1. With no columns
        // no location is valid, so the map is empty and nothing divides by zero.
        object->setPosition(getPositionForGridLocation(index % mColumns, index / mColumns));
    }
}

}  // namespace engine
