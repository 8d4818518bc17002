/*
 * Listens for one key and answers it with message triggers first and a signal second. The listener
 * asks takes() whether this component keeps the key to itself, and the press and release handlers
 * check answers() on their own. The scene state's enter and exit signals switch the listener on
 * and off, and a counter shared by all instances silences them together.
 */
#include "engine/components/touch/KeyboardComponent.h"

#include "engine/globals/Globals.h"
#include "engine/globals/StateManager.h"
#include "engine/scenesCore/SceneState.h"

namespace engine {

REGISTER_SERIALIZED_TYPE(KeyboardComponent);

// A count instead of a flag lets calls nest: after two begins and one end it is 1, and keys stay
// silent.
std::int16_t KeyboardComponent::sCantInputCount = 0;

KeyboardComponent::~KeyboardComponent() {
    if (mListener) mListener->detach();
}

void KeyboardComponent::beginDisablingInput() { ++sCantInputCount; }

void KeyboardComponent::endDisablingInput() {
    --sCantInputCount;
    ENGINE_ASSERT(sCantInputCount >= 0, "More reenables than disables");
}

bool KeyboardComponent::getAllInputKeysEnable() { return sCantInputCount == 0; }

void KeyboardComponent::onRegisterSerializedMembers() {
    BaseTriggerComponent::onRegisterSerializedMembers();
    registerMember<&KeyboardComponent::mKeyCode>("KeyCode");
    registerMember<&KeyboardComponent::mOnKeyPressTriggers>("OnKeyPressTriggers");
    registerMember<&KeyboardComponent::mOnKeyReleaseTriggers>("OnKeyReleaseTriggers");
}

void KeyboardComponent::onInitialize() {
    BaseTriggerComponent::onInitialize();
    mListener = stage::makeRef<stage::KeyListener>();
    mListener->onPressed = whileAlive(std::bind_front(&KeyboardComponent::onKeyPressed, this));
    mListener->onReleased = whileAlive(std::bind_front(&KeyboardComponent::onKeyReleased, this));
    // This callback has to return a value, so it checks the liveness token itself and gives false
    // once the component is gone.
    mListener->takes = [this, alive = getLivenessToken()](stage::KeyCode code) {
        return alive.isAlive() && takes(code);
    };
    getOwner()->addListener(mListener);
}

void KeyboardComponent::onAddedToScene() {
    const SceneState* const state = getOwner()->getSceneState();
    // An owner without a scene state has no enter and exit to follow, so its listener is left as
    // it is.
    if (!state) return;
    // One that joins a covered screen waits, as the rest of that screen does, until the screen is on top again.
    mListener->setEnabled(globals().getStateManager().getCurrentSceneState().get() == state);
    state->getOnEnterSignal().connect<&KeyboardComponent::onEnterScene>(this);
    state->getOnExitSignal().connect<&KeyboardComponent::onExitScene>(this);
}

void KeyboardComponent::onRemovedFromScene() {
    const SceneState* const state = getOwner()->getSceneState();
    if (!state) return;
    state->getOnEnterSignal().disconnect<&KeyboardComponent::onEnterScene>(this);
    state->getOnExitSignal().disconnect<&KeyboardComponent::onExitScene>(this);
}

bool KeyboardComponent::answers(stage::KeyCode code) const {
    if (!isEnabled() || !getAllInputKeysEnable() || code != mKeyCode) return false;
    const SceneState* const state = getOwner()->getSceneState();
    // Without a scene state nothing can be leaving, so the key is answered.
    return !state || !state->isLeaving();
}

bool KeyboardComponent::takes(stage::KeyCode code) const {
    if (!answers(code)) return false;
    return !mOnKeyPressTriggers.empty() || !mOnKeyReleaseTriggers.empty() || mKeyPressedSignal.getSize() > 0 ||
           mKeyReleasedSignal.getSize() > 0;
}

void KeyboardComponent::onKeyPressed(stage::KeyCode code) {
    if (!answers(code)) return;
    trigger(mOnKeyPressTriggers);
    mKeyPressedSignal(code);
}

void KeyboardComponent::onKeyReleased(stage::KeyCode code) {
    // The release is judged anew: if the press made the screen start to leave, its release is
    // dropped.
    if (!answers(code)) return;
    trigger(mOnKeyReleaseTriggers);
    mKeyReleasedSignal(code);
}

}  // namespace engine
