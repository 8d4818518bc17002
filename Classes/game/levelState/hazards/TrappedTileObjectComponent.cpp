/*
 * Makes a scene object trap the tile that is its parent. On first entering the scene it bars the
 * tile from words, stops its movement and adds the trap's own hits to those that the tile needs.
 * The CLEAR message undoes the hold and removes the trap from the tile one step later. Both
 * directions go through setTrap, which finds the tile through the parent link, so the trap must
 * still be attached when it runs.
 */
#include "game/levelState/hazards/TrappedTileObjectComponent.h"

#include "engine/components/utility/GroupsComponent.h"
#include "engine/utilities/UIUtilities.h"
#include "game/levelState/LevelNames.h"
#include "game/levelState/tiles/ClearOnTriggerComponent.h"
#include "game/levelState/tiles/TileComponent.h"
#include "game/levelState/tiles/TileMovementComponent.h"

namespace game {

using engine::GroupsComponent;
using engine::SceneObject;

REGISTER_SERIALIZED_TYPE(TrappedTileObjectComponent);

void TrappedTileObjectComponent::onRegisterSerializedMembers() {
    BaseTriggerComponent::onRegisterSerializedMembers();
    registerMember<&TrappedTileObjectComponent::mTrappedTriggers>("TrappedTriggers");
}

void TrappedTileObjectComponent::onInitialize() {
    BaseTriggerComponent::onInitialize();
    registerMessage<&TrappedTileObjectComponent::onClear>(levelMessages::CLEAR);
}

SceneObject* TrappedTileObjectComponent::getTargetTileObject() const {
    // Also null when the parent is not a SceneObject.
    return dynamic_cast<SceneObject*>(getOwner()->getParent());
}

void TrappedTileObjectComponent::onAddedToScene() {
    // Without this guard, each return to the scene would add the trap's hits to the tile again.
    if (std::exchange(mHasBeenAdded, true)) return;
    setTrap(true, false);
    if (const SceneObject* const tile = getTargetTileObject()) takeHoldOf(*tile);
}

// Every hit on the trap is also one on the tile, which must outlast them.
void TrappedTileObjectComponent::takeHoldOf(const SceneObject& tile) const {
    tile.requireComponent<GroupsComponent>("groups component must exist!").joinGroup(levelGroups::HAZARD_GRID_SPACE);
    const auto* const trapHits = getOwner()->getComponent<ClearOnTriggerComponent>();
    auto* const tileHits = tile.getComponent<ClearOnTriggerComponent>();
    // A trap with 2 hits remaining passes 2 to the tile. Nothing is added unless both objects
    // count their hits.
    if (trapHits && tileHits) tileHits->addTriggersToClear(trapHits->getNumTriggersRemainingToClear());
}

void TrappedTileObjectComponent::setTrap(bool trapped, bool movementEnabled) {
    const stage::Ref<SceneObject> target = getTargetTileObject();
    if (!target) return;

    // A cleared trap leaves its tile in the very frame in which this runs, so the step holds them both.
    const stage::Ref<SceneObject> trap = getOwner();
    engine::UIUtilities::runOnUiThread(this, [this, trap, target, trapped, movementEnabled] {
        // Comes before the trigger, so the tile's animation setting is already in place when the
        // trapped triggers fire.
        if (auto* const tile = target->getComponent<TileComponent>()) tile->setCanAnimate(movementEnabled);
        if (trapped) trigger(mTrappedTriggers);
    });

    // Set directly rather than in the callback above, so the rules of play do not wait for the
    // visual part.
    if (auto* const tile = target->getComponent<TileComponent>()) tile->setCanBeUsedInWordFormation(!trapped, true);
    if (auto* const movement = target->getComponent<TileMovementComponent>()) movement->setEnabled(movementEnabled);
}

void TrappedTileObjectComponent::onClear() {
    // Put off to the next step because the code below still reaches the tile through the owner's
    // parent.
    runAtNextStep([this] { removeFromOwner(); });

    bool isStillHeld = false;
    // A trap that never entered the scene did not join the tile to the group, so there is nothing
    // to leave.
    if (const SceneObject* const tile = getTargetTileObject(); tile && mHasBeenAdded) {
        GroupsComponent::leave(*tile, levelGroups::HAZARD_GRID_SPACE);
        isStillHeld = GroupsComponent::isMember(*tile, levelGroups::TILE_SELECT_DISABLED);
    }
    // Movement returns in either case, but a tile that is still in the select-disabled group stays
    // out of words.
    setTrap(isStillHeld, true);
}

}  // namespace game
