#pragma once

#include "engine/componentsCore/SceneComponent.h"

namespace engine {

/// Plays lists of messages, written in a scene file, on a target. `Wait(0.5)` in a list pauses the rest of it.
class BaseTriggerComponent : public SceneComponent {
public:
    static constexpr char MESSAGE_WAIT[] = "Wait";

    /// Does nothing while the component is disabled. The id comes back in both signals.
    void trigger(const MessageTriggers& triggers, int listId = 0);

    /// The owner, unless the scene file names another object; null once that has gone.
    SceneObject* getTarget() const;

    /// Pauses the list that is being sent.
    void wait(float seconds) { mPendingWait = seconds; }

    const SignalDispatcher<int>& getTriggersInvokedSignal() const { return mTriggersInvokedSignal; }
    const SignalDispatcher<int>& getTriggersFinishedSignal() const { return mTriggersFinishedSignal; }

protected:
    void onRegisterSerializedMembers() override;
    void onInitialize() override;

    /// Fires the finished signal; an override that wants the signal calls this one.
    virtual void onTriggersFinished(int listId);

    /// The rest of a list paused by "Wait" will never be sent: the owner's actions were cleared meanwhile.
    virtual void onTriggersDropped(int /*listId*/) {}

    void triggerEvenIfDisabled(const MessageTriggers& triggers, int listId = 0);

private:
    void invokeTriggers(const MessageTriggers& triggers, std::size_t first, int listId);

    WeakPtr<SceneObject> mTarget;
    float mPendingWait = 0.0f;
    SignalDispatcher<int> mTriggersInvokedSignal;
    SignalDispatcher<int> mTriggersFinishedSignal;
};

}  // namespace engine
