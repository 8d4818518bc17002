/*
 * Runs a tile's life on the board: being picked into a word, being hit, clearing and going back to
 * its pool. A hit sends TRIGGER to the tile; ClearOnTriggerComponent may answer with CLEAR, which
 * starts clear, then removeTile after a delay, then two trigger lists. When both lists have
 * finished and no flyup is pending, onTileClearingComplete takes the tile out of the scene and
 * pools it. The selected, clearing and layer flags steer these paths, and reset must lower them
 * before reuse. Selection state is shared with TileSelectionComponent, so both sides have to
 * change together.
 */
#include "game/levelState/tiles/TileComponent.h"

#include <algorithm>
#include <cmath>

#include "engine/components/rendering/SpriteComponent.h"
#include "engine/components/touch/TouchComponent.h"
#include "engine/components/utility/GroupsComponent.h"
#include "engine/components/utility/NodeRetainerComponent.h"
#include "engine/globals/Config.h"
#include "engine/globals/ExperimentManager.h"
#include "engine/globals/ExperimentNames.h"
#include "engine/globals/Globals.h"
#include "engine/globals/SceneFactory.h"
#include "engine/globals/poolManager/Pools.h"
#include "game/animation/FlyupComponent.h"
#include "game/levelState/LevelNames.h"
#include "game/levelState/gameMode/BaseGameModeComponent.h"
#include "game/levelState/gameboard/GameboardComponent.h"
#include "game/levelState/gameboard/GridSpaceComponent.h"
#include "game/levelState/gameboard/TileSelectionComponent.h"
#include "game/levelState/gameboard/WordFormationComponent.h"
#include "game/levelState/tiles/ClearOnTriggerComponent.h"
#include "game/levelState/tiles/EffectSpawnerComponent.h"
#include "game/levelState/tiles/TileMovementComponent.h"
#include "game/levelState/tiles/TileMovementData.h"
#include "stage/scene/Sprite.h"

namespace game {
namespace {

using engine::GroupsComponent;
using engine::SceneObject;
using engine::TouchComponent;

constexpr int CLEAR_LIST = 1;
constexpr int NON_OVERRIDABLE_CLEAR_LIST = 2;

/// Behind every tile.
constexpr int CONNECTOR_Z_ORDER = -1;

engine::NodeRetainerComponent& retainerOf(const engine::SceneComponent& component) {
    return component.requireRootComponent<engine::NodeRetainerComponent>(
        "NodeRetainerComponent must exist on root of scene");
}

}  // namespace

REGISTER_SERIALIZED_TYPE(TileComponent);

void TileComponent::onRegisterSerializedMembers() {
    BaseTriggerComponent::onRegisterSerializedMembers();
    registerMember<&TileComponent::mSelectedTriggers>("SelectedTriggers");
    registerMember<&TileComponent::mTouchEnteredWhileSelectedTriggers>("TouchEnteredWhileSelectedTriggers");
    registerMember<&TileComponent::mTouchEndedWhileSelectedTriggers>("TouchEndedWhileSelectedTriggers");
    registerMember<&TileComponent::mDeselectedTriggers>("DeselectedTriggers");
    registerMember<&TileComponent::mClearFlyupTriggers>("ClearFlyupTriggers");
    registerMember<&TileComponent::mClearTriggers>("ClearTriggers");
    // Both names fill the same list, so a scene file may use either.
    registerMember<&TileComponent::mClearTriggers>("ClearedTriggers");
    registerMember<&TileComponent::mNonOverridableClearTriggers>("NonOverridableClearTriggers");
    registerMember<&TileComponent::mHintTriggers>("HintTriggers");
    registerMember<&TileComponent::mAreBonusTileTriggersDisabled>("DisableBonusTileTriggers");
    registerMember<&TileComponent::mView>("View");
}

void TileComponent::onInitialize() {
    BaseTriggerComponent::onInitialize();
    // Without a View the owner serves as its own, so later code can use mView unchecked.
    if (!mView) mView = getOwner();
    registerMessage<&TileComponent::clear>(levelMessages::CLEAR);
    registerMessage<&TileComponent::reset>(engine::SceneObjectPool::RESET_FOR_POOL_MESSAGE);

    const std::string key = TileMovementComponent::TILE_MOVEMENT_DATA_FILE;
    ENGINE_ASSERT(engine::hasConfig(key), "TileMovementData not found at " + key);
}

void TileComponent::onEnabled() {
    const auto* const touch = getOwner()->getComponent<TouchComponent>();
    if (!touch) return;
    touch->getTappedSignal().connectOnce<&TileComponent::onTapped>(this);
    touch->getTouchMovedIntoSignal().connectOnce<&TileComponent::onTouchEntered>(this);
    touch->getTouchTunnelledThroughSignal().connectOnce<&TileComponent::onTouchEntered>(this);
    touch->getTouchEndedInsideSignal().connectOnce<&TileComponent::onTouchEndedInside>(this);
}

void TileComponent::onDisabled() {
    const auto* const touch = getOwner()->getComponent<TouchComponent>();
    if (!touch) return;
    touch->getTappedSignal().disconnect<&TileComponent::onTapped>(this);
    touch->getTouchMovedIntoSignal().disconnect<&TileComponent::onTouchEntered>(this);
    touch->getTouchTunnelledThroughSignal().disconnect<&TileComponent::onTouchEntered>(this);
    touch->getTouchEndedInsideSignal().disconnect<&TileComponent::onTouchEndedInside>(this);
}

void TileComponent::onAddedToScene() {
    // The gameboard must exist, as its idle signal is what ends a tile's triggered state during
    // play; the selection and the spawner are optional.
    const auto& gameboard = requireRootComponent<GameboardComponent>("Scene should have a gameboard component");
    gameboard.getEnterIdleStateSignal().connect<&TileComponent::setIsNotBeingTriggered>(this);
    if (auto* const selection = getRootComponent<TileSelectionComponent>()) {
        selection->getTileAddedSignal().connect<&TileComponent::onTileAddedToSelection>(this);
    }
    if (auto* const spawner = getOwner()->getComponent<EffectSpawnerComponent>()) {
        spawner->getFlyupSpawnedSignal().connect<&TileComponent::onFlyupSpawned>(this);
    }
}

void TileComponent::onRemovedFromScene() {
    if (const auto* const gameboard = getRootComponent<GameboardComponent>()) {
        gameboard->getEnterIdleStateSignal().disconnect<&TileComponent::setIsNotBeingTriggered>(this);
    }
    if (auto* const selection = getRootComponent<TileSelectionComponent>()) {
        selection->getTileAddedSignal().disconnect<&TileComponent::onTileAddedToSelection>(this);
    }
    if (auto* const spawner = getOwner()->getComponent<EffectSpawnerComponent>()) {
        spawner->getFlyupSpawnedSignal().disconnect<&TileComponent::onFlyupSpawned>(this);
    }
}

// Accepts null and objects that are no tiles, and answers null for both.
GridSpaceComponent* TileComponent::gridSpaceOf(const SceneObject* tile) {
    const auto* const component = tile ? tile->getComponent<TileComponent>() : nullptr;
    return component ? component->getGridSpace() : nullptr;
}

const TileMovementData& TileComponent::getTileMovementData() { return TileMovementComponent::getTileMovementData(); }

GridSpaceComponent* TileComponent::getGridSpace() const { return mGridSpace; }

void TileComponent::setGridSpace(GridSpaceComponent* gridSpace) { mGridSpace = gridSpace; }

void TileComponent::playAnimationTriggers(const engine::MessageTriggers& triggers, int listId) {
    BaseTriggerComponent::trigger(triggers, listId);
}

void TileComponent::hintTrigger(float delay) {
    runAfterDelay(delay, [this] { hintTriggerInternal(); });
}

// Selection

TileSelectionComponent& TileComponent::getSelection() const {
    return requireRootComponent<TileSelectionComponent>("No TileSelectionComponent exists!");
}

bool TileComponent::areAllSelectionRestrictionsMet() const {
    return getSelection().areAllSelectionRestrictionsMet(getOwner());
}

bool TileComponent::canBeSelectedForCurrentWordFormation() const {
    return mCanBeUsedInWordFormation && areAllSelectionRestrictionsMet();
}

void TileComponent::setCanBeUsedInWordFormation(bool value, bool alsoWordList) {
    mCanBeUsedInWordFormation = value;
    if (alsoWordList) mCanBeUsedInWordList = value;
}

bool TileComponent::select() {
    if (mIsSelected) return true;
    // A tile on its way off the board would go to its pool still listed in the word, which would then be played
    // with a letter that is gone.
    if (mIsClearing) return false;
    TileSelectionComponent& selection = getSelection();
    // While word formation is bypassed, mCanBeUsedInWordFormation is not asked, so a tile barred
    // from words can still be picked.
    const bool isAllowed = selection.shouldIgnoreWordFormation() ? areAllSelectionRestrictionsMet()
                                                                 : canBeSelectedForCurrentWordFormation();
    if (!isAllowed) return false;

    mIsSelected = true;
    // Must come before the tile is added, or the last tile in the selection would be this one and
    // the connector would join it to itself.
    if (const SceneObject* const previous = selection.getLastTileInSelection()) connectTo(*previous);
    enterSelectedLayer();
    selection.addTileObjectToSelection(getOwner());
    if (mCanAnimate) playAnimationTriggers(mSelectedTriggers);
    return true;
}

void TileComponent::deselect() {
    if (!mIsSelected) return;
    TileSelectionComponent& selection = getSelection();
    // Tiles leave the selection from its end, so the ones picked after this tile go first: else one of them would
    // leave in its place and this tile would stay listed, unselected, however it then leaves the board.
    selection.deselectTilesAfter(getOwner());
    // Guards the removal below: taking the last entry off without this check could drop some other
    // tile.
    const bool isListed = selection.getLastTileInSelection() == getOwner();
    mIsSelected = false;
    if (!mIsClearing) leaveSelectedLayer();
    mTileDeselectSignal();

    // A clearing tile stays in the raised layer and plays the touch-ended list instead of the
    // deselected one.
    if (mCanAnimate && !mIsClearing) {
        playAnimationTriggers(mDeselectedTriggers);
    } else if (mCanAnimate && mIsInSelectedLayer) {
        playAnimationTriggers(mTouchEndedWhileSelectedTriggers);
    }
    if (isListed) selection.removeLastTileFromSelection();
    releaseConnector();
}

void TileComponent::abandonSwipe() {
    auto* const selection = getRootComponent<TileSelectionComponent>();
    if (mIsSelected && selection) selection->deselectAllTiles();
}

void TileComponent::connectTo(const SceneObject& previousTile) {
    if (!mIsBoardConnectorEnabled || !previousTile.getComponent<TileComponent>()->mIsBoardConnectorEnabled) return;
    releaseConnector();
    // The connector sits halfway between the tiles. With x before y, atan2 measures from the y
    // axis: a previous tile at (0, 0) and this one at (0, 100) give 0, so rotation 90 at (0, 50);
    // this one at (100, 0) gives 90, so rotation 180 at (50, 0).
    const stage::Vec2 way = getOwner()->getPosition() - previousTile.getPosition();
    mConnector = engine::globals().getSceneFactory().createSceneObject(TILE_CONNECTOR_PATH);
    mConnector->setPosition(previousTile.getPosition() + way / 2);
    mConnector->setRotation(90.0f + stage::toDegrees(std::atan2(way.x, way.y)));
    getOwner()->getParent()->addChild(mConnector, CONNECTOR_Z_ORDER);
}

void TileComponent::releaseConnector() {
    // The field is emptied before pooling, so a repeated release does nothing and the connector is
    // not pooled twice.
    if (mConnector) std::exchange(mConnector, nullptr)->putInPool(TILE_CONNECTOR_PATH);
}

void TileComponent::enterSelectedLayer() {
    // The flag changes even when the tile may not animate; just the move depends on mCanAnimate. A
    // second call in a row does nothing.
    if (!std::exchange(mIsInSelectedLayer, true) && mCanAnimate) moveToSelectedLayer();
}

void TileComponent::leaveSelectedLayer() {
    if (std::exchange(mIsInSelectedLayer, false) && mCanAnimate) moveToGridspaceLayer();
}

void TileComponent::moveToSelectedLayer() {
    if (mGridSpace) mGridSpace->moveTileLayer(GameboardComponent::TILESPACE_SELECTED_LAYER);
}

void TileComponent::moveToGridspaceLayer() {
    if (mGridSpace) mGridSpace->moveTileLayer(GameboardComponent::TILESPACE_LAYER);
}

// Swipes go through the selection; taps count only while a power-up is picking tiles.
void TileComponent::onTapped() {
    if (const auto* const words = getRootComponent<WordFormationComponent>(); words && words->isEnabled()) return;
    if (mIsSelected) {
        deselect();
    } else {
        select();
    }
}

void TileComponent::onTouchEntered() {
    if (!mIsSelected || getSelection().getLastTileInSelection() == getOwner()) return;
    playAnimationTriggers(mTouchEnteredWhileSelectedTriggers);
    enterSelectedLayer();
}

void TileComponent::onTouchEndedInside() {
    if (mIsSelected) playAnimationTriggers(mTouchEndedWhileSelectedTriggers);
}

// Only the tile under the finger stands out above the others.
void TileComponent::onTileAddedToSelection(SceneObject* tile) {
    // By now the new tile is last, so the one it followed is second from the end, and that one
    // steps down from the raised layer.
    if (!mIsSelected || tile == getOwner() || getSelection().getPenultimateTileInSelection() != getOwner()) return;
    playAnimationTriggers(mTouchEndedWhileSelectedTriggers);
    leaveSelectedLayer();
}

// Triggering and clearing

void TileComponent::trigger(const engine::MessageTriggers* overrideClearTriggers) {
    // The flag set in hit stays until the board goes idle, so several effects that reach the tile
    // in one turn take off one use between them.
    if (!mIsBeingTriggered) hit(overrideClearTriggers);
}

// A cage or ice adds its own hits to those of its tile, so the tile's count covers every layer on it. A tile that a
// neighbour has already hit in this turn goes all the same.
void TileComponent::smash(const engine::MessageTriggers* overrideClearTriggers) {
    const auto* const hits = getOwner()->getComponent<ClearOnTriggerComponent>();
    if (!hits) {
        trigger(overrideClearTriggers);
        return;
    }
    if (mIsClearing) return;
    // With 3 hits left, the loop sends two plain hits and the last one follows with the override.
    // The override has to come last, because a plain hit empties the stored list.
    for (int left = hits->getNumTriggersRemainingToClear(); left > 1; --left) hit(nullptr);
    hit(overrideClearTriggers);
}

void TileComponent::hit(const engine::MessageTriggers* overrideClearTriggers) {
    if (mCanAnimate) {
        // Copied, because the clear reads the list after a delay, when the caller's may be gone. A
        // null argument empties what an earlier hit left.
        mOverrideClearTriggers = overrideClearTriggers ? *overrideClearTriggers : engine::MessageTriggers();
        if (mGridSpace) mGridSpace->getOwner()->sendMessage(levelMessages::TRIGGER);
    }
    mIsBeingTriggered = true;
    getOwner()->sendMessage(levelMessages::TRIGGER);
    mTileTriggeredSignal();
}

void TileComponent::setIsNotBeingTriggered() {
    mIsBeingTriggered = false;
    // Zero means unset for both values: applyRotation then skips the turn, and clear works out its
    // own delay.
    mAngleToRotate = 0.0f;
    mTileClearDelay = 0.0f;
    auto& groups = getOwner()->requireComponent<GroupsComponent>("All tiles must have a groups component");
    groups.leaveGroup(levelGroups::TILE_EXPLODING);
}

void TileComponent::clear() {
    // A second CLEAR while the first is running is ignored, which keeps the removal from being
    // scheduled twice.
    if (std::exchange(mIsClearing, true)) return;
    moveToSelectedLayer();
    joinClearGroup();
    if (mTileClearDelay == 0.0f) mTileClearDelay = getTileSelectionClearDelay();
    runAfterDelay(mTileClearDelay, [this] {
        applyRotation();
        removeTile();
    });
}

float TileComponent::getTileSelectionClearDelay() const {
    const auto& selected = getSelection().getSelectedTiles();
    // Counts the tiles picked before this one: with a clear delay of 0.1, the first tile waits 0
    // and the third 0.2. For a tile outside the selection, find returns the end, so with three
    // selected it waits 0.3, as if it came after them.
    const auto tilesBefore = std::find(selected.begin(), selected.end(), getOwner()) - selected.begin();
    return getTileMovementData().getClearDelay() * static_cast<float>(tilesBefore);
}

void TileComponent::applyRotation() {
    if (mAngleToRotate != 0.0f && !mAreBonusTileTriggersDisabled) getOwner()->setRotation(mAngleToRotate);
}

void TileComponent::joinClearGroup() { GroupsComponent::join(*getOwner(), TILE_CLEAR_GROUP); }

void TileComponent::leaveClearGroup() { GroupsComponent::leave(*getOwner(), TILE_CLEAR_GROUP); }

void TileComponent::removeTile() {
    // Set again for a caller that comes here without going through clear, since deselect and
    // onTriggersFinished both depend on it.
    mIsClearing = true;
    // Out of its cell the tile cannot be let go of, and a word that held it would be played without it.
    abandonSwipe();
    getSceneRoot()->sendMessage(levelMessages::TILE_STARTED_CLEARING, getOwner());
    // The cell may hold another tile by now, so it is emptied only if it still holds this one. It
    // hears CLEAR before it lets go of the tile.
    if (mGridSpace && mGridSpace->getTileObject() == getOwner()) {
        mGridSpace->getOwner()->sendMessage(levelMessages::CLEAR);
        mGridSpace->setTileObject(nullptr);
    }
    releaseConnector();

    // Must precede the lists, since one that finishes at once sets its flag during the call.
    mHasClearListFinished = mHasNonOverridableListFinished = false;
    playAnimationTriggers(chooseClearTriggers(), CLEAR_LIST);
    playAnimationTriggers(mNonOverridableClearTriggers, NON_OVERRIDABLE_CLEAR_LIST);
}

const engine::MessageTriggers& TileComponent::chooseClearTriggers() {
    if (!mClearFlyupTriggers.empty() &&
        engine::globals().getExperiment().isEnabled(engine::experiments::OBJECTIVE_FLYUPS_2)) {
        auto* const gameMode = getSceneRoot()->getComponentDynamic<BaseGameModeComponent>();
        // A tile that the game mode wants for an objective is queued there and plays its flyup
        // list. Otherwise the override from the last hit goes before the tile's own list.
        if (gameMode && gameMode->shouldObjectiveObjectFlyup(getOwner())) {
            gameMode->queueObjectiveObjectFlyup(getOwner());
            return mClearFlyupTriggers;
        }
    }
    return mOverrideClearTriggers.empty() ? mClearTriggers : mOverrideClearTriggers;
}

// Others play lists with these ids too, on tiles that are not clearing.
void TileComponent::onTriggersFinished(int listId) {
    BaseTriggerComponent::onTriggersFinished(listId);
    if (!mIsClearing) return;
    mHasClearListFinished |= listId == CLEAR_LIST;
    mHasNonOverridableListFinished |= listId == NON_OVERRIDABLE_CLEAR_LIST;
    // The lists may finish in either order, so both leave a flag and the later one completes the
    // clearing. With a flyup pending, completion is left to onFlyupTriggersFinished.
    if (mHasClearListFinished && mHasNonOverridableListFinished && !mFlyup) onTileClearingComplete();
}

void TileComponent::onTileClearingComplete() {
    // The reference keeps the object, and so this component, alive after removeFromParent drops
    // the parent's hold.
    const stage::Ref<SceneObject> tile = getOwner();
    // A repeated call finds the tile out of the scene or no longer clearing, and does nothing.
    if (!mIsClearing || !tile->isInScene()) return;
    mHasClearListFinished = mHasNonOverridableListFinished = false;

    getSceneRoot()->sendMessage(levelMessages::TILE_FINISHED_CLEARING, tile.get());
    tile->removeFromParent();
    mTileClearAnimationFinishedSignal();
    mIsClearing = false;
    // Pooling comes last, since the tile may be handed out again from then on. A tile without a
    // file name has no key for a pool and is just let go.
    if (!tile->getFileName().empty()) tile->putInPool(tile->getFileName());
}

void TileComponent::onFlyupSpawned(FlyupComponent* flyup) {
    setViewEnabled(false);
    mFlyup = flyup;
    flyup->getTriggersFinishedSignal().connect<&TileComponent::onFlyupTriggersFinished>(this);
    // Holds the tile until its flyup ends, because the clearing is still to be completed then.
    retainerOf(*this).retainNode(getOwner());
}

void TileComponent::onFlyupTriggersFinished(int listId) {
    if (listId != FlyupComponent::FLYUP_COMPLETE_TRIGGER_ID || !mFlyup) return;
    setViewEnabled(true);
    mFlyup->getTriggersFinishedSignal().disconnect<&TileComponent::onFlyupTriggersFinished>(this);
    // The retainer is found through the flyup, so this does not depend on the tile itself still
    // being in the scene. It must run before mFlyup is emptied.
    retainerOf(*mFlyup).autoReleaseNode(getOwner());
    mFlyup = nullptr;
    onTileClearingComplete();
}

void TileComponent::reset() {
    leaveClearGroup();
    mIsSelected = mIsInSelectedLayer = mIsClearing = false;
    mHasClearListFinished = mHasNonOverridableListFinished = false;
    // With this empty, a late finish signal from an old flyup is ignored by
    // onFlyupTriggersFinished.
    mFlyup = nullptr;
    setIsNotBeingTriggered();

    mView->setColor(stage::WHITE);
    if (const auto* const sprite = mView->getComponent<engine::SpriteComponent>())
        sprite->getSprite()->stopAllActions();
    playAnimationTriggers(mDeselectedTriggers);
    releaseConnector();
}

}  // namespace game
