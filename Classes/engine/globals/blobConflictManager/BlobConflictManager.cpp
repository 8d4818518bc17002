/*
 * Broadcasts an incoming copy of the saved game to the connected records through one of two
 * signals, merge or replace, and then requests a save. Text that isn't a JSON object is logged and
 * dropped before any record hears of it. Until the manager is fully initialized a copy waits in
 * `mPendingBlob`, which `initialize` works off.
 */
#include "engine/globals/blobConflictManager/BlobConflictManager.h"

#include <utility>

#include "engine/globals/Globals.h"
#include "engine/globals/blobConflictManager/BlobMetadataManager.h"
#include "engine/globals/blobStorageManager/BlobStorageManager.h"
#include "engine/utilities/JsonUtilities.h"
#include "engine/utilities/Logger.h"

namespace engine {

void BlobConflictManager::setupInitializationPhases(InitializationManagerComponent* component) {
    registerPhase(component, initializationPhases::Main, &BlobConflictManager::initialize,
                  globals().getBlobMetadataManager());
}

void BlobConflictManager::initialize() {
    // The exchange empties the slot, so the waiting copy is applied once. An empty text means that
    // none waits.
    if (!mPendingBlob.empty()) syncWithBlobInternal(std::exchange(mPendingBlob, {}), mPendingSyncType);
    completeInitializationForPhase(initializationPhases::Main);
}

void BlobConflictManager::resetUserProgress() {
    mResetMembersSignal();
    globals().getBlobStorageManager().saveBlob();
}

void BlobConflictManager::syncWithBlob(const std::string& blob, BlobSyncType type) {
    if (isFullyInitialized()) {
        syncWithBlobInternal(blob, type);
    } else {
        mPendingBlob = blob;
        mPendingSyncType = type;
    }
}

void BlobConflictManager::syncWithBlobInternal(const std::string& text, BlobSyncType type) {
    const auto blob = JsonUtilities::parseObject(text);
    if (!blob) {
        LOG(Error) << "[BlobConflictManager] Ignoring a blob that is not a JSON object";
        return;
    }

    // `Merge` and `Replace` are taken at their word. `CasMismatch` merges unless the metadata
    // manager finds a server edit that overrules this device.
    const bool shouldReplace = type == BlobSyncType::CasMismatch
                                   ? globals().getBlobMetadataManager().isServerBlobEditedMoreRecently(*blob)
                                   : type == BlobSyncType::Replace;
    (shouldReplace ? mReplaceMembersSignal : mMergeMembersSignal)(*blob);
    globals().getBlobStorageManager().saveBlob();
}

}  // namespace engine
