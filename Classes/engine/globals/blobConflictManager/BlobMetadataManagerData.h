#pragma once

#include "engine/serialization/Serialized.h"

namespace engine {

/// Who changed the saved game when, in seconds since the epoch. Only the server sets the last two times.
class BlobMetadataManagerData : public Serialized {
public:
    /// When this device last took in a copy that had changed on the server.
    unsigned getLastBlobUpdateTimestamp() const { return mLastBlobUpdate; }
    void setLastBlobUpdateTimestamp(unsigned time) { mLastBlobUpdate = time; }

    /// When a support tool last edited it.
    unsigned getLastAdminToolBlobUpdateTimestamp() const { return mLastAdminToolUpdate; }
    void setLastAdminToolBlobUpdateTimestamp(unsigned time) { mLastAdminToolUpdate = time; }

    /// When it was last cleared for a child's privacy.
    unsigned getLastCoppaBlobDeleteTimestamp() const { return mLastCoppaDelete; }
    void setLastCoppaBlobDeleteTimestamp(unsigned time) { mLastCoppaDelete = time; }

protected:
    void registerSerializedMembers() override;

private:
    unsigned mLastBlobUpdate = 0;
    unsigned mLastAdminToolUpdate = 0;
    unsigned mLastCoppaDelete = 0;
};

}  // namespace engine
