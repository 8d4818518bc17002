#pragma once

#include <cstdint>

#include "engine/components/messages/triggers/BaseTriggerComponent.h"
#include "stage/input/Listeners.h"

namespace engine {

/// Answers one key of the device while its scene state is the top one and it is enabled, but not once that state is
/// leaving: its close has been asked for already.
///
/// A key that one of them answers goes no further: of those on the top screen, the one on the object drawn in front
/// hears first, so that the back key closes the popup that lies over the screen, and only it.
class KeyboardComponent : public BaseTriggerComponent {
public:
    ~KeyboardComponent() override;

    /// Calls nest, and silence every keyboard component.
    static void beginDisablingInput();
    static void endDisablingInput();
    static bool getAllInputKeysEnable();

    const SignalDispatcher<stage::KeyCode>& getKeyPressedSignal() const { return mKeyPressedSignal; }
    const SignalDispatcher<stage::KeyCode>& getKeyReleasedSignal() const { return mKeyReleasedSignal; }

protected:
    void onRegisterSerializedMembers() override;
    void onInitialize() override;
    void onAddedToScene() override;
    void onRemovedFromScene() override;

private:
    void onKeyPressed(stage::KeyCode code);
    void onKeyReleased(stage::KeyCode code);
    void onEnterScene() { mListener->setEnabled(true); }
    void onExitScene() { mListener->setEnabled(false); }
    bool answers(stage::KeyCode code) const;

    /// Only one that does something with the key keeps it from those behind.
    bool takes(stage::KeyCode code) const;

    static std::int16_t sCantInputCount;

    stage::KeyCode mKeyCode{};
    MessageTriggers mOnKeyPressTriggers;
    MessageTriggers mOnKeyReleaseTriggers;
    stage::Ref<stage::KeyListener> mListener;
    SignalDispatcher<stage::KeyCode> mKeyPressedSignal;
    SignalDispatcher<stage::KeyCode> mKeyReleasedSignal;
};

}  // namespace engine
