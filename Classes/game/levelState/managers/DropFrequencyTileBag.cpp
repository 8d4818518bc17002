/*
 * Hands out its own kind of tile at a rate set by how many tiles the player's level has cleared.
 * The manager's signals feed the counters, and `generateTile` checks them before it creates
 * anything. Two counters last for one turn, while the totals run on for the life of the bag.
 */
#include "game/levelState/managers/DropFrequencyTileBag.h"

#include "engine/components/utility/GroupsComponent.h"
#include "engine/globals/Globals.h"
#include "engine/globals/SceneFactory.h"
#include "game/levelState/managers/TileBagManagerComponent.h"
#include "game/levelState/managers/TileSpawnData.h"

namespace game {

REGISTER_SERIALIZED_TYPE(DropFrequencyTileBag);

void DropFrequencyTileBag::registerSerializedMembers() {
    registerMember<&DropFrequencyTileBag::mMaxAmountToDropPerTurn>("MaxAmountToDropPerTurn");
    registerMember<&DropFrequencyTileBag::mDropFrequency>("DropFrequency");
    registerMember<&DropFrequencyTileBag::mInitialDropTurn>("InitialDropTurn");
    registerMember<&DropFrequencyTileBag::mAmountInBag>("AmountInBag");
    registerMember<&DropFrequencyTileBag::mAmountOfOwnTileToClearToAvoidDrop>("AmountOfOwnTileToClearToAvoidDrop");
    registerMember<&DropFrequencyTileBag::mTileDataPath>("TileDataPath");
    registerMember<&DropFrequencyTileBag::mTileGroup>("TileGroup");
}

void DropFrequencyTileBag::onSerializedMembersAssigned() {
    // `canDropTile` divides by this value.
    ENGINE_ASSERT(mDropFrequency != 0, "DropFrequency must not be 0");
}

void DropFrequencyTileBag::onInitialize(TileBagManagerComponent* manager) {
    mManager = manager;
    manager->getTileGenerationEndedSignal().connect<&DropFrequencyTileBag::onTileGenerationEnded>(this);
    manager->getTileClearedSignal().connect<&DropFrequencyTileBag::onTileCleared>(this);
}

bool DropFrequencyTileBag::hasStarted() const { return mManager->getTurnsElapsed() >= mInitialDropTurn; }

// With a frequency of 5, 10 cleared tiles allow 2 drops in total. Drops held back by a limit for
// the turn are not lost, as the totals carry over. If the number of own tiles that avoids a drop
// is 0, nothing is ever dropped.
bool DropFrequencyTileBag::canDropTile() const {
    return hasStarted() && mDroppedInTotal < mClearedSinceStart / mDropFrequency &&
           mDroppedThisTurn < mMaxAmountToDropPerTurn && mDroppedInTotal < mAmountInBag &&
           mOwnTilesClearedThisTurn < mAmountOfOwnTileToClearToAvoidDrop;
}

engine::SceneObject* DropFrequencyTileBag::generateTile(TileSpawnData* spawn) {
    if (spawn->takesLetterOverride || !canDropTile()) return nullptr;
    ++mDroppedThisTurn;
    ++mDroppedInTotal;
    return engine::globals().getSceneFactory().createSceneObject(mTileDataPath);
}

void DropFrequencyTileBag::onTileCleared(engine::SceneObject* tile) {
    // Tiles cleared before the first drop turn earn no drops, though own tiles among them still
    // count for the turn.
    if (hasStarted()) ++mClearedSinceStart;
    const auto* const groups = tile->getComponent<engine::GroupsComponent>();
    if (groups && groups->isInGroup(mTileGroup)) ++mOwnTilesClearedThisTurn;
}

// Resetting only after generation lets the tiles cleared beforehand hold back the drops of that
// same generation.
void DropFrequencyTileBag::onTileGenerationEnded() {
    mOwnTilesClearedThisTurn = 0;
    mDroppedThisTurn = 0;
}

}  // namespace game
