/*
 * Holds back until the opening camera pan is over, then locks input, blocks the board, picks
 * random tiles and hands them to a controller object that plays the scene. The clear group joined
 * at the start keeps the power-up going meanwhile. When the controller signals its end, the
 * controller is removed, the group is left, breakables are enabled again, the item's list of
 * senders is shortened and input is released. Removal from the scene cuts this short at any stage
 * and also takes away the controller and the input lock.
 */
#include "game/levelState/powerUps/TravelCompanionsPowerUpComponent.h"

#include "engine/components/layout/LayerManagerComponent.h"
#include "engine/components/utility/GroupsComponent.h"
#include "engine/globals/Globals.h"
#include "engine/globals/SceneFactory.h"
#include "engine/utilities/Chance.h"
#include "game/configData/PowerUpItem.h"
#include "game/globals/GameGlobals.h"
#include "game/globals/ItemManager.h"
#include "game/levelState/bonusTiles/BonusTileComponent.h"
#include "game/levelState/gameboard/GameboardComponent.h"
#include "game/levelState/powerUps/PowerUpManagerComponent.h"
#include "game/levelState/powerUps/TravelCompanionsFSMComponent.h"
#include "game/levelState/tiles/LetterTileComponent.h"
#include "game/levelState/tiles/TileComponent.h"
#include "game/utilities/GameboardUtilities.h"

namespace game {

REGISTER_SERIALIZED_TYPE(TravelCompanionsPowerUpComponent);

void TravelCompanionsPowerUpComponent::onRegisterSerializedMembers() {
    BasePowerUpComponent::onRegisterSerializedMembers();
    registerMember<&TravelCompanionsPowerUpComponent::mNumberOfTilesToTrigger>("NumberOfTilesToTrigger");
    registerMember<&TravelCompanionsPowerUpComponent::mControllerPath>("ControllerPath");
    registerMember<&TravelCompanionsPowerUpComponent::mLayerName>("LayerName");
}

void TravelCompanionsPowerUpComponent::onRemovedFromScene() {
    BasePowerUpComponent::onRemovedFromScene();
    getGameboard()
        .getCameraPanEndedSignal()
        .disconnect<&TravelCompanionsPowerUpComponent::onGameboardInitialAnimationEnded>(this);
    removeTravelCompanionsFSM();
    mInputLock.reset();
}

void TravelCompanionsPowerUpComponent::performPowerUpAction() {
    // The power-up's end waits for this group, and so for the whole scene.
    getOwner()
        ->requireComponent<engine::GroupsComponent>("Travel companions must have a GroupsComponent")
        .joinGroup(TileComponent::TILE_CLEAR_GROUP);
    // Once the pan has ended there is no later signal to wait for, so the scene starts at once.
    // Before that, the signal starts it.
    if (getPowerUpManager().hasCameraPanEnded()) {
        onGameboardInitialAnimationEnded();
    } else {
        getGameboard()
            .getCameraPanEndedSignal()
            .connect<&TravelCompanionsPowerUpComponent::onGameboardInitialAnimationEnded>(this);
    }
}

void TravelCompanionsPowerUpComponent::onGameboardInitialAnimationEnded() {
    // Held for the whole scene. Both the normal end and the removal from the scene reset it.
    mInputLock.emplace();
    blockGameboard();
    // The scene is meant to start once, so a further signal must not reach this method and create
    // a second controller.
    getGameboard()
        .getCameraPanEndedSignal()
        .disconnect<&TravelCompanionsPowerUpComponent::onGameboardInitialAnimationEnded>(this);

    chooseTargets();
    // Needs the targets, so it has to follow chooseTargets(). The end of the scene makes the
    // opposite call with an empty set.
    GameboardUtilities::setBreakablesEnabled(false, {mTargetTiles.begin(), mTargetTiles.end()}, &getGroupsManager());

    stage::Node* const layer =
        requireRootComponent<engine::LayerManagerComponent>("Missing LayerManagerComponent").getLayer(mLayerName);
    ENGINE_ASSERT(layer, "No layer named " + mLayerName);
    mController = engine::globals().getSceneFactory().createSceneObject(mControllerPath);
    layer->addChild(mController);

    auto& scene =
        mController->requireComponent<TravelCompanionsFSMComponent>("Must have a TravelCompanionsFSMComponent");
    // Connected before the start, so that the end cannot be missed however quickly the scene runs
    // through.
    scene.getTravelCompanionsAnimationFinishedSignal()
        .connect<&TravelCompanionsPowerUpComponent::onTravelCompanionsAnimationFinished>(this);
    scene.startTravelCompanionsAnimation(mTargetTiles);
}

// Bonus tiles are worth more to the player where they are, so they are hit last.
void TravelCompanionsPowerUpComponent::chooseTargets() {
    std::vector<engine::SceneObject*> letterTiles;
    std::vector<engine::SceneObject*> bonusTiles;
    for (engine::SceneObject* tile : getGameboard().getInteractableTileObjects()) {
        // Tested first, so a tile that has both components counts as a bonus tile.
        if (tile->getComponent<BonusTileComponent>()) {
            bonusTiles.push_back(tile);
        } else if (tile->getComponent<LetterTileComponent>()) {
            letterTiles.push_back(tile);
        }
    }
    // Caps the number at what the board offers. With 3 letter tiles, 2 bonus tiles and 4 to
    // trigger, the count is 4: the three letter tiles in random order, then one bonus tile. An
    // empty board gives 0, and the scene plays without a throw.
    const std::size_t count = std::min<std::size_t>(letterTiles.size() + bonusTiles.size(), mNumberOfTilesToTrigger);
    while (mTargetTiles.size() < count) addRandomTileToTarget(letterTiles.empty() ? bonusTiles : letterTiles);
}

// The tile also leaves the candidates. That keeps the targets distinct and lets the loop in
// chooseTargets() run out of letter tiles and turn to the bonus tiles.
void TravelCompanionsPowerUpComponent::addRandomTileToTarget(std::vector<engine::SceneObject*>& candidates) {
    mTargetTiles.emplace_back(engine::takeRandom(candidates));
}

void TravelCompanionsPowerUpComponent::onTravelCompanionsAnimationFinished() {
    // Leaving the group can take this power-up out of the level.
    const engine::GroupsManagerComponent& groupsManager = getGroupsManager();
    removeTravelCompanionsFSM();
    engine::GroupsComponent::leave(*getOwner(), TileComponent::TILE_CLEAR_GROUP);
    GameboardUtilities::setBreakablesEnabled(true, {}, &groupsManager);
    forgetOneSender();
    mInputLock.reset();
}

// The pointer is cleared before the controller is removed, so a second call, as when the power-up
// leaves the scene after a normal end, does nothing.
void TravelCompanionsPowerUpComponent::removeTravelCompanionsFSM() {
    if (engine::SceneObject* const controller = std::exchange(mController, nullptr)) controller->removeFromParent();
}

// The item remembers which friends gave it, one for each unit.
void TravelCompanionsPowerUpComponent::forgetOneSender() const {
    ItemManager& items = gameGlobals().getItemManager();
    const std::string& key = getPowerUpItem().getName();
    std::set<std::string> senders = items.getItemExtraData(key);
    // An empty set has no last element, so std::prev() below must not be reached with one.
    if (senders.empty()) return;

    // While units remain, one sender goes: of {a, b, c} with 2 left, c is erased. At quantity 0
    // the whole set is erased. The set is sorted, so the one that goes is the last by name and not
    // the latest to give.
    senders.erase(items.getQuantity(key) > 0 ? std::prev(senders.end()) : senders.begin(), senders.end());
    items.setItemExtraData(key, senders);
}

}  // namespace game
