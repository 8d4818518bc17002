/*
 * Adds up what the board's cells can yield, then counts one for each collected message until the
 * target is reached. `initialize` must run first, as it sets an open target and starts the
 * listening.
 */
#include "game/levelState/endConditions/CollectionEndCondition.h"

#include "engine/components/utility/GroupsManagerComponent.h"
#include "game/levelState/LevelNames.h"
#include "game/levelState/gridSpaces/CollectibleGridSpaceComponent.h"

namespace game {

namespace {

int countCollectibles(const engine::SceneObject& levelRoot) {
    const auto& groups = levelRoot.requireComponent<engine::GroupsManagerComponent>(
        "GroupsManagerComponent doesn't exist in this scene");
    const auto* const cells = groups.getGroup(levelGroups::of<CollectibleGridSpaceComponent>());
    // No such group means no collectibles.
    if (!cells) return 0;

    int uses = 0;
    for (const engine::SceneObject* const cell : *cells) {
        // Cells that take 2 uses and 1 use add 3, not 2.
        uses += cell->getComponent<CollectibleGridSpaceComponent>()->getNumberOfUsesToCollect();
    }
    return uses;
}

}  // namespace

void CollectionEndCondition::initialize() {
    mNumberInLevel = countCollectibles(*mLevelRoot);
    if (mCount == 0) mCount = mNumberInLevel;
    registerMessage<&CollectionEndCondition::onCollected>(levelMessages::COLLECTED);
    // Reports the starting text, and is met at once if the target is still 0.
    checkConditionMet();
}

void CollectionEndCondition::getObjectiveStats(float& ratio, int& remaining) const {
    ratio = ratioOf(mCollected, mNumberInLevel);
    remaining = mCount - mCollected;
}

void CollectionEndCondition::onCollected() {
    ++mCollected;
    onProgress();
}

}  // namespace game
