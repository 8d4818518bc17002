/*
 * Runs a power-up from activation to removal. `activate` either shows the description and waits
 * for a confirmation or goes straight to `consumePowerUp`, which performs the subclass's effect
 * and spends the item. Consumed and cancelled power-ups meet in `onFinishedInternal`, which waits
 * for clearing tiles, takes off the board's block if there is one, and has the manager remove the
 * object. `mIsSpent` guards against a second use, and `mHasBlockedGameboard` records whether a
 * block is still owed back to the board.
 */
#include "game/levelState/powerUps/BasePowerUpComponent.h"

#include "engine/components/rendering/SpriteComponent.h"
#include "engine/components/touch/Touchable.h"
#include "engine/globals/Config.h"
#include "engine/globals/Globals.h"
#include "engine/globals/globalValueRegistry/GlobalValueRegistry.h"
#include "game/UI/powerups/PowerUpDescriptionBarComponent.h"
#include "game/configData/PowerUpItem.h"
#include "game/globals/GameGlobals.h"
#include "game/globals/ItemManager.h"
#include "game/levelState/LevelStatusManagerComponent.h"
#include "game/levelState/UI/LevelUIManagerComponent.h"
#include "game/levelState/gameboard/GameboardStates.h"
#include "game/levelState/gameboard/TileSelectionComponent.h"
#include "game/levelState/powerUps/PowerUpManagerComponent.h"
#include "game/levelState/tiles/TileComponent.h"
#include "game/levelState/tutorial/TutorialComponent.h"

namespace game {
namespace {

constexpr stage::Color3 CAN_CONFIRM_COLOR{65, 208, 81};
constexpr stage::Color3 CANNOT_CONFIRM_COLOR{56, 56, 56};
// Pause before the drop when no tiles were being cleared at the finish; after a clear the drop
// follows without it.
constexpr float DROP_DELAY_SECONDS = 0.5f;

const std::string& firstNotEmpty(const std::string& preferred, const std::string& fallback) {
    return preferred.empty() ? fallback : preferred;
}

}  // namespace

REGISTER_SERIALIZED_TYPE(BasePowerUpComponent);

void BasePowerUpComponent::onRegisterSerializedMembers() {
    BaseTriggerComponent::onRegisterSerializedMembers();
    registerMember<&BasePowerUpComponent::mPowerUp>("PowerUp");
    registerMember<&BasePowerUpComponent::mPowerUpConsumedTriggers>("PowerUpConsumedTriggers");
}

// The item's own description is the default; a subclass may replace it later, before the bar is
// filled.
void BasePowerUpComponent::onSerializedMembersAssigned() { setDescriptionText(getPowerUpItem().getDescription()); }

const PowerUpItem& BasePowerUpComponent::getPowerUpItem(const std::string& name) {
    return engine::config<PowerUpItem>(PowerUpItem::POWERUP_DIRECTORY + name);
}

// The idle flag is read once here, because the signal reports only later changes. Without a board
// on the root it stays false, and `consumePowerUp` then ignores it.
void BasePowerUpComponent::onAddedToScene() {
    if (const auto* const board = getRootComponent<GameboardComponent>()) {
        mIsInIdleState = board->isIdle();
        board->getStateChangedSignal().connect<&BasePowerUpComponent::onGameboardStateChanged>(this);
    }
}

// Removal can come while the power-up still waits for the clear group to empty, so that connection
// is dropped here as well.
void BasePowerUpComponent::onRemovedFromScene() {
    stopFollowingGameboard();
    if (auto* const groups = getRootComponent<engine::GroupsManagerComponent>()) {
        groups->disconnectGroupChangedSignal<&BasePowerUpComponent::onTileClearGroupChanged>(
            TileComponent::TILE_CLEAR_GROUP, this);
    }
}

// Showing the description again lets `canActivatePowerUp` be asked anew for the changed board, so
// the confirm button keeps up with it.
void BasePowerUpComponent::onGameboardStateChanged() {
    if (mIsSpent) return;
    mIsInIdleState = getGameboard().isIdle();
    showDescription();
}

void BasePowerUpComponent::stopFollowingGameboard() {
    if (const auto* const board = getRootComponent<GameboardComponent>()) {
        board->getStateChangedSignal().disconnect<&BasePowerUpComponent::onGameboardStateChanged>(this);
    }
}

// Using it

void BasePowerUpComponent::activate() {
    if (mRequiresUserConfirmation) {
        showDescription();
    } else {
        consumePowerUp();
    }
}

void BasePowerUpComponent::consumePowerUp() {
    // A refusal leaves everything as it was: no item is spent and `mIsSpent` stays false, so a
    // later confirmation can still succeed.
    if (mIsSpent || (getRootComponent<GameboardComponent>() && !mIsInIdleState) || !canActivatePowerUp()) return;

    // Set before the triggers and the effect run, so that a call that comes back here from either
    // of them stops at the check above.
    mIsSpent = true;
    disableCancelButton();
    // The effect may change the board's state, and the description must not come back because of
    // that.
    stopFollowingGameboard();
    trigger(mPowerUpConsumedTriggers);
    performPowerUpAction();
    gameGlobals().getItemManager().reduceQuantityWithTemporaryItems(getPowerUpItem().getName(), 1);
    if (auto* const status = getRootComponent<LevelStatusManagerComponent>())
        status->incrementNumPowerUpUses(mPowerUp, 1);
    // By default this finishes at once. An effect that goes on for some time overrides it, and the
    // power-up then stays in the scene until it calls `onFinishedInternal` itself.
    onCompleted();
}

void BasePowerUpComponent::performPowerUpAction() { ENGINE_ASSERT(false, "Dervied classes to implement!"); }

// The state is only queued, so it may not be the current one yet when the power-up finishes;
// `unblockGameboardThen` allows for that.
void BasePowerUpComponent::blockGameboard() {
    mHasBlockedGameboard = true;
    getGameboard().queueState<GameboardComponent::BlockedState>();
}

// Ending

void BasePowerUpComponent::onFinishedInternal() {
    // A cancelled power-up arrives here without having passed through `consumePowerUp`, so the
    // flag is set on this path too.
    mIsSpent = true;
    TileSelectionComponent& selection = getTileSelection();
    // The loop empties its own copy of the list, so `deselect` cannot disturb it; the selection
    // itself is emptied afterwards.
    for (auto tiles = selection.getSelectedTiles(); !tiles.empty(); tiles.pop_back()) {
        if (auto* const tile = tiles.back()->getComponent<TileComponent>()) tile->deselect();
    }
    selection.removeAllTilesFromSelection();
    // The buttons go at once, while the bar itself may stay until the last tile has cleared.
    // `hideDescription` shows them again, ready for the next power-up.
    setDescriptionButtonsVisible(false);

    // Tiles are still being cleared: the rest of the ending is left to `onTileClearGroupChanged`.
    if (getGroupsManager().getGroup(TileComponent::TILE_CLEAR_GROUP)) {
        getGroupsManager().connectGroupChangedSignal<&BasePowerUpComponent::onTileClearGroupChanged>(
            TileComponent::TILE_CLEAR_GROUP, this);
        return;
    }
    hideDescription();
    // Only a power-up that held the board owes it a drop here. The others just leave, one step
    // later, so that the object is not taken out of the scene in the middle of its own call.
    if (mHasBlockedGameboard) {
        unblockGameboardThen([this] { runAfterDelay(DROP_DELAY_SECONDS, [this] { dropTiles(); }); });
    } else {
        runAtNextStep([this] { removePowerup(); });
    }
}

void BasePowerUpComponent::onTileClearGroupChanged(const engine::GroupsManagerComponent::GroupChangedEvent& event) {
    using Type = engine::GroupsManagerComponent::GroupChangedEvent::Type;
    // A closing level empties the group too.
    if (event.getType() != Type::Emptied || !getOwner()->isInScene() || !getSceneRoot()->isRunning()) return;

    // Disconnected first, because the tiles dropped next may be cleared in their turn and must not
    // end this power-up twice.
    getGroupsManager().disconnectGroupChangedSignal<&BasePowerUpComponent::onTileClearGroupChanged>(
        TileComponent::TILE_CLEAR_GROUP, this);
    hideDescription();
    // Tiles were cleared, so they drop whether or not this power-up blocked the board; without a
    // block the drop is queued immediately.
    unblockGameboardThen([this] { dropTiles(); });
}

// Only this power-up's own block may be taken off the queue: any other head belongs to somebody else.
void BasePowerUpComponent::unblockGameboardThen(std::function<void()> next) {
    // Tries again at each step until the block has become the current state. If another state is
    // still ahead of it in the queue, that one runs to its end first.
    if (mHasBlockedGameboard && !getGameboard().isInState<GameboardComponent::BlockedState>()) {
        runAtNextStep([this, next] { unblockGameboardThen(next); });
        return;
    }
    // The flag is cleared as it is read, so the block is dequeued once at most.
    if (std::exchange(mHasBlockedGameboard, false)) getGameboard().dequeueState();
    next();
}

// The drop is queued before the removal, while the board can still be reached through the scene's
// root.
void BasePowerUpComponent::dropTiles() {
    getGameboard().queueState<GameboardComponent::DropTilesState>(true);
    removePowerup();
}

void BasePowerUpComponent::removePowerup() { getPowerUpManager().removeActivePowerUp(getOwner()); }

// The description bar

void BasePowerUpComponent::showDescription() {
    auto* const ui = getRootComponent<LevelUIManagerComponent>();
    if (!ui) return;
    ui->setState<LevelUIManagerComponent::PowerUpDescriptionState>();
    PowerUpDescriptionBarComponent* const bar = getDescriptionBar();
    if (!bar) return;

    // Asked once, so that the button's touch and its colour agree.
    const bool canActivate = canActivatePowerUp();
    engine::SceneObject* const confirm = bar->getConfirmButton();
    // Order matters: the first call sets both visibility and touch, the second takes only touch
    // away. A power-up that needs confirmation but cannot be activated thus shows a grey button
    // that does not react.
    engine::setShownAndTouchable(confirm, mRequiresUserConfirmation);
    if (!canActivate) engine::setTouchable(confirm, false);

    const PowerUpItem& item = getPowerUpItem();
    // Texts written for the bar win over the general ones, so `mDescriptionText` appears only for
    // an item without a bar description.
    bar->setTitle(firstNotEmpty(item.getBarDisplayName(), item.getDisplayName()));
    bar->setDescription(engine::globals().getGlobalValueRegistry().replaceFunctionsWithRegisteredValues(
        nullptr, firstNotEmpty(item.getBarDescription(), mDescriptionText)));
    bar->setSprite(item.getSpritePath(), item.getAtlasPath());
    bar->alignButtons();

    // During a tutorial the player cannot back out. In a level without one the cancel button is
    // left as it is.
    if (const auto* const tutorial = getRootComponent<TutorialComponent>()) {
        engine::setShownAndTouchable(bar->getCancelButton(), tutorial->isTutorialOver());
    }
    if (auto* const face = confirm ? confirm->getComponent<engine::SpriteComponent>() : nullptr) {
        face->setColor(canActivate ? CAN_CONFIRM_COLOR : CANNOT_CONFIRM_COLOR);
    }
}

void BasePowerUpComponent::hideDescription() {
    if (auto* const ui = getRootComponent<LevelUIManagerComponent>())
        ui->setState<LevelUIManagerComponent::PowerUpButtonState>();
    setDescriptionButtonsVisible(true);
}

void BasePowerUpComponent::setDescriptionButtonsVisible(bool visible) {
    if (const PowerUpDescriptionBarComponent* const bar = getDescriptionBar()) {
        engine::setShownAndTouchable(bar->getConfirmButton(), visible);
        engine::setShownAndTouchable(bar->getCancelButton(), visible);
    }
}

// The button stays in view but no longer reacts: once the effect has begun, it cannot be
// cancelled.
void BasePowerUpComponent::disableCancelButton() {
    if (const PowerUpDescriptionBarComponent* const bar = getDescriptionBar()) {
        engine::setTouchable(bar->getCancelButton(), false);
    }
}

// Collaborators

GameboardComponent& BasePowerUpComponent::getGameboard() const {
    return requireRootComponent<GameboardComponent>("No GameboardComponent defined!");
}

TileSelectionComponent& BasePowerUpComponent::getTileSelection() const {
    return requireRootComponent<TileSelectionComponent>("No TileSelectionComponent defined!");
}

engine::GroupsManagerComponent& BasePowerUpComponent::getGroupsManager() const {
    return requireRootComponent<engine::GroupsManagerComponent>(
        "GroupsManagerComponent must exist on the root of the scene");
}

PowerUpManagerComponent& BasePowerUpComponent::getPowerUpManager() const {
    return requireRootComponent<PowerUpManagerComponent>("No PowerUpManagerComponent defined!");
}

// Null in a scene without the level's UI, which callers treat as having nothing to show.
PowerUpDescriptionBarComponent* BasePowerUpComponent::getDescriptionBar() const {
    const auto* const ui = getRootComponent<LevelUIManagerComponent>();
    return ui ? ui->getPowerUpDescriptionBar() : nullptr;
}

}  // namespace game
