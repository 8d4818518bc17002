#pragma once

#include <memory>
#include <string>

#include "engine/componentsCore/SceneComponent.h"

namespace game {

class BaseLevelEndCondition;

/// Keeps its owner's label at the progress of the level's win condition, such as "4/30".
class GameModeObjectiveLabelComponent : public engine::SceneComponent {
public:
    /// The text appears in the next frame.
    void updateLabel(const std::string& text);

protected:
    void onAddedToScene() override;
    void onRemovedFromScene() override;

private:
    std::shared_ptr<BaseLevelEndCondition> mCondition;
};

}  // namespace game
