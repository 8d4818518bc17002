/*
 * Runs the quit dialog of the settings menu and closes the menu once that dialog is gone. The
 * answers go straight from the dialog's signals to the LevelStatusManagerComponent; this component
 * listens only for the dialog's scene state being popped. It then waits one step and pops its own
 * state if that is on top. On entering the scene it also takes out the tilt hint setting where
 * that is not offered.
 */
#include "game/UI/levelState/SettingsMenuComponent.h"

#include "engine/globals/ExperimentManager.h"
#include "engine/globals/ExperimentNames.h"
#include "engine/globals/Globals.h"
#include "engine/globals/StateManager.h"
#include "engine/scenesCore/SceneState.h"
#include "game/UI/levelState/ConfirmationDialogComponent.h"
#include "game/levelState/LevelStateParameters.h"
#include "game/levelState/LevelStatusManagerComponent.h"
#include "game/levelState/gameMode/GolfGameModeComponent.h"

namespace game {

namespace {

// Used as template arguments of both connect and disconnect, so that setup and clean-up name the
// same handlers.
constexpr auto QUIT = &LevelStatusManagerComponent::handleQuitDialogButtonOnePress;
constexpr auto RESUME = &LevelStatusManagerComponent::handleQuitDialogButtonTwoPress;

}  // namespace

REGISTER_SERIALIZED_TYPE(SettingsMenuComponent);

void SettingsMenuComponent::onRegisterSerializedMembers() {
    ExitDialogLauncherComponent::onRegisterSerializedMembers();
    registerMember<&SettingsMenuComponent::mPopSettingsMenuOnDialogExit>("PopSettingsMenuOnDialogExit");
    registerMember<&SettingsMenuComponent::mTiltHintSetting>("TiltHintSetting");
}

void SettingsMenuComponent::onAddedToScene() {
    if (mTiltHintSetting && !isTiltHintOffered()) mTiltHintSetting->removeFromParent();
}

void SettingsMenuComponent::setupDialog(ConfirmationDialogComponent& dialog) {
    LevelStatusManagerComponent& status = requireLevelStatus();
    dialog.getButtonOnePressedSignal().connect<QUIT>(&status);
    dialog.getButtonTwoPressedSignal().connect<RESUME>(&status);
    // Closing the dialog is answered like Cancel, by the same handler.
    dialog.getClosedButtonPressedSignal().connect<RESUME>(&status);
    dialog.setLabelStrings("Quit Level?", "You will lose", "Ok", "Cancel");
    getDialogState()->getOnPoppedSignal().connect<&SettingsMenuComponent::onDialogSceneStatePopped>(this);
}

void SettingsMenuComponent::cleanUpDialog(ConfirmationDialogComponent& dialog) {
    const LevelStatusManagerComponent& status = requireLevelStatus();
    dialog.getButtonOnePressedSignal().disconnect<QUIT>(&status);
    dialog.getButtonTwoPressedSignal().disconnect<RESUME>(&status);
    dialog.getClosedButtonPressedSignal().disconnect<RESUME>(&status);
}

LevelStatusManagerComponent* SettingsMenuComponent::getLevelStatusComponent() const {
    // The scene state's parameters come first. Without them, or with a null status in them, the
    // search goes on at this scene's root and may still end in null.
    const auto parameters = getOwner()->getSceneState()->getSceneStateParameters<LevelSettingsStateParameters>();
    if (parameters && parameters->getLevelStatusManager()) return parameters->getLevelStatusManager();
    return getRootComponent<LevelStatusManagerComponent>();
}

LevelStatusManagerComponent& SettingsMenuComponent::requireLevelStatus() const {
    LevelStatusManagerComponent* const status = getLevelStatusComponent();
    // A quit dialog makes sense only with a level to quit, so null is an error here, while
    // isTiltHintOffered accepts it.
    ENGINE_ASSERT(status, "Scene must have a LevelStatusManagerComponent");
    return *status;
}

bool SettingsMenuComponent::isTiltHintOffered() const {
    if (!engine::globals().getExperiment().isEnabled(engine::experiments::TILT_HINT)) return false;
    const LevelStatusManagerComponent* const status = getLevelStatusComponent();
    // With the experiment on, the hint is offered outside a level, and within one only if a
    // GolfGameModeComponent is found at the level's root.
    return !status || status->getRootComponent<GolfGameModeComponent>();
}

void SettingsMenuComponent::onDialogSceneStatePopped(engine::SceneState* state) {
    // setupDialog connects this for each dialog, so the connection is dropped after one use.
    state->getOnPoppedSignal().disconnect<&SettingsMenuComponent::onDialogSceneStatePopped>(this);
    // The menu's own pop is put off a step, because this runs while the pop of the dialog is still
    // being signalled.
    runAtNextStep([this] { popSettingsMenu(); });
}

void SettingsMenuComponent::popSettingsMenu() const {
    engine::StateManager& states = engine::globals().getStateManager();
    // The answer may have brought another state to the top by now, and popState would then remove
    // that one instead of the menu.
    if (mPopSettingsMenuOnDialogExit && states.getCurrentState().get() == getOwner()->getSceneState())
        states.popState();
}

}  // namespace game
