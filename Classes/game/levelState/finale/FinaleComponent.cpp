#include "game/levelState/finale/FinaleComponent.h"

#include "engine/globals/Globals.h"
#include "engine/globals/StateManager.h"
#include "engine/scenesCore/SceneState.h"
#include "game/levelState/finale/FinaleStates.h"

namespace game {

REGISTER_SERIALIZED_TYPE(FinaleComponent);

void FinaleComponent::onRegisterSerializedMembers() {
    FSMComponent::onRegisterSerializedMembers();
    registerMember<&FinaleComponent::mExplodeFireworksIntervalSeconds>("ExplodeFireworksIntervalSeconds");
    registerMember<&FinaleComponent::mPostExplodeFireworksDelaySeconds>("PostExplodeFireworksDelaySeconds");
    registerMember<&FinaleComponent::mFinaleAnnouncementName>("FinaleAnnouncementName");
}

void FinaleComponent::onInitialize() {
    runAtNextStep([this] { closeAllDialogs(); });
    setState<AnnounceFinaleState>();
}

void FinaleComponent::closeAllDialogs() const {
    engine::StateManager& states = engine::globals().getStateManager();
    const engine::IState* const level = getOwner()->getSceneState();
    while (states.getNumberOfStates() > 1 && states.getCurrentState().get() != level) states.popState();
}

}  // namespace game
