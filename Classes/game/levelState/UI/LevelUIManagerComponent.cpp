/*
 * Fills a level's root with its interface as soon as the component joins the scene: backdrop, HUD,
 * power-up bar and, unless a tutorial is present, the goal dialog. The backdrop and HUD hang from
 * the scene root, while the two bars hang from this component's owner and are swapped by the
 * states. Those states reach back into the manager through getFSM and share its weak pointers,
 * which do not keep the objects alive. The game mode on the root chooses the HUD and the dialog's
 * icon, so it must be there before this component is added.
 */
#include "game/levelState/UI/LevelUIManagerComponent.h"
#include "game/UI/powerups/PowerUpDescriptionBarComponent.h"

#include "engine/globals/Globals.h"
#include "engine/globals/SceneFactory.h"
#include "engine/globals/StateManager.h"
#include "engine/scenesCore/SceneState.h"
#include "engine/utilities/StringUtilities.h"
#include "game/UI/levelState/PreLevelDialogComponent.h"
#include "game/configData/ConfigDataUtilities.h"
#include "game/configData/LevelMetaData.h"
#include "game/globals/GameGlobals.h"
#include "game/globals/LevelProgressionManager.h"
#include "game/levelState/LevelNames.h"
#include "game/levelState/gameMode/BaseGameModeComponent.h"
#include "game/levelState/tutorial/TutorialComponent.h"

namespace game {

namespace {

constexpr char GOAL_TITLE[] = "Goal";

engine::SceneObject* addSceneObject(engine::SceneObject& parent, const std::string& sceneName) {
    engine::SceneObject* const object = engine::globals().getSceneFactory().createSceneObject(sceneName);
    parent.addChild(object);
    return object;
}

}  // namespace

REGISTER_SERIALIZED_TYPE(LevelUIManagerComponent);

// The bar is built on the first entry and reused afterwards, so returning from a description only
// removes the description bar. std::exchange clears the pointer before the removal, so
// getPowerUpDescriptionBar() already gives null while the object is being detached.
void LevelUIManagerComponent::PowerUpButtonState::onEnter() {
    auto& manager = getFSM<LevelUIManagerComponent>();
    if (!manager.mPowerUpBar) manager.mPowerUpBar = addSceneObject(*manager.getOwner(), manager.mPowerUpBarPath);
    if (manager.mDescriptionBar) std::exchange(manager.mDescriptionBar, nullptr)->removeFromParent();
}

void LevelUIManagerComponent::PowerUpDescriptionState::onEnter() {
    auto& manager = getFSM<LevelUIManagerComponent>();
    // Entering again while a description is up keeps it, instead of stacking a second one on top.
    if (manager.mDescriptionBar) return;
    manager.mDescriptionBar = addSceneObject(*manager.getOwner(), manager.mPowerUpDescriptionBarPath);
}

PowerUpDescriptionBarComponent* LevelUIManagerComponent::getPowerUpDescriptionBar() const {
    return mDescriptionBar ? mDescriptionBar->getComponent<PowerUpDescriptionBarComponent>() : nullptr;
}

bool LevelUIManagerComponent::willShowPrelevelDialog() const { return !getRootComponent<TutorialComponent>(); }

void LevelUIManagerComponent::onRegisterSerializedMembers() {
    FSMComponent::onRegisterSerializedMembers();
    registerMember<&LevelUIManagerComponent::mPowerUpDescriptionBarPath>("PowerUpDescriptionBarPath");
    registerMember<&LevelUIManagerComponent::mPowerUpBarPath>("PowerUpBarPath");
    registerMember<&LevelUIManagerComponent::mLevelBackgroundPath>("LevelBackgroundPath");
}

void LevelUIManagerComponent::onAddedToScene() {
    initializeBackground();
    initializeLevelHud();
    initializePowerUpBar();
    if (willShowPrelevelDialog()) initializePreLevelDialog();
}

void LevelUIManagerComponent::initializeBackground() {
    // The path is joined without a separator: a prefix ending in "city" and the name "rome" give
    // "cityRome".
    const std::string city = gameGlobals().getLevelProgressionManager().getCurrentCityShortName();
    addSceneObject(*getSceneRoot(), mLevelBackgroundPath + engine::StringUtilities::capitalize(city));
}

void LevelUIManagerComponent::initializeLevelHud() {
    mHud = addSceneObject(*getSceneRoot(), getGameMode().getHudName());
}

void LevelUIManagerComponent::initializePreLevelDialog() {
    // As an action of the level's root, this also waits for the loading transition to let the level run.
    runAtNextStep([this] { pushPreLevelDialog(); });
}

// Labels and icon are set before pushState, so the dialog is complete when its state takes over.
void LevelUIManagerComponent::pushPreLevelDialog() {
    const auto state = engine::globals().getSceneFactory().createSceneState(levelPaths::PRE_LEVEL_DIALOG);
    auto& dialog = state->getRoot()->requireComponent<PreLevelDialogComponent>("Need a PreLevelDialogComponent");
    dialog.setLabels(GOAL_TITLE, getLevelDescription());
    addSceneObject(*dialog.getIconContainer(), getGameMode().getPreLevelIconName());
    engine::globals().getStateManager().pushState(state);
}

std::string LevelUIManagerComponent::getLevelDescription() {
    // With no level played yet the name is empty, and the metadata lookup is skipped in favour of
    // an empty description.
    const std::string& level = gameGlobals().getLevelProgressionManager().getLastPlayedLevelName();
    return level.empty() ? "" : ConfigDataUtilities::getLevelMetaData(level).getDescription();
}

BaseGameModeComponent& LevelUIManagerComponent::getGameMode() const {
    // The lookup asks for the base class, so the level's root may carry whichever concrete mode it
    // likes.
    auto* const gameMode = getSceneRoot()->getComponentDynamic<BaseGameModeComponent>();
    ENGINE_ASSERT(gameMode, "No BaseGameModeComponent found!");
    return *gameMode;
}

}  // namespace game
