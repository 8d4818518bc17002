/*
 * Moves a firework towards its tile on each update and swaps that tile for a firework tile on
 * arrival. The course is fixed at launch, but the distance is measured anew each time to where the
 * tile is now. The owner must have a parent before launch(), since positions are converted through
 * it.
 */
#include "game/levelState/finale/FireworksComponent.h"

#include "engine/globals/Globals.h"
#include "engine/globals/SceneFactory.h"
#include "game/levelState/gameboard/GridSpaceComponent.h"
#include "game/levelState/tiles/TileComponent.h"

namespace game {
namespace {

constexpr char FIREWORK_TILE_PATH[] = "objects/levels/finale/bonusTileFireworks";

}  // namespace

REGISTER_SERIALIZED_TYPE(FireworksComponent);

void FireworksComponent::onRegisterSerializedMembers() {
    SceneComponent::onRegisterSerializedMembers();
    registerMember<&FireworksComponent::mSpeed>("Speed");
}

void FireworksComponent::launch(engine::SceneObject* tile) {
    mTargetTile = tile;
    mVelocity = (tile->getWorldPosition() - getOwner()->getWorldPosition()).normalized() * mSpeed;
    getOwner()->getUpdateSignal().connectOnce<&FireworksComponent::fly>(this);
}

void FireworksComponent::fly(float seconds) {
    const stage::Vec2 here = getOwner()->getWorldPosition();
    const stage::Vec2 target = mTargetTile->getWorldPosition();
    // Measured along the course, so that a firework whose tile has moved aside still lands.
    const stage::Vec2 way = target - here;
    // The part of the way that lies along the course. At 2000 points a second and 0.016 seconds an
    // update, a step is 32 points: from 100 away it goes to 68, 36 and 4, and then lands. A target
    // already passed gives a negative value and lands as well.
    const float distance = (way.x * mVelocity.x + way.y * mVelocity.y) / mSpeed;
    if (distance > mSpeed * seconds) {
        moveToWorldPosition(here + mVelocity * seconds);
    } else {
        moveToWorldPosition(target);
        land();
    }
}

void FireworksComponent::moveToWorldPosition(stage::Vec2 position) {
    getOwner()->setPosition(getOwner()->getParent()->convertToNodeSpace(position));
}

void FireworksComponent::land() {
    getOwner()->getUpdateSignal().disconnect<&FireworksComponent::fly>(this);
    // Looked up while the tile is still on the board, as the next call takes it off.
    GridSpaceComponent* const gridSpace = TileComponent::gridSpaceOf(mTargetTile);
    gridSpace->removeTileObject();
    gridSpace->addTileObject(engine::globals().getSceneFactory().createSceneObject(FIREWORK_TILE_PATH));
    getOwner()->removeSelf();
    mFinishedLaunchingSignal();
}

}  // namespace game
