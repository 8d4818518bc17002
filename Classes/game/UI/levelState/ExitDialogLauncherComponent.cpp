/*
 * Opens a confirmation dialog over the current state when a button is tapped or a key is released.
 * Launching creates the dialog's state, lets the subclass fill it through setupDialog, and pushes
 * it. The state stays in mDialogState until its popped signal fires; then cleanUpDialog runs and
 * the pointer is emptied.
 */
#include "game/UI/levelState/ExitDialogLauncherComponent.h"

#include "engine/components/touch/KeyboardComponent.h"
#include "engine/components/touch/Touchable.h"
#include "engine/globals/Globals.h"
#include "engine/globals/SceneFactory.h"
#include "engine/globals/StateManager.h"
#include "engine/scenesCore/SceneState.h"
#include "game/UI/levelState/ConfirmationDialogComponent.h"
#include "game/levelState/LevelNames.h"

namespace game {

namespace {

using Launcher = ExitDialogLauncherComponent;

// The dialog component must sit on the root object of the state, because only the root is
// searched.
ConfirmationDialogComponent& dialogOf(const engine::SceneState& state) {
    return state.getRoot()->requireComponent<ConfirmationDialogComponent>("Need a ConfirmationDialogComponent");
}

}  // namespace

REGISTER_SERIALIZED_TYPE(ExitDialogLauncherComponent);

void ExitDialogLauncherComponent::launchExitDialog() {
    mDialogState = engine::globals().getSceneFactory().createSceneState(levelPaths::CONFIRMATION_DIALOG);
    mDialogState->getOnPoppedSignal().connect<&Launcher::onExitDialogPopped>(this);
    // The texts are set before the push, so the dialog does not enter the state stack unfilled.
    setupDialog(dialogOf(*mDialogState));
    engine::globals().getStateManager().pushState(mDialogState);
}

void ExitDialogLauncherComponent::onRegisterSerializedMembers() {
    SceneComponent::onRegisterSerializedMembers();
    registerMember<&Launcher::mShowExitDialogButton>("ShowExitDialogButton");
}

void ExitDialogLauncherComponent::onInitialize() {
    const auto* const key = getOwner()->getComponent<engine::KeyboardComponent>();
    // Either source is enough, and with both present both are connected to the same handler.
    ENGINE_ASSERT(mShowExitDialogButton || key, "Need Exit Button or a keyboard component");
    if (mShowExitDialogButton) engine::tapsOn(mShowExitDialogButton).connect<&Launcher::onExitButtonPress>(this);
    if (key) key->getKeyReleasedSignal().connect<&Launcher::onExitButtonPress>(this);
}

void ExitDialogLauncherComponent::onRemovedFromScene() {
    if (mShowExitDialogButton) engine::tapsOn(mShowExitDialogButton).disconnect<&Launcher::onExitButtonPress>(this);
    if (const auto* const key = getOwner()->getComponent<engine::KeyboardComponent>()) {
        key->getKeyReleasedSignal().disconnect<&Launcher::onExitButtonPress>(this);
    }
}

void ExitDialogLauncherComponent::onExitDialogPopped(engine::SceneState* state) {
    // The reset comes last, because the hook still needs the dialog inside the state.
    cleanUpDialog(dialogOf(*state));
    state->getOnPoppedSignal().disconnect<&Launcher::onExitDialogPopped>(this);
    mDialogState.reset();
}

}  // namespace game
