/*
 * Looks up a cell by its grid coordinates when the owner enters the scene, or when they change
 * later, and places the owner there.
 */
#include "game/levelState/gameboard/AnchorToGameboardGridComponent.h"

#include "game/levelState/gameboard/GameboardComponent.h"
#include "game/levelState/gameboard/GridSpaceComponent.h"

namespace game {

REGISTER_SERIALIZED_TYPE(AnchorToGameboardGridComponent);

void AnchorToGameboardGridComponent::onRegisterSerializedMembers() {
    BaseAnchorComponent::onRegisterSerializedMembers();
    registerMember<&AnchorToGameboardGridComponent::mGridX>("GridX");
    registerMember<&AnchorToGameboardGridComponent::mGridY>("GridY");
}

void AnchorToGameboardGridComponent::setGrids(int x, int y) {
    mGridX = x;
    mGridY = y;
    // Before the owner is in the scene the numbers are just stored; onAddedToScene does the
    // lookup.
    if (getOwner()->isInScene()) followGridSpace();
}

void AnchorToGameboardGridComponent::followGridSpace() {
    const auto& gameboard = requireRootComponent<GameboardComponent>(
        "No gameboard component in the scene when using AnchorToGameboardGridComponent");
    mGridSpace = gameboard.getGridSpace(mGridX, mGridY);
    ENGINE_ASSERT(mGridSpace, "No GridSpaceComponent in the scene when using AnchorToGameboardGridComponent");
    anchorPosition();
}

void AnchorToGameboardGridComponent::anchorPosition() {
    if (!isEnabled() || !mGridSpace) return;
    // The offset is added in world space, before the conversion to the parent's.
    getOwner()->setPosition(toParentSpace(mGridSpace->getOwner()->getWorldPosition() + getOffset()));
}

}  // namespace game
