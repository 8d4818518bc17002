#pragma once

#include "engine/globals/BaseGlobal.h"
#include "engine/globals/blobConflictManager/BaseMergeableMembers.h"
#include "engine/globals/blobConflictManager/BlobMetadataManagerData.h"

namespace engine {

/// Decides whether a changed server copy is merged into the saved game or replaces it.
class BlobMetadataManager : public BaseGlobal, public BaseMergeableMembers {
public:
    static constexpr char BLOB_KEY[] = "BlobMetadataManagerData";

    void setupInitializationPhases(InitializationManagerComponent* component) override;

    void mergeIn(const Json::Value& blob) override;
    void reset() override;

    /// Notes that a server copy has just been taken in, so that its edits replace nothing a second time.
    void markLastBlobUpdateTimestamp();

    /// True when `blob` is to replace the records.
    bool isServerBlobEditedMoreRecently(const Json::Value& blob) const;
    bool shouldUseAdminToolBlob(unsigned editTime) const;
    bool shouldUseCoppaBlob(unsigned deleteTime) const;
    /// A support tool's edit overrules the device for a day only.
    bool isLastAdminUpdateExpired(unsigned editTime) const;

private:
    void initialize();

    BlobMetadataManagerData mData;
};

}  // namespace engine
