/*
 * Adds a warning object to the tile's view on one message and removes it on another, or when the
 * tile is reset for its pool. mWarning serves as both the handle and the flag for whether a
 * warning is up.
 */
#include "game/levelState/tiles/TowerOverflowWarningComponent.h"

#include "engine/globals/Globals.h"
#include "engine/globals/SceneFactory.h"
#include "engine/globals/poolManager/Pools.h"
#include "game/levelState/LevelNames.h"
#include "game/levelState/tiles/TileComponent.h"

namespace game {

REGISTER_SERIALIZED_TYPE(TowerOverflowWarningComponent);

void TowerOverflowWarningComponent::onRegisterSerializedMembers() {
    SceneComponent::onRegisterSerializedMembers();
    registerMember<&TowerOverflowWarningComponent::mWarningPath>("WarningPath");
}

void TowerOverflowWarningComponent::onInitialize() {
    registerMessage<&TowerOverflowWarningComponent::show>(levelMessages::TOWER_OVERFLOW_WARNING);
    registerMessage<&TowerOverflowWarningComponent::hide>(levelMessages::TOWER_OVERFLOW_WARNING_CANCEL);
    registerMessage<&TowerOverflowWarningComponent::hide>(engine::SceneObjectPool::RESET_FOR_POOL_MESSAGE);
}

void TowerOverflowWarningComponent::show() {
    // A second warning while one is up would stack another object on the view and lose the handle
    // to the first.
    if (mWarning) return;
    mWarning = engine::globals().getSceneFactory().createSceneObject(mWarningPath);
    getOwner()->requireComponent<TileComponent>("Only a tile can be warned").getView()->addChild(mWarning);
}

void TowerOverflowWarningComponent::hide() {
    // A pool reset also comes here when no warning was ever shown.
    if (mWarning) mWarning->removeFromParent();
    mWarning = nullptr;
}

}  // namespace game
