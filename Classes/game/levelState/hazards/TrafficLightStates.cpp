/*
 * Defines what the phases of a traffic light load from the scene file, what they play on the tile
 * and which phase follows which. The full cycle is go, warning, stop and back to go. Each of the
 * three names its usual successor first and the remaining phase second, and the light enters the
 * first that exists.
 */
#include "game/levelState/hazards/TrafficLightStates.h"

#include "game/levelState/hazards/TrafficLightHazardTileComponent.h"
#include "game/levelState/tiles/TileComponent.h"

namespace game {

REGISTER_SERIALIZED_TYPE(BaseTrafficLightState);
REGISTER_SERIALIZED_TYPE(TrafficLightGoState);
REGISTER_SERIALIZED_TYPE(TrafficLightWarningState);
REGISTER_SERIALIZED_TYPE(TrafficLightStopState);

void BaseTrafficLightState::registerSerializedMembers() {
    // These three go through setters because their values live in RepeatableFSMState, not in
    // fields of this class. Selectability is not registered: the stop state turns it off in its
    // constructor.
    registerReadOnlyMember<&BaseTrafficLightState::setStateCount>("StateCount");
    registerReadOnlyMember<&BaseTrafficLightState::setStateRepeatCount>("RepeatCount");
    registerReadOnlyMember<&BaseTrafficLightState::setCanRepeat>("CanRepeat");
    registerMember<&BaseTrafficLightState::mEnterStateTriggers>("EnterStateTriggers");
    registerMember<&BaseTrafficLightState::mExitStateTriggers>("ExitStateTriggers");
}

TrafficLightHazardTileComponent& BaseTrafficLightState::getLight() const {
    // Ties these states to this one kind of machine, whose getters and enterFirstOf they need in
    // order to move on.
    return getFSM<TrafficLightHazardTileComponent>();
}

void BaseTrafficLightState::play(const engine::MessageTriggers& triggers) const {
    // The light and the TileComponent must sit on the same scene object, since the triggers are
    // played by the tile.
    getFSM()
        ->getOwner()
        ->requireComponent<TileComponent>("A traffic light needs a TileComponent")
        .playAnimationTriggers(triggers);
}

// A phase must override this, as the base knows no successor.
void BaseTrafficLightState::moveToNextState() { ENGINE_ASSERT(false, "Subclasses to implement!!!"); }

void TrafficLightGoState::moveToNextState() {
    TrafficLightHazardTileComponent& light = getLight();
    // With only go and stop defined, warning is null and the light alternates between the two. A
    // light with go alone has nowhere to move, which the assertion reports.
    const bool hasMoved = light.enterFirstOf({light.getWarningState().get(), light.getStopState().get()});
    ENGINE_ASSERT(hasMoved, "Both Warning and Stop states are not defined");
}

void TrafficLightWarningState::moveToNextState() {
    TrafficLightHazardTileComponent& light = getLight();
    const bool hasMoved = light.enterFirstOf({light.getStopState().get(), light.getGoState().get()});
    ENGINE_ASSERT(hasMoved, "Both Stop and Go states are not defined");
}

void TrafficLightStopState::moveToNextState() {
    TrafficLightHazardTileComponent& light = getLight();
    // Warning follows stop only when there is no go state.
    const bool hasMoved = light.enterFirstOf({light.getGoState().get(), light.getWarningState().get()});
    ENGINE_ASSERT(hasMoved, "Both Go and Warning states are not defined");
}

}  // namespace game
