/*
 * Clears a pattern of cells around a bonus tile when it is triggered, and shows that pattern
 * beforehand while the player swipes. A warning message stores the pattern's cells in
 * `mMarkedGridSpaces` and goes on to the tile in each occupied cell, so a bonus tile among them
 * marks its own pattern in turn. A cancel message takes the same path back and empties the list.
 * On the trigger, the stored cells are the ones that go, and the plain pattern is worked out only
 * if none are stored. Whether a pattern is the larger, combined one depends on the selection kept
 * by the `BonusTileFormationComponent`.
 */
#include "game/levelState/bonusTiles/BonusTileComponent.h"

#include <algorithm>

#include "engine/components/layout/LayerManagerComponent.h"
#include "engine/components/rendering/SpriteComponent.h"
#include "engine/components/utility/GroupsComponent.h"
#include "engine/globals/Config.h"
#include "engine/globals/Globals.h"
#include "engine/globals/SceneFactory.h"
#include "engine/globals/poolManager/Pools.h"
#include "game/levelState/LevelNames.h"
#include "game/levelState/LevelStatusManagerComponent.h"
#include "game/levelState/bonusTiles/BonusBeamComponent.h"
#include "game/levelState/bonusTiles/BonusTileData.h"
#include "game/levelState/bonusTiles/BonusTileFormationComponent.h"
#include "game/levelState/gameboard/GameboardStates.h"
#include "game/levelState/gameboard/GridSpaceComponent.h"
#include "game/levelState/tiles/ClearOnTriggerComponent.h"
#include "game/levelState/tiles/TileComponent.h"
#include "game/levelState/tiles/TintTileComponent.h"
#include "stage/scene/Sprite.h"

namespace game {
namespace {

using engine::GroupsComponent;
using engine::SceneObject;

GroupsComponent& groupsOf(const SceneObject& tile) {
    return tile.requireComponent<GroupsComponent>("All tiles must have a groups component");
}

/// The warning that leaves a selected tile looking as it does.
stage::Color3 selectionColorOf(const SceneObject& tile) {
    const auto* const tint = tile.getComponent<TintTileComponent>();
    const auto* const face = tile.getComponent<TileComponent>()->getView()->getComponent<engine::SpriteComponent>();
    // White unless all three hold: there is a tint component, it shows selection by tint, and
    // there is a sprite to read the colour from.
    return tint && tint->usesTintForSelection() && face ? face->getSprite()->getColor() : stage::WHITE;
}

}  // namespace

REGISTER_SERIALIZED_TYPE(BonusTileComponent);

void BonusTileComponent::onRegisterSerializedMembers() {
    BaseTriggerComponent::onRegisterSerializedMembers();
    registerMember<&BonusTileComponent::mClearPattern>("ClearPattern");
    registerMember<&BonusTileComponent::mExplodeEffect>("ExplodeEffect");
    registerMember<&BonusTileComponent::mTint>("Tint");
    registerMember<&BonusTileComponent::mClearTriggersOverride>("ClearTriggersOverride");
    registerMember<&BonusTileComponent::mAdditionalClearTriggersWhenCombined>("AdditionalClearTriggersWhenCombined");
}

void BonusTileComponent::onInitialize() {
    BaseTriggerComponent::onInitialize();
    // The handler sends this same message to the tiles in its pattern, which is how a warning
    // travels from one bonus tile to the next.
    registerMessage<&BonusTileComponent::markTilesToClear>(levelMessages::BONUS_EXPLOSION_WARNING);
    registerMessage<&BonusTileComponent::unmarkTilesToClear>(levelMessages::BONUS_EXPLOSION_WARNING_CANCEL);
    registerMessage<&BonusTileComponent::onTriggered>(levelMessages::TRIGGER);
    // Empties the marked cells, so that a tile reused from the pool does not start with those of
    // its last use.
    registerMessage<&BonusTileComponent::reset>(engine::SceneObjectPool::RESET_FOR_POOL_MESSAGE);
    GroupsComponent::join(*getOwner(), levelGroups::of<BonusTileComponent>());

    ENGINE_ASSERT(mClearPattern, "A bonus tile needs a ClearPattern");
    getBonusTileData();  // A missing record shows now, and not in the middle of a swipe.
    // One step above the order that the tile was given, so that it lies over neighbours that share
    // that order.
    getOwner()->setZOrder(getOwner()->getZOrder() + 1);
}

const BonusTileData& BonusTileComponent::getBonusTileData() {
    return engine::config<BonusTileData>(BonusTileData::BONUS_TILE_DATA_FILE);
}

bool BonusTileComponent::isCombined() const {
    const auto* const formation = getRootComponent<BonusTileFormationComponent>();
    if (!formation) return false;
    const auto& selected = formation->getSelectedBonusTiles();
    // Being selected is not enough, and neither is being caught by a pattern. With bonus tiles A
    // and B selected and C only within A's pattern, A and B are combined but C is not.
    return selected.size() > 1 &&
           std::ranges::any_of(selected, [this](const auto& tile) { return tile.get() == getOwner(); });
}

auto BonusTileComponent::getExplodingTiles() const -> GridSpaces {
    return mClearPattern->getGridSpacesInClearPattern(getOwner(), isCombined());
}

// Returns a new list, so callers can send messages while they walk it even if a handler changes
// `mMarkedGridSpaces`. Cells without a tile are left out.
std::vector<SceneObject*> BonusTileComponent::getMarkedTiles() const {
    std::vector<SceneObject*> tiles;
    for (const GridSpaceComponent* const gridSpace : mMarkedGridSpaces) {
        if (SceneObject* const tile = gridSpace->getTileObject()) tiles.push_back(tile);
    }
    return tiles;
}

// Reads the stored marks and not the clear pattern itself, so it is false until `markTilesToClear`
// or `explode` has filled them.
bool BonusTileComponent::doesClearPatternContainBonus() const {
    return std::ranges::any_of(getMarkedTiles(), &SceneObject::getComponent<BonusTileComponent>);
}

bool BonusTileComponent::survivesNextHit() const {
    const auto* const hits = getOwner()->getComponent<ClearOnTriggerComponent>();
    // The coming hit is still included in the count: with 2 remaining the tile stays, with 1 it
    // goes. A tile without the component goes at the first hit.
    return hits && hits->getNumTriggersRemainingToClear() > 1;
}

void BonusTileComponent::markTilesToClear(stage::Color3 warningColor) {
    // A tile that will outlast the hit does not explode, so it warns nobody.
    if (mIsMarking || !getOwner()->isInScene() || survivesNextHit()) return;
    // Must be set before the first message goes out. Two bonus tiles in each other's patterns
    // would otherwise warn one another without end.
    mIsMarking = true;
    // Must come before the combination test below, which looks for bonus tiles among the stored
    // marks.
    mMarkedGridSpaces = getExplodingTiles();

    const stage::Color3 comboColor = getBonusTileData().getBonusComboColor();
    // The combination colour spreads along the chain: a bonus tile warned with it passes it on,
    // even if its own pattern holds no other bonus. A swipe starts the chain with white, so a lone
    // bonus tile with only ordinary tiles in its pattern warns the unselected ones with `mTint`.
    const bool isCombo = isCombined() || warningColor == comboColor || doesClearPatternContainBonus();
    for (SceneObject* const tile : getMarkedTiles()) {
        const bool isSelected = tile->getComponent<TileComponent>()->isSelected();
        // Selected tiles stay out of this group, which is for those that go only because of a
        // bonus tile.
        if (!isSelected) groupsOf(*tile).joinGroup(levelGroups::TILE_EXPLODING);
        const stage::Color3 color = isSelected ? selectionColorOf(*tile) : isCombo ? comboColor : mTint;
        tile->sendMessage(levelMessages::BONUS_EXPLOSION_WARNING, color);
    }
    mIsMarking = false;
}

void BonusTileComponent::unmarkTilesToClear() {
    if (mIsUnmarking || !getOwner()->isInScene()) return;
    // As with marking, this stops the cancel from circling between bonus tiles that lie in each
    // other's patterns.
    mIsUnmarking = true;

    // A played word also cancels its warnings, but then the tiles still need their delays and angles.
    const auto& gameboard = requireRootComponent<GameboardComponent>("No GameboardComponent found!");
    const bool isExploding = gameboard.isInState<GameboardComponent::TriggerSelectedTilesState>();
    for (SceneObject* const tileObject : getMarkedTiles()) {
        // Sent even while the word's tiles are being triggered, so that the warnings end in either
        // case. Only the resets below are skipped then.
        tileObject->sendMessage(levelMessages::BONUS_EXPLOSION_WARNING_CANCEL);
        if (isExploding) continue;
        auto* const tile = tileObject->getComponent<TileComponent>();
        tile->setAngleToRotate(0.0f);
        tile->setDelay(0.0f);
        groupsOf(*tileObject).leaveGroup(levelGroups::TILE_EXPLODING);
    }
    // The loop needs the stored cells, so they are dropped last. The next warning works them out
    // afresh, and an `explode` before that falls back on the plain pattern.
    mMarkedGridSpaces.clear();
    mIsUnmarking = false;
}

void BonusTileComponent::onTriggered() {
    if (survivesNextHit()) return;
    // These extras play before the pattern is cleared, and only for a bonus tile that was selected
    // together with another.
    if (isCombined()) trigger(mAdditionalClearTriggersWhenCombined);
    explode();
}

void BonusTileComponent::explode() {
    // A bonus tile can be set off without having been marked. It then takes its plain pattern,
    // whatever the selection holds.
    if (mMarkedGridSpaces.empty()) mMarkedGridSpaces = mClearPattern->getGridSpacesInClearPattern(getOwner(), false);
    requireRootComponent<LevelStatusManagerComponent>("No LevelStatusManagerComponent found!")
        .incrementNumBonusTilesUsed(1);

    // The beam is drawn to what goes, so a line that ends on a shield, or on a crate that only takes the hit, stops
    // short of it.
    std::vector<const GridSpaceComponent*> cleared;
    for (const SceneObject* const tileObject : getMarkedTiles()) {
        auto* const tile = tileObject->getComponent<TileComponent>();
        // Null stands for a tile that does not accept the bonus tile's triggers, and
        // `mClearTriggersOverride` is withheld from it.
        tile->trigger(tile->areBonusTileTriggersDisabled() ? nullptr : &mClearTriggersOverride);
        // Asked only after the trigger, since that is what may start the clearing.
        if (tile->isClearing()) cleared.push_back(tile->getGridSpace());
    }
    if (!mExplodeEffect.empty()) playExplodeEffect(cleared);
}

void BonusTileComponent::playExplodeEffect(const std::vector<const GridSpaceComponent*>& cleared) const {
    const auto& layers = requireRootComponent<engine::LayerManagerComponent>("Scene must have a LayerManagerComponent");
    SceneObject* const effect = engine::globals().getSceneFactory().createSceneObject(mExplodeEffect);
    effect->setPosition(getOwner()->getPosition());
    layers.getLayer(GameboardComponent::FOREGROUND_LAYER)->addChild(effect);
    // The beam is optional. An effect without one is simply placed at the bonus tile's position in
    // the foreground layer.
    if (auto* const beam = effect->getComponent<BonusBeamComponent>()) {
        const auto* const tile = getOwner()->getComponent<TileComponent>();
        beam->reachTo(tile ? tile->getGridSpace() : nullptr, cleared);
    }
}

}  // namespace game
