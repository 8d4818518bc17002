#pragma once

#include <memory>

#include "engine/components/messages/triggers/BaseTriggerComponent.h"
#include "engine/utilities/InputLock.h"

namespace engine {

/// A request to change the state stack: "Triggers" play with input off, and the change follows one step later.
///
/// There is one request at a time, and it is dropped if the owner leaves the scene first.
class BaseNavigationComponent : public BaseTriggerComponent {
protected:
    void onRegisterSerializedMembers() override;
    void onAddedToScene() override { mHasLeftScene = false; }
    void onRemovedFromScene() override;
    void onTriggersFinished(int listId) override;
    void onTriggersDropped(int listId) override;

    virtual void changeStack() = 0;

    bool isRequestPending() const { return mIsRequestPending; }
    /// An earlier component of an owner that is coming back may ask before this one hears of it.
    bool canBeginRequest() const {
        return isEnabled() && !mIsRequestPending && (!mHasLeftScene || getOwner()->isInSceneAndRunning());
    }
    void beginRequest();
    void releaseInput() { mInputLock.reset(); }

private:
    void finishRequest();
    void dropRequest();

    MessageTriggers mTriggers;
    std::unique_ptr<InputLock> mInputLock;
    bool mIsRequestPending = false;
    bool mHasLeftScene = false;  ///< A late request would hold the input while the owner waits in a pool.
};

}  // namespace engine
