#pragma once

#include <json/forwards.h>

#include <string_view>

#include "engine/globals/blobStorageManager/IResettable.h"
#include "engine/utilities/Liveness.h"

namespace engine {

class Serialized;

/// A part of the saved game that can take in another copy of it, from a second device or another account.
///
/// Each receives the whole blob, which is outside data, and reads its own key from it.
class BaseMergeableMembers : public IResettable, public virtual Liveness {
public:
    ~BaseMergeableMembers() override = default;

    virtual void mergeIn(const Json::Value& blob) = 0;
    /// Unless overridden: `reset`, then `mergeIn`.
    virtual void replaceWith(const Json::Value& blob);

    /// Only in the LoadLocalBlob phase. The connections end by themselves when the record is destroyed.
    void connectToBlobConflictManagerSignals();
    void disconnectFromBlobConflictManagerSignals();

protected:
    /// Fills `record` from the blob's member `key`, skipping what is damaged. False when the blob has no such record.
    static bool readRecord(const Json::Value& blob, std::string_view key, Serialized& record);
};

}  // namespace engine
