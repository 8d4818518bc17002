/*
 * Spends one use of a collectible whenever its cell hears a clear while holding a letter tile,
 * then retints the object for the uses left. When none are left, the object leaves the scene at
 * once and the component follows at the next step. A use is reported in one of two ways: as a
 * collected message sent straight to the scene root, or, with the fly-up experiment on, through
 * the trigger list stored for that use. Membership of the type's group follows the enabled state.
 */
#include "game/levelState/gridSpaces/CollectibleGridSpaceComponent.h"

#include "engine/components/rendering/SpriteComponent.h"
#include "engine/components/utility/GroupsComponent.h"
#include "engine/globals/ExperimentManager.h"
#include "engine/globals/Globals.h"
#include "engine/utilities/MapUtilities.h"
#include "game/levelState/LevelNames.h"
#include "game/levelState/gameMode/BaseGameModeComponent.h"
#include "game/levelState/gameboard/GridSpaceComponent.h"
#include "game/levelState/tiles/LetterTileComponent.h"

namespace game {

namespace {

struct Tint {
    float red, green, blue;
};

constexpr Tint THREE_USES_TINT{0.5058f, 0.4588f, 0.388f};
constexpr Tint TWO_USES_TINT{0.7568f, 0.7058f, 0.6274f};
constexpr Tint LAST_USE_TINT{0.9647f, 0.8627f, 0.2901f};

// Every count but 3 and 2 gets the last-use tint: 1 does, but so do 0 and 4.
constexpr Tint tintFor(int usesLeft) {
    if (usesLeft == 3) return THREE_USES_TINT;
    return usesLeft == 2 ? TWO_USES_TINT : LAST_USE_TINT;
}

}  // namespace

REGISTER_SERIALIZED_TYPE(CollectibleGridSpaceComponent);

void CollectibleGridSpaceComponent::onRegisterSerializedMembers() {
    BaseTriggerComponent::onRegisterSerializedMembers();
    registerMember<&CollectibleGridSpaceComponent::mUsesLeft>("NumberOfUsesToCollect");
    registerMember<&CollectibleGridSpaceComponent::mCollectObject>("CollectObject");
    registerMember<&CollectibleGridSpaceComponent::mNumToCollectToTriggersMap>("NumToCollectToTriggersMap");
}

void CollectibleGridSpaceComponent::onInitialize() {
    BaseTriggerComponent::onInitialize();
    registerMessage<&CollectibleGridSpaceComponent::onClear>(levelMessages::CLEAR);
    if (mCollectObject) mCollectObject->setCascadeOpacityEnabled(true);
    tileColorHACK();
}

void CollectibleGridSpaceComponent::onEnabled() {
    engine::GroupsComponent::join(*getOwner(), levelGroups::of<CollectibleGridSpaceComponent>());
}

void CollectibleGridSpaceComponent::onDisabled() {
    engine::GroupsComponent::leave(*getOwner(), levelGroups::of<CollectibleGridSpaceComponent>());
}

void CollectibleGridSpaceComponent::tileColorHACK() {
    auto* const sprite = mCollectObject ? mCollectObject->getComponent<engine::SpriteComponent>() : nullptr;
    const Tint tint = tintFor(mUsesLeft);
    if (sprite) sprite->setColor(tint.red, tint.green, tint.blue);
}

void CollectibleGridSpaceComponent::onClear() {
    // After the last use the component lives on until the next step, and a second clear in that
    // time must not take the count below zero.
    if (mUsesLeft <= 0) return;
    const auto& gridSpace = getOwner()->requireComponent<GridSpaceComponent>("A collectible must be on a grid space");
    const engine::SceneObject* const tile = gridSpace.getTileObject();
    if (tile && tile->getComponent<LetterTileComponent>()) collectOneUse();
    tileColorHACK();
    if (mUsesLeft > 0) return;

    if (mCollectObject) mCollectObject->removeFromParent();
    // The removal waits because this handler is still running on the component that would be
    // removed.
    runAtNextStep([this] { removeFromOwner(); });
}

void CollectibleGridSpaceComponent::collectOneUse() {
    // The old count is kept as the map key: a clear at 3 leaves mUsesLeft at 2 and fires the list
    // under "3".
    const int usesBefore = mUsesLeft--;
    if (!engine::globals().getExperiment().isEnabled(engine::experiments::OBJECTIVE_FLYUPS_2)) {
        getSceneRoot()->sendMessage(levelMessages::COLLECTED);
        return;
    }

    const auto* const gameMode = getSceneRoot()->getComponentDynamic<BaseGameModeComponent>();
    ENGINE_ASSERT(gameMode && gameMode->shouldObjectiveObjectFlyup(getOwner()),
                  "CollectibleGridSpaces must always be able to fly up");
    // A count without an entry fires nothing.
    if (const auto* const flyup = engine::findOwned(mNumToCollectToTriggersMap, std::to_string(usesBefore))) {
        trigger(flyup->getMessageTriggers());
    }
}

}  // namespace game
