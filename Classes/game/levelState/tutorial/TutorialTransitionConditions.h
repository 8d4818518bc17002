#pragma once

#include "engine/componentsCore/SceneComponent.h"
#include "engine/utilities/conditionals/BaseConditional.h"

namespace game {

/// Says when a tutorial may move to its next step. It sits beside the `TutorialComponent`.
class BaseTutorialTransitionConditionComponent : public engine::BaseConditional, public engine::SceneComponent {};

/// Steps change only while the board is at rest.
class GameboardIdleTransitionConditionComponent : public BaseTutorialTransitionConditionComponent {
protected:
    bool checkCondition() override;
    void onAddedToScene() override;
    void onRemovedFromScene() override;
};

}  // namespace game
