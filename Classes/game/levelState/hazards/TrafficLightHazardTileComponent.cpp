/*
 * Runs a tile hazard that moves through go, warning and stop phases as words are played. On
 * entering the scene it registers the phases that were supplied, enters a first one and listens
 * for the gameboard's signal that tiles have been triggered. That signal takes one turn off the
 * current phase, and the tile's use in words is then set from the phase's own answer. The order of
 * the phases lies in the state classes, which call back into enterFirstOf to pass over those left
 * out.
 */
#include "game/levelState/hazards/TrafficLightHazardTileComponent.h"

#include "engine/components/utility/GroupsComponent.h"
#include "game/levelState/gameboard/GameboardComponent.h"
#include "game/levelState/tiles/TileComponent.h"

namespace game {

REGISTER_SERIALIZED_TYPE(TrafficLightHazardTileComponent);

void TrafficLightHazardTileComponent::onRegisterSerializedMembers() {
    BaseHazardTileComponent::onRegisterSerializedMembers();
    // Compared with the three state names as text, so any other value starts the light at go.
    registerMember<&TrafficLightHazardTileComponent::mStartingState>("StartingState");
    registerMember<&TrafficLightHazardTileComponent::mGoState>(GO_STATE);
    registerMember<&TrafficLightHazardTileComponent::mWarningState>(WARNING_STATE);
    registerMember<&TrafficLightHazardTileComponent::mStopState>(STOP_STATE);
}

void TrafficLightHazardTileComponent::onAddedToScene() {
    // Must come before canBeSelected below, which dereferences the current state.
    initializeStates();
    const auto& gameboard = requireRootComponent<GameboardComponent>("No GameboardComponent defined.");
    gameboard.getPostTilesTriggeredSignal().connect<&TrafficLightHazardTileComponent::onPostTriggered>(this);
    setUsableInWords(canBeSelected());
}

void TrafficLightHazardTileComponent::onRemovedFromScene() {
    // Looks the gameboard up without insisting on it, unlike onAddedToScene, so that leaving a
    // scene without one is no error.
    if (const auto* const gameboard = getRootComponent<GameboardComponent>()) {
        gameboard->getPostTilesTriggeredSignal().disconnect<&TrafficLightHazardTileComponent::onPostTriggered>(this);
    }
}

void TrafficLightHazardTileComponent::initializeStates() {
    // Entering the scene a second time keeps the phase and its remaining turns instead of starting
    // over.
    if (std::exchange(mAreStatesInitialized, true)) return;
    if (mGoState) setStateMapEntry(mGoState);
    if (mWarningState) setStateMapEntry(mWarningState);
    if (mStopState) setStateMapEntry(mStopState);

    // The starting state may be null, when the scene file names a phase that it does not define.
    // With StopState named but only go and warning present, the list is null, go, warning, null,
    // and go is entered.
    const bool hasStarted = enterFirstOf({findStartingState(), mGoState.get(), mWarningState.get(), mStopState.get()});
    ENGINE_ASSERT(hasStarted, "A traffic light needs at least one state");
}

BaseTrafficLightState* TrafficLightHazardTileComponent::findStartingState() const {
    if (mStartingState == WARNING_STATE) return mWarningState.get();
    if (mStartingState == STOP_STATE) return mStopState.get();
    return mGoState.get();
}

bool TrafficLightHazardTileComponent::enterFirstOf(std::initializer_list<BaseTrafficLightState*> states) {
    for (BaseTrafficLightState* const state : states) {
        if (!state) continue;
        requestTransition(state);
        return true;
    }
    return false;
}

void TrafficLightHazardTileComponent::onPostTriggered() {
    // A tile already in the clear group no longer counts turns, so its light does not change any
    // more.
    if (!countsTurns() || engine::GroupsComponent::isMember(*getOwner(), TileComponent::TILE_CLEAR_GROUP)) return;
    getPhase().setStateCount(getPhase().getStateCount() - 1);
    // Asked again after the count has changed, so that the answer comes from whichever phase is
    // current by then.
    setUsableInWords(canBeSelected());
}

}  // namespace game
