/*
 * Makes a firework tile known to the finale. On initialization it joins the confetti group, and
 * the emptying of that group is what lets ExplodeFireworksState have the board refilled.
 */
#include "game/levelState/finale/FinaleConfettiComponent.h"

#include "engine/components/utility/GroupsComponent.h"

namespace game {

REGISTER_SERIALIZED_TYPE(FinaleConfettiComponent);

void FinaleConfettiComponent::onRegisterSerializedMembers() {
    BaseTriggerComponent::onRegisterSerializedMembers();
    registerMember<&FinaleConfettiComponent::mFinaleTriggers>("FinaleTriggers");
}

void FinaleConfettiComponent::onInitialize() {
    BaseTriggerComponent::onInitialize();
    auto& groups = getOwner()->requireComponent<engine::GroupsComponent>("Confetti component requires group component");
    groups.joinGroup(CONFETTI_GROUP);
}

}  // namespace game
