/*
 * Gives each life cycle callback and scene state signal a list of its own. The scene signals are
 * connected on entering the scene and disconnected on leaving it, so the two callbacks must stay
 * paired. The lists go through trigger and are skipped while the component is disabled, except the
 * one for being disabled, which bypasses that check because it could be suppressed by it.
 */
#include "engine/components/messages/triggers/LifeCycleTriggerComponent.h"

#include "engine/scenesCore/SceneState.h"

namespace engine {

REGISTER_SERIALIZED_TYPE(LifeCycleTriggerComponent);

void LifeCycleTriggerComponent::onRegisterSerializedMembers() {
    BaseTriggerComponent::onRegisterSerializedMembers();
    registerMember<&LifeCycleTriggerComponent::mInitializedTriggers>("InitializedTriggers");
    registerMember<&LifeCycleTriggerComponent::mAddedToSceneTriggers>("AddedToSceneTriggers");
    registerMember<&LifeCycleTriggerComponent::mRemovedFromSceneTriggers>("RemovedFromSceneTriggers");
    registerMember<&LifeCycleTriggerComponent::mEnabledTriggers>("EnabledTriggers");
    registerMember<&LifeCycleTriggerComponent::mDisabledTriggers>("DisabledTriggers");
    registerMember<&LifeCycleTriggerComponent::mSceneEnterTriggers>("SceneEnterTriggers");
    registerMember<&LifeCycleTriggerComponent::mSceneExitTriggers>("SceneExitTriggers");
    registerMember<&LifeCycleTriggerComponent::mScenePushedTriggers>("ScenePushedTriggers");
    registerMember<&LifeCycleTriggerComponent::mScenePoppedTriggers>("ScenePoppedTriggers");
}

void LifeCycleTriggerComponent::onInitialize() {
    BaseTriggerComponent::onInitialize();
    trigger(mInitializedTriggers);
}

void LifeCycleTriggerComponent::onAddedToScene() {
    // Played before the signals are connected, so a scene event that this list sets off at once
    // does not come back here.
    trigger(mAddedToSceneTriggers);

    // The list may have taken the owner out of the scene again.
    SceneState* const state = getOwner()->getSceneState();
    if (!state) return;
    state->getOnEnterSignal().connect<&LifeCycleTriggerComponent::onSceneEntered>(this);
    state->getOnExitSignal().connect<&LifeCycleTriggerComponent::onSceneExited>(this);
    state->getOnPushedSignal().connect<&LifeCycleTriggerComponent::onScenePushed>(this);
    state->getOnPoppedSignal().connect<&LifeCycleTriggerComponent::onScenePopped>(this);
}

void LifeCycleTriggerComponent::onRemovedFromScene() {
    // Played while the signals are still connected, so a scene event set off here can still play
    // its own list.
    trigger(mRemovedFromSceneTriggers);

    SceneState* const state = getOwner()->getSceneState();
    if (!state) return;
    // Mirrors the connections made in onAddedToScene; a signal added there needs its line here
    // too, or it stays connected after the owner has left.
    state->getOnEnterSignal().disconnect<&LifeCycleTriggerComponent::onSceneEntered>(this);
    state->getOnExitSignal().disconnect<&LifeCycleTriggerComponent::onSceneExited>(this);
    state->getOnPushedSignal().disconnect<&LifeCycleTriggerComponent::onScenePushed>(this);
    state->getOnPoppedSignal().disconnect<&LifeCycleTriggerComponent::onScenePopped>(this);
}

}  // namespace engine
