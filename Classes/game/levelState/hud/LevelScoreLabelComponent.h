#pragma once

#include "engine/componentsCore/SceneComponent.h"

namespace game {

/// Keeps its owner's label at the level's score.
class LevelScoreLabelComponent : public engine::SceneComponent {
public:
    void updateLabel(unsigned score);

protected:
    void onAddedToScene() override;
    void onRemovedFromScene() override;
};

}  // namespace game
