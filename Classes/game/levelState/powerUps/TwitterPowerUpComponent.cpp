/*
 * Sends a row of birds from the description bar's confirm button to the next cells of the bonus
 * meter, and each landing adds one step towards the next bonus tile. Launches are spread out by
 * delays, but their start and targets are all worked out beforehand. The power-up stays in the
 * clear group from before the first launch until the bird launched last has landed, which is
 * recognised by its remembered component.
 */
#include "game/levelState/powerUps/TwitterPowerUpComponent.h"

#include "engine/components/utility/GroupsComponent.h"
#include "engine/components/utility/SerializedMapSceneObjectComponent.h"
#include "engine/globals/Globals.h"
#include "engine/globals/SceneFactory.h"
#include "engine/globals/bridge/android/BridgeTwitterManager.h"
#include "game/UI/powerups/PowerUpDescriptionBarComponent.h"
#include "game/animation/FlyupComponent.h"
#include "game/levelState/UI/LevelUIManagerComponent.h"
#include "game/levelState/bonusTiles/BonusTileFormationComponent.h"
#include "game/levelState/gameboard/GameboardComponent.h"
#include "game/levelState/hud/BonusTileFormationUIComponent.h"
#include "game/levelState/tiles/TileComponent.h"

namespace game {
namespace {

constexpr char FLYUP_PATH[] = "objects/levels/flyups/twitterPowerUpFlyup";
constexpr char METER_KEY[] = "BonusTileFormationUI";
constexpr float SECONDS_BETWEEN_BIRDS = 0.25f;

}  // namespace

REGISTER_SERIALIZED_TYPE(TwitterPowerUpComponent);

void TwitterPowerUpComponent::onRegisterSerializedMembers() {
    BasePowerUpComponent::onRegisterSerializedMembers();
    registerMember<&TwitterPowerUpComponent::mBonusMeterOnCompleteTriggers>("BonusMeterOnCompleteTriggers");
}

void TwitterPowerUpComponent::performPowerUpAction() {
    // No more birds than the meter has room for: an increment of 5 with 3 tiles to go gives 3
    // birds.
    const int birds = std::min(engine::globals().getTwitterManager().getPowerUpMeterIncrement(),
                               static_cast<int>(getBonusTileFormation().getTilesToClearUntilNextBonusTile()));
    // Returns before the group is joined, as there would be no last bird to leave it again.
    if (birds <= 0) return;

    // The power-up's end waits for this group, and so for the last bird.
    getOwner()
        ->requireComponent<engine::GroupsComponent>("Must have a GroupsComponent")
        .joinGroup(TileComponent::TILE_CLEAR_GROUP);

    const PowerUpDescriptionBarComponent* const bar = getDescriptionBar();
    ENGINE_ASSERT(bar, "No PowerUpDescriptionBarComponent defined!");
    // Expressed in the space of the owner's parent, because the birds are added there as siblings
    // of the power-up. Later birds keep this start even if the bar has moved by then.
    const stage::Vec2 start =
        getOwner()->getParent()->convertToNodeSpace(bar->getConfirmButton()->convertToWorldSpace({}));
    const BonusTileFormationUIComponent& meter = getMeter();

    requireRootComponent<GameboardComponent>("Root must have a GameboardComponent");
    blockGameboard();
    for (int i = 0; i < birds; ++i) {
        // Three birds leave at 0, 0.25 and 0.5 s, and the one with i = 2 is marked as last.
        // Targets are taken now, while the meter is unchanged. Asked for at launch, the next cell
        // could already have shifted through birds that had landed.
        runAfterDelay(i * SECONDS_BETWEEN_BIRDS,
                      [this, start, target = meter.getAbsoluteCenterPositionOfNextCell(i), isLast = i == birds - 1] {
                          spawnFlyUpAnimation(start, target, isLast);
                      });
    }
}

void TwitterPowerUpComponent::spawnFlyUpAnimation(stage::Vec2 position, stage::Vec2 target, bool isLast) {
    engine::SceneObject* const bird = engine::globals().getSceneFactory().createSceneObject(FLYUP_PATH);
    bird->setPosition(position);
    getOwner()->getParent()->addChild(bird);

    auto& flyup = bird->requireComponent<FlyupComponent>("Must have a FlyupComponent");
    // Noted before the flight starts, so that onFlyupComplete() knows the last bird even if it
    // finishes at once.
    if (isLast) mLastFlyup = &flyup;
    flyup.getFlyupCompleteSignal().connect<&TwitterPowerUpComponent::onFlyupComplete>(this);
    flyup.flyup(target);
}

void TwitterPowerUpComponent::onFlyupComplete(FlyupComponent* flyup) {
    // Comes before the scene check, so the bird is let go of even when the power-up has already
    // left.
    flyup->getFlyupCompleteSignal().disconnect<&TwitterPowerUpComponent::onFlyupComplete>(this);
    // The birds are not children of the power-up and can outlast it in the scene. A landing after
    // that adds no progress and leaves no group.
    if (!getOwner()->isInScene()) return;

    getBonusTileFormation().grantProgressTowardsBonusTile(1);
    // The launch order decides, not a count of landings. The progress is granted first, so the
    // last step is in before leaving the group lets the power-up end.
    if (flyup == mLastFlyup) {
        mLastFlyup = nullptr;
        engine::GroupsComponent::leave(*getOwner(), TileComponent::TILE_CLEAR_GROUP);
    }
}

BonusTileFormationComponent& TwitterPowerUpComponent::getBonusTileFormation() const {
    return requireRootComponent<BonusTileFormationComponent>("No BonusTileFormationComponent defined!");
}

// The meter is found through the HUD's map of named objects. The HUD must have an entry under
// METER_KEY, since at() does not provide for a missing one.
const BonusTileFormationUIComponent& TwitterPowerUpComponent::getMeter() const {
    return requireRootComponent<LevelUIManagerComponent>("No LevelUIManagerComponent defined!")
        .getHud()
        ->requireComponent<engine::SerializedMapSceneObjectComponent>(
            "The HUD needs a SerializedMapSceneObjectComponent")
        .getMap()
        .at(METER_KEY)
        ->requireComponent<BonusTileFormationUIComponent>("No BonusTileFormationUIComponent defined!");
}

}  // namespace game
