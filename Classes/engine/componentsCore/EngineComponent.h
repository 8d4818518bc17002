#pragma once

#include "engine/messages/MessageReceiver.h"
#include "engine/messages/SignalDispatcher.h"
#include "engine/serialization/Serialized.h"

namespace engine {

class EngineObject;

/// One piece of an object's behaviour: made from data by its type name, and reached by the object's messages.
class EngineComponent : public Serialized, public MessageReceiver {
public:
    EngineComponent() = default;
    ~EngineComponent() override;

    EngineObject* getOwner() const { return mOwner; }
    bool hasBeenInitialized() const { return mHasBeenInitialized; }

    bool isEnabled() const { return mIsEnabled; }
    void setEnabled(bool enabled);

    const SignalDispatcher<EngineComponent*>& getRemovedSignal() const { return mRemovedSignal; }
    const SignalDispatcher<bool>& getComponentEnabledStatusChangedSignal() const { return mEnabledStatusChangedSignal; }

protected:
    /// An override calls its base class's first.
    virtual void onRegisterSerializedMembers() {}

    /// The owner calls `initialize`, then `onEnabled` if the component is enabled, then `postInitializeSequence`.
    virtual void initialize() { mHasBeenInitialized = true; }
    virtual void postInitializeSequence() {}

    /// These follow every change of the flag, also one made before initialization, and `onDisabled` precedes removal.
    virtual void onEnabled() {}
    virtual void onDisabled() {}

private:
    friend class EngineObject;

    void registerSerializedMembers() final;

    EngineObject* mOwner = nullptr;
    bool mIsEnabled = true;
    bool mHasBeenInitialized = false;
    bool mIsBeingRemoved = false;
    bool mHasBeenDestroyed = false;
    SignalDispatcher<EngineComponent*> mRemovedSignal;
    SignalDispatcher<bool> mEnabledStatusChangedSignal;
};

}  // namespace engine
