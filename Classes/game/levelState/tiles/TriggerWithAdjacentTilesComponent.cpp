/*
 * Triggers its tile when a neighbouring letter tile starts to clear outside an explosion. The
 * gameboard forwards the clearing messages from the time the owner enters the scene until it
 * leaves, and the handler then filters them by enabled state, tile kind, group and grid position.
 */
#include "game/levelState/tiles/TriggerWithAdjacentTilesComponent.h"

#include "engine/components/utility/GroupsComponent.h"
#include "game/levelState/LevelNames.h"
#include "game/levelState/gameboard/GameboardComponent.h"
#include "game/levelState/tiles/LetterTileComponent.h"
#include "game/levelState/tiles/TileComponent.h"
#include "game/utilities/GameboardUtilities.h"

namespace game {

REGISTER_SERIALIZED_TYPE(TriggerWithAdjacentTilesComponent);

void TriggerWithAdjacentTilesComponent::onInitialize() {
    registerMessage<&TriggerWithAdjacentTilesComponent::onTileCleared>(levelMessages::TILE_STARTED_CLEARING);
    engine::GroupsComponent::join(*getOwner(), levelGroups::of<TriggerWithAdjacentTilesComponent>());
}

void TriggerWithAdjacentTilesComponent::onAddedToScene() {
    requireRootComponent<GameboardComponent>("Owner should have a GameboardComponent").startForwardingMessagesTo(this);
}

void TriggerWithAdjacentTilesComponent::onRemovedFromScene() {
    // A missing gameboard is tolerated on the way out, whereas entering the scene insists on one.
    if (auto* const gameboard = getRootComponent<GameboardComponent>()) gameboard->stopForwardingMessagesTo(this);
}

void TriggerWithAdjacentTilesComponent::onTileCleared(engine::SceneObject* clearingTile) {
    TileComponent* const tile = findTile();
    if (!isEnabled() || !tile || !clearingTile->getComponent<LetterTileComponent>()) return;
    const auto* const groups = clearingTile->getComponent<engine::GroupsComponent>();
    // A tile without a groups component is passed over too, as nothing then tells whether it is
    // exploding.
    if (!groups || groups->isInGroup(levelGroups::TILE_EXPLODING)) return;
    if (GameboardUtilities::areGridSpacesAdjacent(tile->getGridSpace(), TileComponent::gridSpaceOf(clearingTile))) {
        tile->trigger();
    }
}

// The component may sit on the tile itself or on a direct child of it, and a tile on its own
// object wins. The cast gives null for a parent that is absent or is not a scene object, so the
// result may be null and the caller has to test it.
TileComponent* TriggerWithAdjacentTilesComponent::findTile() const {
    if (auto* const own = getOwner()->getComponent<TileComponent>()) return own;
    const auto* const parent = dynamic_cast<engine::SceneObject*>(getOwner()->getParent());
    return parent ? parent->getComponent<TileComponent>() : nullptr;
}

}  // namespace game
