/*
 * Ties a tile to a countdown that is held by a level end condition, which the game mode has only
 * while the tile is in the scene. The gameboard's signal after each round of triggered tiles takes
 * a turn off, and every change of the count then goes to four countdown components, the outline
 * and the label. Initialization must come first, since it finds those parts and notes the starting
 * count that a pooled tile gets back.
 */
#include "game/levelState/hazards/BombHazardTileComponent.h"

#include <algorithm>

#include "engine/components/layout/LayerManagerComponent.h"
#include "engine/components/rendering/LabelComponent.h"
#include "engine/components/utility/GroupsComponent.h"
#include "engine/globals/poolManager/Pools.h"
#include "game/levelState/LevelNames.h"
#include "game/levelState/endConditions/BombLevelEndCondition.h"
#include "game/levelState/gameMode/BaseGameModeComponent.h"
#include "game/levelState/gameboard/GameboardComponent.h"
#include "game/levelState/hazards/CountdownTriggerComponent.h"
#include "game/levelState/hazards/TileOutlineComponent.h"
#include "game/levelState/tiles/LetterTileComponent.h"

namespace game {
namespace {

using engine::SceneObject;

// Longer countdowns show a full outline until they come down to this number.
constexpr int MAX_OUTLINE_PIECES = 12;

CountdownTriggerComponent* requireCountdown(const SceneObject* object, const char* messageIfMissing) {
    // The object itself is checked first, because a missing label or counter arrives here as null
    // and would be dereferenced on the next line.
    ENGINE_ASSERT(object, messageIfMissing);
    return &object->requireComponent<CountdownTriggerComponent>(messageIfMissing);
}

}  // namespace

REGISTER_SERIALIZED_TYPE(BombHazardTileComponent);

void BombHazardTileComponent::onRegisterSerializedMembers() {
    BaseHazardTileComponent::onRegisterSerializedMembers();
    registerReadOnlyMember<&BombHazardTileComponent::mCountdownTimerLabel>("CountdownTimerLabel");
    registerReadOnlyMember<&BombHazardTileComponent::mCounterObject>("CounterObject");
    registerReadOnlyMember<&BombHazardTileComponent::mOutlineObject>("OutlineObject");
    registerReadOnlyMember<&BombHazardTileComponent::mBombLevelEndCondition>("BombLevelEndCondition");
}

void BombHazardTileComponent::onInitialize() {
    engine::GroupsComponent::join(*getOwner(), levelGroups::of<BombHazardTileComponent>());
    BaseHazardTileComponent::onInitialize();
    registerMessage<&BombHazardTileComponent::onTileCleared>(levelMessages::TILE_STARTED_CLEARING);
    registerMessage<&BombHazardTileComponent::reset>(engine::SceneObjectPool::RESET_FOR_POOL_MESSAGE);

    mOutline = mOutlineObject ? mOutlineObject->getComponent<TileOutlineComponent>() : nullptr;
    ENGINE_ASSERT(mOutline, "Bomb hazard needs outline");
    mTileCountdown = requireCountdown(getOwner(), "Bomb hazard needs countdown component");
    mCounterCountdown = requireCountdown(mCounterObject, "Bomb hazard counter needs countdown component");
    mLabelCountdown = requireCountdown(mCountdownTimerLabel ? mCountdownTimerLabel->getOwner() : nullptr,
                                       "Bomb hazard timer needs countdown component");
    mOutlineCountdown = requireCountdown(mOutlineObject, "Bomb hazard outline needs countdown component");

    ENGINE_ASSERT(mBombLevelEndCondition, "Bomb hazard needs a BombLevelEndCondition");
    // Read before any turn has been counted, as reset() needs the starting value after the
    // condition's own number has moved on.
    mAuthoredCountdown = mBombLevelEndCondition->getCountdownTimer();
}

void BombHazardTileComponent::onAddedToScene() {
    // A bomb that still needs several hits, or has no letter, must stay out of words from the
    // moment it appears.
    setUsableInWords(canBeSelected());

    auto* const gameMode = getSceneRoot()->getComponentDynamic<BaseGameModeComponent>();
    ENGINE_ASSERT(gameMode, "No BaseGameModeComponent found!");
    gameMode->addLevelEndCondition(mBombLevelEndCondition);

    const auto& gameboard = requireRootComponent<GameboardComponent>("No GameboardComponent found!");
    gameboard.getPostTilesTriggeredSignal().connect<&BombHazardTileComponent::onPostTilesTriggered>(this);
    // The board's messages tell of other tiles too, which is why onTileCleared compares the tile
    // with its owner.
    gameboard.getOwner()->startForwardingMessagesTo(this);
    // The result is not used: the call is there only to demand a layer manager in the scene.
    requireRootComponent<engine::LayerManagerComponent>("Must have LayerManagerCompnent in scene");
    updateAppearance(true);
}

void BombHazardTileComponent::onRemovedFromScene() {
    const auto* const gameboard = getRootComponent<GameboardComponent>();
    if (!gameboard) return;
    gameboard->getPostTilesTriggeredSignal().disconnect<&BombHazardTileComponent::onPostTilesTriggered>(this);
    gameboard->getOwner()->stopForwardingMessagesTo(this);
    if (auto* const gameMode = getSceneRoot()->getComponentDynamic<BaseGameModeComponent>()) {
        gameMode->removeLevelEndCondition(mBombLevelEndCondition);
    }
}

// The word that a tile is played in is its last hit, so the tile needs a letter and exactly one
// hit left. With two left it cannot be selected yet.
bool BombHazardTileComponent::canBeSelected() const {
    return getNumTriggersRemainingToClear() == 1 && getOwner()->getComponent<LetterTileComponent>();
}

void BombHazardTileComponent::onPostTilesTriggered() {
    // A bomb that is held in place or no longer in the running scene keeps its count for this
    // turn.
    if (!countsTurns()) return;
    mBombLevelEndCondition->decrementCountdown();
    updateAppearance(false);
}

void BombHazardTileComponent::addToTime(int turns) {
    mBombLevelEndCondition->addToCountdown(turns);
    updateAppearance(false);
}

void BombHazardTileComponent::updateAppearance(bool initial) {
    const int turns = mBombLevelEndCondition->getCountdownTimer();
    for (auto* const countdown : {mTileCountdown, mCounterCountdown, mLabelCountdown, mOutlineCountdown}) {
        countdown->onCount(turns, initial);
    }
    // Only the outline is clamped. At 15 turns it shows 12 pieces while the label reads 15; at 7
    // both show 7.
    mOutline->showPieces(std::clamp(turns, 0, MAX_OUTLINE_PIECES));
    mCountdownTimerLabel->setCount(std::to_string(turns), false);
}

void BombHazardTileComponent::onTileCleared(SceneObject* tile) {
    // Without this test, clearing any tile on the board would play this bomb's clearing triggers.
    if (tile != getOwner()) return;
    for (auto* const countdown : {mTileCountdown, mLabelCountdown, mCounterCountdown, mOutlineCountdown}) {
        countdown->onClear();
    }
    mOutline->onClear();
}

void BombHazardTileComponent::reset() {
    // Adds the difference between the starting count and the present one: from 10 down to 3 it
    // adds 7, and from 10 raised to 12 it adds -2. The display is left alone here and catches up
    // in onAddedToScene.
    mBombLevelEndCondition->addToCountdown(mAuthoredCountdown - mBombLevelEndCondition->getCountdownTimer());
}

}  // namespace game
