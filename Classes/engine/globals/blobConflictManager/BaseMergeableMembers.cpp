/*
 * Ties one part of the saved game to the conflict manager's three signals, so that a single
 * broadcast reaches it as `mergeIn`, `replaceWith` or `reset`. Connecting has to happen before the
 * storage manager enters its Main phase, and disconnecting mirrors it signal by signal.
 * `readRecord` is the shared way for a subclass to pull its own member out of the blob.
 */
#include "engine/globals/blobConflictManager/BaseMergeableMembers.h"

#include "engine/globals/Globals.h"
#include "engine/globals/blobConflictManager/BlobConflictManager.h"
#include "engine/globals/blobStorageManager/BlobStorageManager.h"
#include "engine/serialization/Serialized.h"
#include "engine/utilities/JsonUtilities.h"

namespace engine {

void BaseMergeableMembers::replaceWith(const Json::Value& blob) {
    // Without the reset, `mergeIn` could combine the blob with the old values. When it finds
    // nothing to read, the record stays reset.
    reset();
    mergeIn(blob);
}

void BaseMergeableMembers::connectToBlobConflictManagerSignals() {
    ENGINE_ASSERT(!Globals::getInstance().getBlobStorageManager().hasStartedInitializingForPhase(
                      static_cast<int>(initializationPhases::Main)),
                  "connectToBlobConflictManagerSignals must be called during the LoadLocalBlob initialization phase.");
    const BlobConflictManager& conflicts = globals().getBlobConflictManager();
    conflicts.getMergeMembersSignal().connect<&BaseMergeableMembers::mergeIn>(this);
    conflicts.getReplaceMembersSignal().connect<&BaseMergeableMembers::replaceWith>(this);
    conflicts.getResetMembersSignal().connect<&BaseMergeableMembers::reset>(this);
}

void BaseMergeableMembers::disconnectFromBlobConflictManagerSignals() {
    if (Globals::isDestructing()) return;
    const BlobConflictManager& conflicts = globals().getBlobConflictManager();
    conflicts.getMergeMembersSignal().disconnect<&BaseMergeableMembers::mergeIn>(this);
    conflicts.getReplaceMembersSignal().disconnect<&BaseMergeableMembers::replaceWith>(this);
    conflicts.getResetMembersSignal().disconnect<&BaseMergeableMembers::reset>(this);
}

bool BaseMergeableMembers::readRecord(const Json::Value& blob, std::string_view key, Serialized& record) {
    const Json::Value& members = JsonUtilities::member(blob, key);
    // The result tells only that the record was there; whether each field could be read is not
    // reported.
    if (!members.isObject()) return false;
    record.tryAssignSerializedMembers(members);
    return true;
}

}  // namespace engine
