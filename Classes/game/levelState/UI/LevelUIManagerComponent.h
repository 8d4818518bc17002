#pragma once

#include <string>

#include "engine/components/fsm/FSMComponent.h"

namespace game {

class BaseGameModeComponent;
class PowerUpDescriptionBarComponent;

/// Builds what surrounds the board, on a level's root: the city's backdrop, the HUD, the power-up bar and the goal
/// card.
///
/// As a machine, it says whether the bottom of the screen offers the power-ups or describes the one in use.
class LevelUIManagerComponent : public engine::FSMComponent {
public:
    class PowerUpButtonState : public engine::FSMState {
    public:
        void onEnter() override;
    };

    /// The description covers the buttons, which stay where they are.
    class PowerUpDescriptionState : public engine::FSMState {
    public:
        void onEnter() override;
    };

    /// Null until this component has joined the scene.
    engine::SceneObject* getHud() const { return mHud; }

    /// A tutorial takes the place of the goal card.
    bool willShowPrelevelDialog() const;

    /// Null outside the description state.
    PowerUpDescriptionBarComponent* getPowerUpDescriptionBar() const;

protected:
    void onRegisterSerializedMembers() override;
    void onAddedToScene() override;

private:
    void initializeBackground();
    void initializeLevelHud();
    void initializePowerUpBar() { setState<PowerUpButtonState>(); }
    void initializePreLevelDialog();
    void pushPreLevelDialog();
    static std::string getLevelDescription();
    BaseGameModeComponent& getGameMode() const;

    std::string mPowerUpDescriptionBarPath;
    std::string mPowerUpBarPath;
    std::string mLevelBackgroundPath;  ///< The city's name, capitalized, completes it.

    engine::WeakPtr<engine::SceneObject> mPowerUpBar;
    engine::WeakPtr<engine::SceneObject> mDescriptionBar;
    engine::WeakPtr<engine::SceneObject> mHud;
};

}  // namespace game
