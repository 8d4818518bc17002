/*
 * Smashes the tile that the player picks, after an animation during which its neighbours shake.
 * The first tile added to the selection completes the interaction, and the base class then calls
 * `performPowerUpAction`, which stores the target, blocks the board and starts a delay.
 * `clearTargetTile` runs when the delay is over and ends the power-up. Other breakables are
 * disabled from the hit until the component leaves the scene.
 */
#include "game/levelState/powerUps/HammerPowerUpComponent.h"

#include "game/levelState/gameboard/GameboardComponent.h"
#include "game/levelState/gameboard/GridSpaceComponent.h"
#include "game/levelState/gameboard/TileSelectionComponent.h"
#include "game/levelState/tiles/TileComponent.h"
#include "game/levelState/tiles/TileMovementComponent.h"
#include "game/utilities/GameboardUtilities.h"
#include "stage/actions/Actions.h"
#include "stage/scene/Director.h"

namespace game {

REGISTER_SERIALIZED_TYPE(HammerPowerUpComponent);

void HammerPowerUpComponent::onRegisterSerializedMembers() {
    BaseInteractablePowerUpComponent::onRegisterSerializedMembers();
    registerMember<&HammerPowerUpComponent::mTileClearTriggerOverrides>("TileClearTriggerOverrides");
    registerMember<&HammerPowerUpComponent::mHammerAnimationTriggers>("HammerAnimationTriggers");
    registerMember<&HammerPowerUpComponent::mAdjacentTilesAnimationLength>("AdjacentTilesAnimationLength");
    registerMember<&HammerPowerUpComponent::mAdjacentTilesAnimationDelay>("AdjacentTilesAnimationDelay");
    registerMember<&HammerPowerUpComponent::mAdjacentTilesAnimationMaxPointOffset>(
        "AdjacentTilesAnimationMaxPointOffset");
    registerMember<&HammerPowerUpComponent::mClearDelay>("ClearDelay");
}

void HammerPowerUpComponent::onAddedToScene() {
    BaseInteractablePowerUpComponent::onAddedToScene();
    getTileSelection().getTileAddedSignal().connect<&HammerPowerUpComponent::onTileAdded>(this);
}

void HammerPowerUpComponent::onRemovedFromScene() {
    BaseInteractablePowerUpComponent::onRemovedFromScene();
    getTileSelection().getTileAddedSignal().disconnect<&HammerPowerUpComponent::onTileAdded>(this);
    // Undoes the disabling in `performPowerUpAction`, this time with no exceptions. Done on
    // removal, it covers every way in which the power-up can end.
    setBreakablesEnabled(true, {});
}

void HammerPowerUpComponent::onTileAdded() {
    if (isSpent()) return;
    // One tile is enough, so listening stops before the interaction completes, and a further tile
    // cannot start it again.
    getTileSelection().getTileAddedSignal().disconnect<&HammerPowerUpComponent::onTileAdded>(this);
    onUserInteractionCompleted();
}

void HammerPowerUpComponent::performPowerUpAction() {
    // The selection must still hold the tapped tile at this point; it is emptied only in
    // `onFinishedInternal`.
    mTarget = getTileSelection().getSelectedTiles().at(0);
    // The target is the exception, because it has to break in `clearTargetTile`.
    setBreakablesEnabled(false, {mTarget});

    const auto& board = requireRootComponent<GameboardComponent>("Root must have a GameboardComponent");
    for (const GridSpaceComponent* neighbour : board.getAllAdjacentGridSpaces(TileComponent::gridSpaceOf(mTarget))) {
        engine::SceneObject* const tile = neighbour ? neighbour->getTileObject() : nullptr;
        // Gaps at the edge, empty cells and tiles that cannot move at present are passed over.
        const auto* const movement = tile ? tile->getComponent<TileMovementComponent>() : nullptr;
        if (movement && movement->isEnabled()) shake(*tile);
    }

    mTarget->getComponent<TileComponent>()->playAnimationTriggers(mHammerAnimationTriggers);
    // The board is held before the delay starts, so that it stays blocked until the smash.
    blockGameboard();
    runAfterDelay(mClearDelay, [this] { clearTargetTile(); });
}

// One random offset for each frame, and the last move goes home.
void HammerPowerUpComponent::shake(engine::SceneObject& tile) const {
    using namespace stage::actions;
    // A reach of 5 gives `lrand48() % 11 - 5`, a whole number from -5 to 5. Taking the absolute
    // value lets a negative setting work like a positive one, and a reach of 0 always gives 0.
    const auto randomOffset = [reach = std::abs(mAdjacentTilesAnimationMaxPointOffset)] {
        return static_cast<float>(lrand48() % (2 * reach + 1) - reach);
    };
    const stage::Vec2 home = tile.getPosition();
    const float frameSeconds = 1.0f / stage::Director::getInstance().getFrameRate();

    std::vector<stage::Action*> steps;
    if (mAdjacentTilesAnimationDelay > 0.0f) steps.push_back(delay(mAdjacentTilesAnimationDelay));
    float secondsLeft = mAdjacentTilesAnimationLength;
    // The strict comparison leaves some time over for the way home. At 10 frames a second, a
    // length of 0.25 gives two random moves of 0.1 seconds and a last one of about 0.05.
    while (secondsLeft > frameSeconds) {
        steps.push_back(moveTo(frameSeconds, home + stage::Vec2{randomOffset(), randomOffset()}));
        secondsLeft -= frameSeconds;
    }
    if (secondsLeft > 0.0f) steps.push_back(moveTo(secondsLeft, home));
    // With neither a delay nor a length there is nothing to run.
    if (!steps.empty()) tile.runAction(sequence(steps));
}

// The hammer's promise is the tile itself, so whatever covers it breaks too, however many words it would have taken.
void HammerPowerUpComponent::clearTargetTile() {
    mTarget->getComponent<TileComponent>()->smash(&mTileClearTriggerOverrides);
    // `onCompleted` is empty here, so this call is what ends the power-up. It follows the smash
    // because it checks at that moment whether tiles are being cleared.
    onFinishedInternal();
}

void HammerPowerUpComponent::setBreakablesEnabled(bool enabled,
                                                  const std::set<engine::SceneObject*>& exceptions) const {
    const auto& groups = requireRootComponent<engine::GroupsManagerComponent>(
        "GroupsManagerComponent must exist on the root of a scene with a finale component");
    GameboardUtilities::setBreakablesEnabled(enabled, exceptions, &groups);
}

}  // namespace game
