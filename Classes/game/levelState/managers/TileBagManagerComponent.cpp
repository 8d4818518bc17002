/*
 * Turns registered placeholders into real tiles, taking the spawn records in random order. Each
 * record is offered to the drop bags first and becomes a letter tile if they all pass or the limit
 * is reached. The new tile then takes over the placeholder's grid space and its queued fall.
 * Letters are dealt once all the tiles are in place, and signals report the start, the running
 * counts and the end of the drop.
 */
#include "game/levelState/managers/TileBagManagerComponent.h"

#include "engine/components/layout/LayerManagerComponent.h"
#include "engine/components/touch/TouchComponent.h"
#include "engine/components/touch/Touchable.h"
#include "engine/globals/Globals.h"
#include "engine/globals/SceneFactory.h"
#include "engine/utilities/Chance.h"
#include "game/levelState/LevelNames.h"
#include "game/levelState/LevelStatusManagerComponent.h"
#include "game/levelState/gameboard/GridSpaceComponent.h"
#include "game/levelState/managers/LetterBagManagerComponent.h"
#include "game/levelState/managers/TileSpawnData.h"
#include "game/levelState/tiles/LetterTileComponent.h"
#include "game/levelState/tiles/TileComponent.h"
#include "game/levelState/tiles/TileMovementComponent.h"

namespace game {

using engine::SceneObject;

REGISTER_SERIALIZED_TYPE(TileBagManagerComponent);

void TileBagManagerComponent::onRegisterSerializedMembers() {
    SceneComponent::onRegisterSerializedMembers();
    registerMember<&TileBagManagerComponent::mDefaultBags>("DefaultBags");
    registerMember<&TileBagManagerComponent::mDropBags>("DropBags");
    registerMember<&TileBagManagerComponent::mMaxToDropFromDropBags>("MaxToDropFromDropBags");
}

void TileBagManagerComponent::onInitialize() {
    // The message is passed on as the tile-cleared signal, so a bag can follow clears through the
    // manager alone.
    registerMessage<&TileBagManagerComponent::onTileStartedClearing>(levelMessages::TILE_STARTED_CLEARING);
    mBagTiles = 0;
    for (const auto& bag : mDefaultBags) bag->onInitialize(this);
    for (const auto& bag : mDropBags) bag->onInitialize(this);
}

int TileBagManagerComponent::getTurnsElapsed() const {
    return requireRootComponent<LevelStatusManagerComponent>("No LevelStatusManagerComponent found!")
        .getNumberOfMovesElapsed();
}

LetterBagManagerComponent& TileBagManagerComponent::getLetterBags() const {
    return getOwner()->requireComponent<LetterBagManagerComponent>("Must have LetterBagManager in scene");
}

std::vector<SceneObject*> TileBagManagerComponent::processSpawnInfoForDrop() {
    tileGenerationStarted();
    std::vector<SceneObject*> tiles;
    while (!mSpawns.empty()) {
        // Takes the record out of the list, which is what ends the loop.
        TileSpawnData* const spawn = engine::takeRandom(mSpawns);
        tiles.push_back(generateTile(spawn));
        setupTileWithSpawnInfo(tiles.back(), spawn);
        // Counted after the tile is made, so the limit looks at earlier tiles only. With a limit
        // of 2, the first two tiles may come from bags and the third may not.
        setNumDropped(mDroppedThisDrop + 1);
    }
    // Has to wait for the loop to finish, since the choice by neighbours reads the tiles on the
    // board.
    processLetterAssignments();
    tileGenerationEnded();
    return tiles;
}

void TileBagManagerComponent::tileGenerationStarted() {
    // Adds the last drop to the total before listeners hear of the new one. After a drop of 5, a
    // drop of 3 reports 1, 2, 3 for itself and 6, 7, 8 from the beginning.
    mDroppedBefore += std::exchange(mDroppedThisDrop, 0);
    mTileGenerationStartedSignal();
}

SceneObject* TileBagManagerComponent::generateTile(TileSpawnData* spawn) {
    for (const auto& bag : mDropBags) {
        if (!canSpawnFromBags()) break;
        // The first bag that gives a tile wins, so the order of the bags is their priority.
        if (SceneObject* const tile = bag->generateTile(spawn)) {
            ++mBagTiles;
            return tile;
        }
    }
    return engine::globals().getSceneFactory().createSceneObject(levelPaths::LETTER_TILE);
}

void TileBagManagerComponent::setupTileWithSpawnInfo(SceneObject* tile, const TileSpawnData* spawn) {
    SceneObject* const placeholder = spawn->tileObject;
    // The letter itself comes later, from processLetterAssignments. A bag's tile without this
    // component is not queued for one.
    if (auto* const letter = tile->getComponent<LetterTileComponent>())
        getLetterBags().registerLetterTileToAssign(letter);
    if (const auto* const touch = placeholder->getComponent<engine::TouchComponent>()) {
        engine::setTouchable(tile, touch->isEnabled());
    }

    // The space is made to hold the placeholder before it is cleared, so that the new tile goes
    // into an emptied space.
    spawn->gridSpace->setTileObject(placeholder);
    spawn->gridSpace->removeTileObject();
    spawn->gridSpace->addTileObject(tile, getOwner()->getComponent<engine::LayerManagerComponent>());

    constexpr char CANNOT_FALL[] = "A tile that drops in must have a TileMovementComponent";
    auto& moves = placeholder->requireComponent<TileMovementComponent>(CANNOT_FALL);
    // The new tile inherits the fall that was queued on the placeholder, with its cascade delay.
    tile->requireComponent<TileMovementComponent>(CANNOT_FALL)
        .setQueuedAnimations(moves.getQueuedAnimations(), moves.getQueuedCascadeDelay());
    tile->setPosition(static_cast<float>(spawn->startX), static_cast<float>(spawn->startY));

    // Must come last, because the touch state and the queued movement are read from the
    // placeholder above.
    placeholder->putInPool(levelPaths::LETTER_TILE);
}

void TileBagManagerComponent::setNumDropped(int count) {
    mDroppedThisDrop = count;
    mAmountDroppedThisPhaseChangedSignal(count);
    mAmountDroppedFromBeginningChangedSignal(mDroppedBefore + count);
}

void TileBagManagerComponent::processLetterAssignments() {
    LetterBagManagerComponent& bags = getLetterBags();
    // Looked up at each drop. A level without a bag for drops must have the default one, or the
    // draw asserts.
    bags.assignLetterTiles(bags.hasBag(DROP_LETTER_BAG_NAME) ? DROP_LETTER_BAG_NAME : DEFAULT_LETTER_BAG_NAME);
}

}  // namespace game
