/*
 * Registers the serialized kingdom name and reports it to the session stats manager as one count
 * each time the owner is added to the scene.
 */
#include "engine/components/tracking/SessionCounterComponent.h"

#include "engine/globals/Globals.h"
#include "engine/globals/SessionStatsManager.h"

namespace engine {

REGISTER_SERIALIZED_TYPE(SessionCounterComponent);

void SessionCounterComponent::onRegisterSerializedMembers() {
    SceneComponent::onRegisterSerializedMembers();
    registerMember<&SessionCounterComponent::mKingdom>("Kingdom");
}

void SessionCounterComponent::onAddedToScene() { globals().getSessionStatsManager().trackCounter(mKingdom); }

}  // namespace engine
