/*
 * Prepares a level's start dialog: it takes the level from the scene state's parameters, fills in
 * title, goal and stars, and wires up the buttons. The power-ups picked are gathered in
 * mLevelParameters, which the start button is given when the dialog is added and which the
 * power-up buttons' signals go on changing. The start button's components are found in
 * onInitialize, which has to run before onAddedToScene uses them. Viewing, starting and closing
 * are each logged with the level and its stars.
 */
#include "game/mapState/LevelStartDialogComponent.h"

#include "engine/components/rendering/LabelComponent.h"
#include "engine/components/touch/TouchComponent.h"
#include "engine/components/transitions/LoadingTransitionStateParameters.h"
#include "engine/components/transitions/PopStateButtonComponent.h"
#include "engine/components/transitions/PushStateButtonComponent.h"
#include "engine/globals/Globals.h"
#include "engine/globals/TrackManager.h"
#include "engine/scenesCore/SceneState.h"
#include "game/UI/powerups/SelectPowerUpButtonComponent.h"
#include "game/configData/LevelMetaData.h"
#include "game/globals/GameGlobals.h"
#include "game/globals/LevelProgressionManager.h"
#include "game/levelState/LevelStateParameters.h"
#include "game/mapState/LevelMasteryUIComponent.h"
#include "game/mapState/LevelStartDialogStateParameters.h"
#include "game/mapState/MapStates.h"

namespace game {

using engine::LoadingTransitionStateParameters;
using engine::PushStateButtonComponent;
namespace tracking = engine::tracking;

REGISTER_SERIALIZED_TYPE(LevelStartDialogComponent);

void LevelStartDialogComponent::onRegisterSerializedMembers() {
    LevelDialogComponent::onRegisterSerializedMembers();
    registerMember<&LevelStartDialogComponent::mPushButtonObject>("StartButton");
    registerMember<&LevelStartDialogComponent::mCloseButton>("CloseButton");
    registerMember<&LevelStartDialogComponent::mPowerUpButtons>("PowerUpButtons");
    registerMember<&LevelStartDialogComponent::mGoalLabel>("GoalLabel");
    registerMember<&LevelStartDialogComponent::mTitleLabel>("TitleLabel");
    registerMember<&LevelStartDialogComponent::mStarPanel>("StarPanel");
}

void LevelStartDialogComponent::onInitialize() {
    ENGINE_ASSERT(mPushButtonObject, "PushButtonObject property must not be null.");
    mPushButton = mPushButtonObject->getComponent<PushStateButtonComponent>();
    ENGINE_ASSERT(mPushButton, "PushButton required as part of this component.");
    mPushButtonTouchComponent = mPushButtonObject->getComponent<engine::TouchComponent>();
    ENGINE_ASSERT(mPushButtonTouchComponent, "PushButtonObject must have a TouchComponent.");
}

void LevelStartDialogComponent::onAddedToScene() {
    engine::SceneState& state = *getOwner()->getSceneState();
    // describeLevel, getStarsEarned and track all read this member, so it must be set before any
    // of them runs.
    mSceneParams = state.getSceneStateParameters<LevelStartDialogStateParameters>();
    ENGINE_ASSERT(mSceneParams, "No Scene Params exist, so we cant setup the push button correctly.");

    const std::string& level = mSceneParams->getLevelFileName();
    // Gives the dialog a name of its own for each level number: for "states/levels/paris/3" the
    // state's name gets the suffix "_3".
    state.setOverrideName(state.getName() + "_" +
                          std::to_string(LevelProgressionManager::convertLevelNameToNumber(level)));
    describeLevel();
    // When the dialog was not opened from the map, popping it would not lead back there, so the
    // close button has to push the map instead.
    if (!mSceneParams->wasPushedFromMapState()) makeCloseButtonOpenMap();

    // A new object on each adding, so that choices from an earlier showing do not carry over. It
    // must exist before the signals below are connected, as their handlers write to it.
    mLevelParameters = std::make_shared<LevelStartStateParameters>();
    for (const SelectPowerUpButtonComponent* const button : getPowerUpButtons()) {
        button->getSelectedSignal().connect<&LevelStartDialogComponent::addPowerUpToSceneParameters>(this);
        button->getDeselectedSignal().connect<&LevelStartDialogComponent::removePowerUpFromSceneParameters>(this);
    }
    // Power-ups are picked after this line, and the button's parameters are not set again. The
    // choices count because the button is given the shared object itself.
    mPushButton->setSceneStateParameters(std::make_shared<LoadingTransitionStateParameters>(level, mLevelParameters));
    mPushButtonTouchComponent->getTappedSignal().connect<&LevelStartDialogComponent::onStartTapped>(this);
    // Needs mSceneParams, since the entry names the level and its stars.
    track("", tracking::VIEW);
}

void LevelStartDialogComponent::onRemovedFromScene() {
    // The list is built anew from the same objects, so it yields the buttons that were connected
    // on adding.
    for (const SelectPowerUpButtonComponent* const button : getPowerUpButtons()) {
        button->getSelectedSignal().disconnect<&LevelStartDialogComponent::addPowerUpToSceneParameters>(this);
        button->getDeselectedSignal().disconnect<&LevelStartDialogComponent::removePowerUpFromSceneParameters>(this);
    }
    mPushButtonTouchComponent->getTappedSignal().disconnect<&LevelStartDialogComponent::onStartTapped>(this);
    // Logged on every removal, whatever caused it, and not just for a tap on the close button.
    track("", tracking::CLOSE);
}

void LevelStartDialogComponent::addPowerUpToSceneParameters(const std::string& name) {
    mLevelParameters->addPowerUp(name);
}

void LevelStartDialogComponent::removePowerUpFromSceneParameters(const std::string& name) {
    mLevelParameters->removePowerUp(name);
}

void LevelStartDialogComponent::describeLevel() {
    if (mTitleLabel) mTitleLabel->setString(mSceneParams->getLevelName(), false);
    // A level without metadata leaves the goal label with the text it had. Title, goal and stars
    // are each optional in the content.
    if (const LevelMetaData* const level = getLevelMetaData(*mSceneParams); level && mGoalLabel) {
        mGoalLabel->setString(level->getDescription(), true);
    }
    // The message takes its stars as `unsigned`, so the return type of getStarsEarned matters
    // here.
    if (mStarPanel) mStarPanel->sendMessage(LevelMasteryUIComponent::MESSAGE_MASTERY_CHANGED, getStarsEarned());
}

void LevelStartDialogComponent::makeCloseButtonOpenMap() const {
    if (!mCloseButton) return;
    // Left enabled, it would pop the dialog on the same tap that pushes the map.
    if (auto* const pop = mCloseButton->getComponent<engine::PopStateButtonComponent>()) pop->setEnabled(false);
    if (auto* const push = mCloseButton->addComponent<PushStateButtonComponent>()) {
        push->setStateFileName(mapStates::MAP_LOADING_TRANSITION);
        // The same kind of parameters that carries a level file for the start button carries the
        // current city here.
        push->setSceneStateParameters(std::make_shared<LoadingTransitionStateParameters>(
            gameGlobals().getLevelProgressionManager().getCurrentCityName()));
    }
}

std::vector<SelectPowerUpButtonComponent*> LevelStartDialogComponent::getPowerUpButtons() const {
    std::vector<SelectPowerUpButtonComponent*> buttons;
    for (const engine::SceneObject* const object : mPowerUpButtons) {
        // Objects without the component are skipped, so the result can be shorter than
        // mPowerUpButtons.
        if (auto* const button = object->getComponent<SelectPowerUpButtonComponent>()) buttons.push_back(button);
    }
    return buttons;
}

unsigned LevelStartDialogComponent::getStarsEarned() const {
    // Asked anew on each call, so the star panel and every log entry show the count of that
    // moment.
    return gameGlobals().getLevelProgressionManager().getNumberOfMasteryEarnedForLevel(
        mSceneParams->getLevelFileName());
}

// Only logs the tap. Moving on to the level is left to the push button on the same object.
void LevelStartDialogComponent::onStartTapped() const { track(tracking::PLAY_BUTTON, tracking::CLICK); }

void LevelStartDialogComponent::track(const char* element, const char* action) const {
    // The stars are logged as text behind a fixed prefix, so a level with two stars gives a label
    // that ends in 2.
    engine::globals().getTrackManager().logCount(
        tracking::FLOWS, tracking::LEVEL_OBJECTIVE_SCREEN, element, action, mSceneParams->getLevelFileName(),
        tracking::MASTERY_STAR_PREFIX + std::to_string(getStarsEarned()), tracking::ONE);
}

}  // namespace game
