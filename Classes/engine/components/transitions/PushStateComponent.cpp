/*
 * Turns a message or a call into a change of the state stack. An accepted request goes to the base
 * class, which reaches goToState through changeStack; the file name, pop settings and parameters
 * are read only then.
 */
#include "engine/components/transitions/PushStateComponent.h"

#include "engine/globals/Globals.h"
#include "engine/globals/SceneFactory.h"
#include "engine/globals/StateManager.h"
#include "engine/scenesCore/SceneState.h"
#include "engine/utilities/Overload.h"

namespace engine {

REGISTER_SERIALIZED_TYPE(PushStateComponent);

void PushStateComponent::onRegisterSerializedMembers() {
    BaseNavigationComponent::onRegisterSerializedMembers();
    registerMember<&PushStateComponent::mStateFileName>("StateFileName");
    registerMember<&PushStateComponent::mShouldPopAllStates>("ShouldPopAllStates");
    registerMember<&PushStateComponent::mNumberOfStatesToPop>("NumberOfStatesToPop");
    registerMember<&PushStateComponent::mStateParameters>("StateParameters");
}

void PushStateComponent::onInitialize() {
    BaseNavigationComponent::onInitialize();
    // Both overloads answer the same message: without an argument the stored file name is used,
    // with a string that name is replaced first.
    registerMessage<overload<>(&PushStateComponent::invoke)>(MESSAGE_PUSH_STATE);
    registerMessage<overload<const std::string&>(&PushStateComponent::invoke)>(MESSAGE_PUSH_STATE);
}

void PushStateComponent::beginPushingState() {
    if (canBeginRequest()) beginRequest();
}

void PushStateComponent::invoke(const std::string& stateFileName) {
    // Tested before the name is stored, since a pending request has yet to read it and would
    // otherwise push the wrong scene.
    if (isRequestPending()) return;
    setStateFileName(stateFileName);
    beginPushingState();
}

void PushStateComponent::goToState() {
    const auto state = globals().getSceneFactory().createSceneState(mStateFileName);
    // The new state is built before anything is popped, so a failure here leaves the stack as it
    // was.
    if (!state) return;

    StateManager& states = globals().getStateManager();
    if (mShouldPopAllStates) {
        states.popAllStates();
    } else {
        // Stops early on an empty stack: asked to pop 3 with 2 states present, it pops 2.
        for (unsigned i = 0; i < mNumberOfStatesToPop && states.getNumberOfStates() > 0; ++i) states.popState();
    }
    if (mStateParameters) state->setSceneStateParameters(mStateParameters);
    states.pushState(state);
}

}  // namespace engine
