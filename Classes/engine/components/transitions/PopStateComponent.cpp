#include "engine/components/transitions/PopStateComponent.h"

#include "engine/globals/Globals.h"
#include "engine/globals/StateManager.h"
#include "engine/scenesCore/IState.h"

namespace engine {

REGISTER_SERIALIZED_TYPE(PopStateComponent);

void PopStateComponent::onInitialize() {
    BaseNavigationComponent::onInitialize();
    registerMessage<&PopStateComponent::invoke>(MESSAGE_POP_STATE);
}

void PopStateComponent::beginPoppingState() {
    if (!canBeginRequest()) return;
    mStateToRemove = globals().getStateManager().getCurrentState();
    beginRequest();
}

void PopStateComponent::onTriggersFinished(int listId) {
    BaseNavigationComponent::onTriggersFinished(listId);
    releaseInput();
}

void PopStateComponent::popState() {
    if (const auto state = std::exchange(mStateToRemove, {}).lock()) globals().getStateManager().removeState(state);
}

}  // namespace engine
