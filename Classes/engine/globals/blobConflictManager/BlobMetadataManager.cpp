/*
 * Compares the edit times that a server copy carries with the time at which this device last took
 * one in, to choose between replacing and merging. Its own record is stored in the same blob and
 * takes part in the merge and reset signals. `markLastBlobUpdateTimestamp` moves the bar that
 * later comparisons have to clear.
 */
#include "engine/globals/blobConflictManager/BlobMetadataManager.h"

#include "engine/globals/Globals.h"
#include "engine/globals/blobStorageManager/BlobStorageManager.h"
#include "engine/utilities/TimeUtilities.h"

namespace engine {
namespace {

constexpr std::int64_t ADMIN_EDIT_WINS_FOR_SECONDS = TimeUtilities::SECONDS_PER_DAY;

}  // namespace

void BlobMetadataManager::setupInitializationPhases(InitializationManagerComponent* component) {
    registerPhase(component, initializationPhases::LoadLocalBlob, &BlobMetadataManager::initialize);
}

void BlobMetadataManager::initialize() {
    globals().getBlobStorageManager().registerSerializedObject(BLOB_KEY, &mData);
    connectToBlobConflictManagerSignals();
    completeInitializationForPhase(initializationPhases::LoadLocalBlob);
}

// The time of the last update describes this device, so neither a merge nor a reset touches it.
void BlobMetadataManager::mergeIn(const Json::Value& blob) {
    BlobMetadataManagerData incoming;
    if (!readRecord(blob, BLOB_KEY, incoming)) return;
    mData.setLastAdminToolBlobUpdateTimestamp(incoming.getLastAdminToolBlobUpdateTimestamp());
    mData.setLastCoppaBlobDeleteTimestamp(incoming.getLastCoppaBlobDeleteTimestamp());
}

void BlobMetadataManager::reset() {
    mData.setLastAdminToolBlobUpdateTimestamp(0);
    mData.setLastCoppaBlobDeleteTimestamp(0);
}

void BlobMetadataManager::markLastBlobUpdateTimestamp() {
    mData.setLastBlobUpdateTimestamp(static_cast<unsigned>(TimeUtilities::getCurrentTime()));
    globals().getBlobStorageManager().saveBlob();
}

bool BlobMetadataManager::isServerBlobEditedMoreRecently(const Json::Value& blob) const {
    BlobMetadataManagerData incoming;
    return readRecord(blob, BLOB_KEY, incoming) &&
           (shouldUseAdminToolBlob(incoming.getLastAdminToolBlobUpdateTimestamp()) ||
            shouldUseCoppaBlob(incoming.getLastCoppaBlobDeleteTimestamp()));
}

bool BlobMetadataManager::shouldUseAdminToolBlob(unsigned editTime) const {
    // With a last update at 1000, an edit at 1000 or earlier is ignored and one at 1001 counts, as
    // long as it has not expired. The default of 0 for a missing edit time never passes.
    return editTime > mData.getLastBlobUpdateTimestamp() && !isLastAdminUpdateExpired(editTime);
}

bool BlobMetadataManager::shouldUseCoppaBlob(unsigned deleteTime) const {
    return deleteTime > mData.getLastBlobUpdateTimestamp();
}

bool BlobMetadataManager::isLastAdminUpdateExpired(unsigned editTime) const {
    // The sum is made in 64 bits, so a late `unsigned` time can't wrap. An edit made at 1000 still
    // counts at 87400, a day of 86400 seconds later, and has expired at 87401.
    return editTime + ADMIN_EDIT_WINS_FOR_SECONDS < TimeUtilities::getCurrentTime();
}

}  // namespace engine
