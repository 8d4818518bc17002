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

/// Lets a level's start card teach a power-up that a lesson has given: its tutorial begins on the first card that
/// opens once that lesson's level is won, while the player holds the power-up and the card's level lets it be picked.
class StartCardPowerUpTransitionConditionComponent : public BaseTutorialTransitionConditionComponent {
protected:
    void onRegisterSerializedMembers() override;
    bool checkCondition() override;
    void onAddedToScene() override;

private:
    std::string mPowerUp;     ///< As `PowerUpItem` names it.
    std::string mAfterLevel;  ///< The level whose lesson gives the power-up.
};

}  // namespace game
