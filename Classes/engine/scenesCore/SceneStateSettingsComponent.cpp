/*
 * Applies settings from a scene file to the state that owns the root this component sits on. Touch
 * blocking, extra objects and the name go in at initialization. Music and pooling wait for the
 * state's enter and popped signals, which stay connected while the component is in the scene.
 */
#include "engine/scenesCore/SceneStateSettingsComponent.h"

#include "engine/globals/Globals.h"
#include "engine/globals/SceneFactory.h"
#include "engine/globals/StateManager.h"
#include "engine/globals/audioManager/AudioManager.h"
#include "engine/globals/poolManager/PoolManager.h"
#include "engine/globals/poolManager/Pools.h"
#include "engine/scenesCore/SceneState.h"

namespace engine {

REGISTER_SERIALIZED_TYPE(SceneStateSettingsComponent);

void SceneStateSettingsComponent::onRegisterSerializedMembers() {
    SceneComponent::onRegisterSerializedMembers();
    registerReadOnlyMember<&SceneStateSettingsComponent::mSwallowTouches>("SwallowTouches");
    registerReadOnlyMember<&SceneStateSettingsComponent::mObjectsToLoad>("ObjectsToLoad");
    registerReadOnlyMember<&SceneStateSettingsComponent::mMusicName>("MusicName");
    registerReadOnlyMember<&SceneStateSettingsComponent::mStopMusicOnEnter>("StopMusicOnEnter");
    registerReadOnlyMember<&SceneStateSettingsComponent::mStopMusicOnExit>("StopMusicOnExit");
    registerReadOnlyMember<&SceneStateSettingsComponent::mPutInPool>("PutInPool");
    registerReadOnlyMember<&SceneStateSettingsComponent::mStateNameOverride>("StateNameOverride");
}

void SceneStateSettingsComponent::onInitialize() {
    SceneState* state = getOwner()->getSceneState();
    ENGINE_ASSERT(state, "SceneStateSettingsComponent belongs on the root of a state");

    state->setSwallowTouches(mSwallowTouches);
    for (const std::string& name : mObjectsToLoad) {
        state->getRoot()->addChild(globals().getSceneFactory().createSceneObject(name));
    }
    // An empty name keeps the one taken from the scene file; setting one also makes the state
    // manager refresh its names.
    if (!mStateNameOverride.empty()) state->setOverrideName(mStateNameOverride);
}

void SceneStateSettingsComponent::onAddedToScene() {
    SceneState* state = getOwner()->getSceneState();
    state->getOnEnterSignal().connect<&SceneStateSettingsComponent::onEnterScene>(this);
    // SceneState fires this signal before it removes the root, so the handler is still connected
    // when the pop happens.
    state->getOnPoppedSignal().connect<&SceneStateSettingsComponent::onPopScene>(this);
}

void SceneStateSettingsComponent::onRemovedFromScene() {
    SceneState* state = getOwner()->getSceneState();
    state->getOnEnterSignal().disconnect<&SceneStateSettingsComponent::onEnterScene>(this);
    state->getOnPoppedSignal().disconnect<&SceneStateSettingsComponent::onPopScene>(this);
}

// Runs on a push and again when the state is uncovered. Stopping comes first, so with both
// settings the new music is the one left playing.
void SceneStateSettingsComponent::onEnterScene(SceneState*) {
    if (mStopMusicOnEnter) globals().getAudioManager().stopMusic();
    if (!mMusicName.empty()) globals().getAudioManager().setAndPlayMusic(mMusicName);
}

void SceneStateSettingsComponent::onPopScene(SceneState* state) {
    // A state that names no music leaves whatever is playing alone, although stopping on exit is
    // on by default.
    if (!mMusicName.empty() && mStopMusicOnExit) globals().getAudioManager().stopMusic();
    if (mPutInPool) {
        // The signal carries a raw pointer, so the shared one comes from the state manager. The
        // cast is unchecked and relies on the popping state being a SceneState. The pool goes by
        // file name, which an override name does not change.
        const auto popping = std::static_pointer_cast<SceneState>(globals().getStateManager().getPoppingState());
        globals().getPoolManager().getPool<SceneStatePool>(state->getFileName()).put(popping);
    }
}

}  // namespace engine
