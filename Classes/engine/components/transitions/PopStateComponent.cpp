#include "engine/components/transitions/PopStateComponent.h"

#include "engine/globals/Globals.h"
#include "engine/globals/StateManager.h"
#include "engine/scenesCore/SceneState.h"

namespace engine {

REGISTER_SERIALIZED_TYPE(PopStateComponent);

void PopStateComponent::onInitialize() {
    BaseNavigationComponent::onInitialize();
    registerMessage<&PopStateComponent::invoke>(MESSAGE_POP_STATE);
}

// A screen that is leaving already has been closed once.
void PopStateComponent::beginPoppingState() {
    const auto top = globals().getStateManager().getCurrentSceneState();
    if (!canBeginRequest() || (top && top->isLeaving())) return;
    mStateToRemove = top ? top : globals().getStateManager().getCurrentState();
    beginRequest();
}

// Input comes back a step before the state goes; the state must not take a tap in that step.
void PopStateComponent::onTriggersFinished(int listId) {
    if (const auto state = std::dynamic_pointer_cast<SceneState>(mStateToRemove.lock())) state->setLeaving(true);
    BaseNavigationComponent::onTriggersFinished(listId);
    releaseInput();
}

// A request that goes with its owner leaves the state where it is, and able to take taps again.
void PopStateComponent::onRemovedFromScene() {
    if (const auto state = std::dynamic_pointer_cast<SceneState>(mStateToRemove.lock()); state && isRequestPending()) {
        state->setLeaving(false);
    }
    BaseNavigationComponent::onRemovedFromScene();
}

void PopStateComponent::popState() {
    if (const auto state = std::exchange(mStateToRemove, {}).lock()) globals().getStateManager().closeState(state);
}

}  // namespace engine
