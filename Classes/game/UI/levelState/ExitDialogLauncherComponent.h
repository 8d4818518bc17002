#pragma once

#include <memory>

#include "engine/componentsCore/SceneComponent.h"

namespace game {

class ConfirmationDialogComponent;

/// Opens the confirmation dialog on a tap of a button, or on its owner's key. A subclass supplies the question.
class ExitDialogLauncherComponent : public engine::SceneComponent {
public:
    void launchExitDialog();

protected:
    void onRegisterSerializedMembers() override;
    void onInitialize() override;
    void onRemovedFromScene() override;

    /// Before the dialog is pushed, and as it is popped.
    virtual void setupDialog(ConfirmationDialogComponent& /*dialog*/) {}
    virtual void cleanUpDialog(ConfirmationDialogComponent& /*dialog*/) {}

    /// Empty while no dialog is open.
    const std::shared_ptr<engine::SceneState>& getDialogState() const { return mDialogState; }

private:
    void onExitButtonPress() { launchExitDialog(); }
    void onExitDialogPopped(engine::SceneState* state);

    engine::WeakPtr<engine::SceneObject> mShowExitDialogButton;
    std::shared_ptr<engine::SceneState> mDialogState;
};

}  // namespace game
