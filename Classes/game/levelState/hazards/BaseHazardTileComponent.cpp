/*
 * Gives hazards the shared steps for reaching their tile, reading the hits it still needs and
 * deciding whether it may spell or count a turn. Both answers depend on what else holds the tile,
 * not on the hazard alone.
 */
#include "game/levelState/hazards/BaseHazardTileComponent.h"

#include "engine/components/utility/GroupsComponent.h"
#include "game/levelState/LevelNames.h"
#include "game/levelState/tiles/ClearOnTriggerComponent.h"
#include "game/levelState/tiles/TileComponent.h"
#include "game/levelState/tiles/TileMovementComponent.h"

namespace game {

using engine::GroupsComponent;

// A subclass that overrides this must call it, or its tile is missing from the hazard group.
void BaseHazardTileComponent::onInitialize() { GroupsComponent::join(*getOwner(), levelGroups::HAZARD_TILE); }

TileComponent& BaseHazardTileComponent::getTile(const char* messageIfMissing) const {
    return getOwner()->requireComponent<TileComponent>(messageIfMissing);
}

int BaseHazardTileComponent::getNumTriggersRemainingToClear() const {
    const auto& hits =
        getOwner()->requireComponent<ClearOnTriggerComponent>("Owner should have a ClearOnTriggerComponent");
    return hits.getNumTriggersRemainingToClear();
}

// A trap enters the scene before its tile does, and its hold must outlast that.
void BaseHazardTileComponent::setUsableInWords(bool usable) const {
    const bool isTrapped = GroupsComponent::isMember(*getOwner(), levelGroups::HAZARD_GRID_SPACE);
    // The trap wins: a hazard that passes true still gets an unusable tile while the owner is in
    // the trap group.
    getTile().setCanBeUsedInWordFormation(usable && !isTrapped, true);
}

bool BaseHazardTileComponent::countsTurns() const {
    return getOwner()->isInSceneAndRunning() && TileMovementComponent::ofMovable(getOwner());
}

}  // namespace game
