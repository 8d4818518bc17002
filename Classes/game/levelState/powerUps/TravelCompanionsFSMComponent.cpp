/*
 * Plays a fixed scene as a chain of states: water rises, a boat enters, lifesavers are thrown at
 * the target tiles, the boat leaves and the water falls, after which the finished signal goes out.
 * Most states play one named list on one actor and move on when it ends. The launching state
 * instead schedules one throw per target, and the callback for the last target moves the scene on.
 * The targets are stored before the first state starts and are addressed by index from then on.
 */
#include "game/levelState/powerUps/TravelCompanionsFSMComponent.h"

#include "engine/components/messages/triggers/GeneralTriggerComponent.h"
#include "engine/components/messages/triggers/GeneralTriggersMapComponent.h"
#include "engine/components/utility/SerializedMapSceneObjectComponent.h"
#include "engine/globals/Globals.h"
#include "engine/globals/SceneFactory.h"
#include "game/levelState/gameboard/GameboardComponent.h"
#include "game/levelState/gameboard/GridSpaceComponent.h"
#include "game/levelState/tiles/TileComponent.h"
#include "stage/actions/Actions.h"

namespace game {
namespace {

constexpr char LIFESAVER_PATH[] = "objects/levels/powerUps/TravelCompanionsPowerUpLifeSaver";
constexpr char WATER[] = "WaterContainer";
constexpr char BOAT[] = "Boat";
constexpr char SPAWN_POINT[] = "LifesaverSpawnPoint";
constexpr char LIFESAVER_ARRIVAL_LIST[] = "ReachedTileLifesaverTriggers";
constexpr char TILE_ARRIVAL_LIST[] = "ReachedTileTileTriggers";
// The same for every throw, however far the tile is. Arrivals therefore keep the order of the
// launches, which triggerTile() relies on to know the last one.
constexpr float THROW_SECONDS = 0.6f;
constexpr float THROW_EASING = 2.0f;

/// An earlier target's blast may have taken the tile from its cell.
void liftAboveWater(const engine::SceneObject& tile) {
    if (GridSpaceComponent* const cell = TileComponent::gridSpaceOf(&tile))
        cell->moveTileLayer(GameboardComponent::OVERLAY_LAYER_3);
}

}  // namespace

REGISTER_SERIALIZED_TYPE(TravelCompanionsFSMComponent);

/// Plays one named list of one actor, and moves on at its end.
class TravelCompanionsFSMComponent::TriggerListState : public engine::FSMState {
protected:
    // The pointers are kept without copying the text, so they must outlive the state. The string
    // constants passed by the states below do.
    TriggerListState(const char* actor, const char* list) : mActor(actor), mList(list) {}

    virtual void onListFinished() = 0;
    TravelCompanionsFSMComponent& scene() const { return getFSM<TravelCompanionsFSMComponent>(); }

private:
    void onEnter() override {
        // Connected before the list starts, so that the end of a list which finishes at once is
        // not missed.
        lists().getTriggersFinishedSignal().connect<&TriggerListState::onListFinished>(this);
        lists().triggerMessages(mList);
    }
    // Water and boat each serve two states. Without this, the end of "WaterFall" would also reach
    // the state that waited for "WaterRise" and start the boat again.
    void onExit() override { lists().getTriggersFinishedSignal().disconnect<&TriggerListState::onListFinished>(this); }

    engine::GeneralTriggersMapComponent& lists() const {
        return scene().getActor(mActor).requireComponent<engine::GeneralTriggersMapComponent>(
            "Must have a GeneralTriggersMapComponent");
    }

    const char* mActor;
    const char* mList;
};

// The states are defined from last to first, so that each finds its successor already defined.
class TravelCompanionsFSMComponent::WaterFallState : public TriggerListState {
public:
    WaterFallState() : TriggerListState(WATER, "WaterFall") {}
    // No state follows. The machine stays here until startTravelCompanionsAnimation() is called
    // again or the controller goes.
    void onListFinished() override { scene().mFinishedSignal(); }
};

class TravelCompanionsFSMComponent::BoatExitState : public TriggerListState {
public:
    BoatExitState() : TriggerListState(BOAT, "BoatExit") {}
    void onListFinished() override { scene().setState<WaterFallState>(); }
};

class TravelCompanionsFSMComponent::LaunchLifesaversState : public engine::FSMState {
public:
    void onEnter() override {
        auto& scene = getFSM<TravelCompanionsFSMComponent>();
        // All throws are set up in this one pass. The wait inside launchLifesaver() is what
        // spreads them out in time.
        for (std::size_t i = 0; i < scene.mTargetTiles.size(); ++i) scene.launchLifesaver(i);
        // Without targets no triggerTile() would ever run to send the boat away, so the scene
        // moves on from here.
        if (scene.mTargetTiles.empty()) scene.setState<BoatExitState>();
    }
};

class TravelCompanionsFSMComponent::BoatEnterState : public TriggerListState {
public:
    BoatEnterState() : TriggerListState(BOAT, "BoatEnter") {}
    void onListFinished() override { scene().setState<LaunchLifesaversState>(); }
};

class TravelCompanionsFSMComponent::WaterRiseState : public TriggerListState {
public:
    WaterRiseState() : TriggerListState(WATER, "WaterRise") {}
    void onListFinished() override { scene().setState<BoatEnterState>(); }
};

void TravelCompanionsFSMComponent::onRegisterSerializedMembers() {
    FSMComponent::onRegisterSerializedMembers();
    registerMember<&TravelCompanionsFSMComponent::mLifesaverSpeed>("LifesaverSpeed");
    registerMember<&TravelCompanionsFSMComponent::mLifesaverIntervalSeconds>("LifesaverIntervalSeconds");
    registerMember<&TravelCompanionsFSMComponent::mLifesaverTileTriggerDelaySeconds>(
        "LifesaverTileTriggerDelaySeconds");
}

void TravelCompanionsFSMComponent::startTravelCompanionsAnimation(Tiles targets) {
    mTargetTiles = std::move(targets);
    setState<WaterRiseState>();
}

engine::SceneObject& TravelCompanionsFSMComponent::getActor(const std::string& name) const {
    const auto& actors = getOwner()
                             ->requireComponent<engine::SerializedMapSceneObjectComponent>(
                                 "Must have a SerializedMapSceneObjectComponent")
                             .getMap();
    // A name that is absent and a name mapped to null are both caught here, before the
    // dereference.
    ENGINE_ASSERT(actors.contains(name) && actors.at(name), "The travel companions' controller has no " + name);
    return *actors.at(name);
}

void TravelCompanionsFSMComponent::launchLifesaver(std::size_t index) {
    using namespace stage::actions;
    engine::SceneObject& water = getActor(WATER);
    // Lifesavers become children of the water, while the spawn point and the tiles may have other
    // parents. Going through world space gives both ends of the flight in the water's own
    // coordinates.
    const auto inWater = [&](const stage::Node& node) {
        return water.convertToNodeSpace(node.convertToWorldSpace({}));
    };

    engine::SceneObject* const lifesaver = engine::globals().getSceneFactory().createSceneObject(LIFESAVER_PATH);
    water.addChild(lifesaver);
    lifesaver->setPosition(inWater(getActor(SPAWN_POINT)));
    lifesaver->setScale(0.0f);

    // With the default interval of 0.2 s and delay of 1 s, index 3 waits 0.6 s, lands at 1.2 s and
    // has its tile triggered at 2.2 s. The landing point is worked out now, so a tile that moves
    // during the wait is not followed.
    const float wait = index * mLifesaverIntervalSeconds;
    lifesaver->runAction(
        sequence(delay(wait), easeOut(moveTo(THROW_SECONDS, inWater(*mTargetTiles[index])), THROW_EASING),
                 call(whileAlive([this, lifesaver, index] { onLifesaverArrived(*lifesaver, *mTargetTiles[index]); })),
                 delay(mLifesaverTileTriggerDelaySeconds), call(whileAlive([this, index] { triggerTile(index); }))));
    // A second action beside the flight, with the same wait, duration and easing. The lifesaver
    // stays at scale zero until its throw and reaches full size as it lands.
    lifesaver->runAction(sequence(delay(wait), easeOut(scaleTo(THROW_SECONDS, 1.0f), THROW_EASING)));
}

void TravelCompanionsFSMComponent::onLifesaverArrived(engine::SceneObject& lifesaver, engine::SceneObject& tile) const {
    // Done first, so that the tile is raised even when the lifesaver has no lists and the method
    // returns early.
    liftAboveWater(tile);
    auto* const lists = lifesaver.getComponent<engine::GeneralTriggersMapComponent>();
    if (!lists) return;

    if (lists->hasTriggers(LIFESAVER_ARRIVAL_LIST)) lists->triggerMessages(LIFESAVER_ARRIVAL_LIST);
    auto* const tileTriggers = tile.getComponent<engine::GeneralTriggerComponent>();
    // The list belongs to the lifesaver but is played by the tile's own trigger component. A tile
    // that an earlier smash took out of the scene is passed over.
    if (tile.isInScene() && tileTriggers && lists->hasTriggers(TILE_ARRIVAL_LIST)) {
        tileTriggers->triggerMessages(lists->getTriggers(TILE_ARRIVAL_LIST).getMessageTriggers());
    }
}

// Companions clear the tiles they reach, so a crust, a cage or ice on one breaks with it.
void TravelCompanionsFSMComponent::triggerTile(std::size_t index) {
    const engine::SceneObject& tile = *mTargetTiles[index];
    if (tile.isInScene()) tile.getComponent<TileComponent>()->smash();
    liftAboveWater(tile);
    // Waits grow with the index and the rest of the sequence is equally long for all, so the last
    // index comes last. The check stands outside the test for the tile, so the boat also leaves
    // when the last tile is already gone.
    if (index + 1 == mTargetTiles.size()) setState<BoatExitState>();
}

}  // namespace game
