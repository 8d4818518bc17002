/*
 * Shows a badge over a collectible grid space for the uses it still needs. The badge is rebuilt
 * from scratch by showBadge, first one step after entering the scene and then after a clear that
 * changed the count. mUsesShown remembers the count behind the present badge, and comparing
 * against it is how onClear detects a change.
 */
#include "game/levelState/gridSpaces/CollectibleBadgeComponent.h"

#include <algorithm>

#include "engine/components/layout/LayerManagerComponent.h"
#include "engine/globals/Globals.h"
#include "engine/globals/SceneFactory.h"
#include "game/levelState/LevelNames.h"
#include "game/levelState/gameboard/GameboardComponent.h"
#include "game/levelState/gridSpaces/CollectibleGridSpaceComponent.h"

namespace game {

REGISTER_SERIALIZED_TYPE(CollectibleBadgeComponent);

void CollectibleBadgeComponent::onRegisterSerializedMembers() {
    BaseTriggerComponent::onRegisterSerializedMembers();
    registerMember<&CollectibleBadgeComponent::mBadgePaths>("BadgePaths");
    registerMember<&CollectibleBadgeComponent::mUseTakenTriggers>("UseTakenTriggers");
}

void CollectibleBadgeComponent::onInitialize() {
    BaseTriggerComponent::onInitialize();
    registerMessage<&CollectibleBadgeComponent::onClear>(levelMessages::CLEAR);
}

// The tile layer may be entering the scene at this very moment.
void CollectibleBadgeComponent::onAddedToScene() {
    runAtNextStep([this] { showBadge(); });
}

int CollectibleBadgeComponent::getUsesLeft() const {
    const auto* const collectible = getOwner()->getComponent<CollectibleGridSpaceComponent>();
    return collectible ? collectible->getNumberOfUsesToCollect() : 0;
}

void CollectibleBadgeComponent::showBadge() {
    if (mBadge) mBadge->removeFromParent();
    mBadge = nullptr;
    // The count is stored even when it is zero, so that later clears find nothing new and stay
    // quiet.
    mUsesShown = getUsesLeft();
    if (mUsesShown <= 0) return;

    // The last path serves all higher counts: with 3 paths, 1 use takes index 0, and both 3 and 5
    // uses take index 2. The list must hold at least one path.
    const std::size_t index = std::min<std::size_t>(mUsesShown, mBadgePaths.size()) - 1;
    mBadge = engine::globals().getSceneFactory().createSceneObject(mBadgePaths.at(index));
    // The badge hangs in the tile layer, not under its owner, so the position has to be copied and
    // is not updated if the owner moves.
    mBadge->setPosition(getOwner()->getPosition());
    const auto& layers = requireRootComponent<engine::LayerManagerComponent>("Scene must have a LayerManagerComponent");
    layers.getLayer(GameboardComponent::TILESPACE_LAYER)->addChild(mBadge);
}

// The collectible may hear of the clear after this component does.
void CollectibleBadgeComponent::onClear() {
    runAtNextStep([this] {
        // Two clears in one step may queue two checks, but the first updates mUsesShown, so the
        // triggers play once. They also play for the last use, when the badge disappears.
        if (getUsesLeft() == mUsesShown) return;
        showBadge();
        trigger(mUseTakenTriggers);
    });
}

}  // namespace game
