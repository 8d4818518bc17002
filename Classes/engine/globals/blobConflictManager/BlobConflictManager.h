#pragma once

#include <json/forwards.h>

#include <string>

#include "engine/globals/BaseGlobal.h"

namespace engine {

/// Brings another copy of the saved game into every `BaseMergeableMembers`, and then has the result saved.
///
/// A copy that arrives before start-up has reached this manager waits for it; only the last one is kept.
class BlobConflictManager : public BaseGlobal {
public:
    enum class BlobSyncType { CasMismatch = 0, Merge = 1, Replace = 2 };
    using BlobSignal = SignalDispatcher<const Json::Value&>;

    void setupInitializationPhases(InitializationManagerComponent* component) override;

    /// Merges, unless the copy's metadata says that it was edited on the server to replace ours.
    void syncWithCASMismatchBlob(const std::string& blob) { syncWithBlob(blob, BlobSyncType::CasMismatch); }
    void mergeInBlob(const std::string& blob) { syncWithBlob(blob, BlobSyncType::Merge); }
    void replaceWithBlob(const std::string& blob) { syncWithBlob(blob, BlobSyncType::Replace); }
    void resetUserProgress();

    const BlobSignal& getMergeMembersSignal() const { return mMergeMembersSignal; }
    const BlobSignal& getReplaceMembersSignal() const { return mReplaceMembersSignal; }
    const SignalDispatcher<>& getResetMembersSignal() const { return mResetMembersSignal; }

private:
    void initialize();
    void syncWithBlob(const std::string& blob, BlobSyncType type);
    void syncWithBlobInternal(const std::string& text, BlobSyncType type);

    std::string mPendingBlob;
    BlobSyncType mPendingSyncType = BlobSyncType::CasMismatch;
    BlobSignal mMergeMembersSignal;
    BlobSignal mReplaceMembersSignal;
    SignalDispatcher<> mResetMembersSignal;
};

}  // namespace engine
