#pragma once

#include "game/UI/levelState/ExitDialogLauncherComponent.h"
#include "stage/input/Listeners.h"

namespace game {

/// Asks "Quit Game?", and on a yes sends the application to the background, where it keeps its state.
class QuitGameComponent : public ExitDialogLauncherComponent {
protected:
    void setupDialog(ConfirmationDialogComponent& dialog) override;
    void cleanUpDialog(ConfirmationDialogComponent& dialog) override;

private:
    void handleDialogButtonOnePress();
    void handleDialogButtonTwoPress(stage::KeyCode key);
};

}  // namespace game
