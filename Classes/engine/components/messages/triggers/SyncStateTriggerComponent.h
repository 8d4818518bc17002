#pragma once

#include <deque>

#include "engine/components/messages/triggers/BaseTriggerComponent.h"
#include "engine/globals/blobStorageManager/BlobStorageManager.h"

namespace engine {

/// Shows how the saved game's sync is going, with one trigger list for each state. The lists play one at a time.
class SyncStateTriggerComponent : public BaseTriggerComponent {
public:
    using SyncState = BlobStorageManager::SyncState;

    void onSyncStateChange(SyncState state);
    /// Plays the state's list now, or after those ahead of it. A state that is waiting already waits only once.
    void queueTriggerForState(SyncState state);

protected:
    void onRegisterSerializedMembers() override;
    void onAddedToScene() override;
    void onRemovedFromScene() override;
    void onTriggersFinished(int listId) override;

private:
    void triggerForState(SyncState state);
    const MessageTriggers& triggersFor(SyncState state) const;

    bool mProgressionSyncsOnly = false;
    MessageTriggers mSyncFailTriggers;
    MessageTriggers mSyncSucceedTriggers;
    MessageTriggers mSyncStateTriggers;
    MessageTriggers mOnlineStateTriggers;
    MessageTriggers mOfflineStateTriggers;

    std::deque<SyncState> mQueuedStates;
    bool mIsRunning = false;
};

}  // namespace engine
