/*
 * Turns the blob storage's sync states into trigger lists and plays them strictly one after
 * another. A state that arrives while a list is running or paused goes into mQueuedStates, and
 * onTriggersFinished starts the next. The queue and mIsRunning are both reset when the owner
 * leaves the scene.
 */
#include "engine/components/messages/triggers/SyncStateTriggerComponent.h"

#include <algorithm>

#include "engine/globals/Globals.h"

namespace engine {
namespace {

// Marks the lists that this class starts, so that a list triggered under another id does not
// advance the queue.
constexpr int STATE_LIST_ID = 2;

BlobStorageManager& blobStorage() { return globals().getBlobStorageManager(); }

}  // namespace

REGISTER_SERIALIZED_TYPE(SyncStateTriggerComponent);

void SyncStateTriggerComponent::onRegisterSerializedMembers() {
    BaseTriggerComponent::onRegisterSerializedMembers();
    registerReadOnlyMember<&SyncStateTriggerComponent::mProgressionSyncsOnly>("ProgressionSyncsOnly");
    registerReadOnlyMember<&SyncStateTriggerComponent::mSyncFailTriggers>("SyncFailTriggers");
    registerReadOnlyMember<&SyncStateTriggerComponent::mSyncSucceedTriggers>("SyncSucceedTriggers");
    registerReadOnlyMember<&SyncStateTriggerComponent::mSyncStateTriggers>("SyncStateTriggers");
    registerReadOnlyMember<&SyncStateTriggerComponent::mOnlineStateTriggers>("OnlineStateTriggers");
    registerReadOnlyMember<&SyncStateTriggerComponent::mOfflineStateTriggers>("OfflineStateTriggers");
}

void SyncStateTriggerComponent::onAddedToScene() {
    blobStorage().getSyncStateChangeSignal().connect<&SyncStateTriggerComponent::onSyncStateChange>(this);
    // The signal reports changes, so the state that already holds has to be fetched.
    queueTriggerForState(blobStorage().getCurrentSyncState());
}

void SyncStateTriggerComponent::onRemovedFromScene() {
    // A list that was paused leaves with the owner's actions, and will never report its end.
    mIsRunning = false;
    mQueuedStates.clear();
    // blobStorage goes through the globals, which must not be used while they are being torn down.
    if (Globals::isDestructing()) return;
    blobStorage().getSyncStateChangeSignal().disconnect<&SyncStateTriggerComponent::onSyncStateChange>(this);
}

void SyncStateTriggerComponent::onSyncStateChange(SyncState state) {
    // Queued before the pending sync is cleared, because with mProgressionSyncsOnly a state is
    // refused once no progression sync is pending.
    queueTriggerForState(state);
    if (state == SyncState::Synced || state == SyncState::Offline) blobStorage().clearProgressionSync();
}

void SyncStateTriggerComponent::queueTriggerForState(SyncState state) {
    if (!isEnabled() || (mProgressionSyncsOnly && !blobStorage().isProgressionSyncPending())) return;
    if (!mIsRunning) {
        triggerForState(state);
    } else if (std::ranges::count(mQueuedStates, state) == 0) {
        // With Syncing playing, the arrivals Online, Synced, Online leave just Online and Synced
        // in the queue.
        mQueuedStates.push_back(state);
    }
}

void SyncStateTriggerComponent::triggerForState(SyncState state) {
    // Set before triggering: a list without a wait finishes inside trigger, and setting the flag
    // afterwards would leave it true with nothing running.
    mIsRunning = true;
    trigger(triggersFor(state), STATE_LIST_ID);
}

void SyncStateTriggerComponent::onTriggersFinished(int listId) {
    if (listId != STATE_LIST_ID) return;
    mIsRunning = false;
    // While disabled, trigger would play nothing and report no end, so starting a queued state
    // would leave mIsRunning stuck at true.
    if (!isEnabled()) mQueuedStates.clear();
    if (mQueuedStates.empty()) return;

    const SyncState next = mQueuedStates.front();
    mQueuedStates.pop_front();
    triggerForState(next);
}

const MessageTriggers& SyncStateTriggerComponent::triggersFor(SyncState state) const {
    switch (state) {
        case SyncState::Synced:
            return mSyncSucceedTriggers;
        case SyncState::SyncFailed:
            return mSyncFailTriggers;
        case SyncState::Online:
            return mOnlineStateTriggers;
        case SyncState::Syncing:
            return mSyncStateTriggers;
        case SyncState::Offline:
            return mOfflineStateTriggers;
    }
    logging::failAssertion("false", __FILE__, __LINE__, "Unknown sync state");
}

}  // namespace engine
