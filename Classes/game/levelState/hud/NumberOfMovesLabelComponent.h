#pragma once

#include "engine/componentsCore/SceneComponent.h"

namespace game {

/// Keeps its owner's label at the number of moves left.
class NumberOfMovesLabelComponent : public engine::SceneComponent {
public:
    void updateLabel(unsigned moves);

protected:
    void onAddedToScene() override;
    void onRemovedFromScene() override;
};

}  // namespace game
