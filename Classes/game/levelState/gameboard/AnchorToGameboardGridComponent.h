#pragma once

#include "engine/components/layout/BaseAnchorComponent.h"

namespace game {

class GridSpaceComponent;

/// Pins its owner to a cell of the board, wherever in the scene the owner lives.
class AnchorToGameboardGridComponent : public engine::BaseAnchorComponent {
public:
    void anchorPosition() override;

    void setGridX(int x) { setGrids(x, mGridY); }
    void setGridY(int y) { setGrids(mGridX, y); }
    void setGrids(int x, int y);

protected:
    void onRegisterSerializedMembers() override;
    void onAddedToScene() override { followGridSpace(); }

private:
    void followGridSpace();

    int mGridX = 0;
    int mGridY = 0;
    engine::WeakPtr<GridSpaceComponent> mGridSpace;
};

}  // namespace game
