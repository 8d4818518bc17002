#pragma once

#include "game/UI/levelState/ExitDialogLauncherComponent.h"

namespace game {

class LevelStatusManagerComponent;

/// The settings menu over a level. It asks "Quit Level?" and leaves the answer to the level's status.
class SettingsMenuComponent : public ExitDialogLauncherComponent {
protected:
    void onRegisterSerializedMembers() override;
    void onAddedToScene() override;
    void setupDialog(ConfirmationDialogComponent& dialog) override;
    void cleanUpDialog(ConfirmationDialogComponent& dialog) override;

private:
    /// Null for a menu outside a level.
    LevelStatusManagerComponent* getLevelStatusComponent() const;
    LevelStatusManagerComponent& requireLevelStatus() const;
    bool isTiltHintOffered() const;
    void onDialogSceneStatePopped(engine::SceneState* state);
    void popSettingsMenu() const;

    bool mPopSettingsMenuOnDialogExit = true;
    engine::WeakPtr<engine::SceneObject> mTiltHintSetting;
};

}  // namespace game
