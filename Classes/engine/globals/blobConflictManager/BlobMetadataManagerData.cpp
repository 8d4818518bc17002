/*
 * Binds the three times to their names in the saved JSON; these names are the stored format, so a
 * renamed one no longer finds its old value.
 */
#include "engine/globals/blobConflictManager/BlobMetadataManagerData.h"

namespace engine {

REGISTER_SERIALIZED_TYPE(BlobMetadataManagerData);

void BlobMetadataManagerData::registerSerializedMembers() {
    registerMember<&BlobMetadataManagerData::mLastBlobUpdate>("LastBlobUpdatedTimestamp");
    registerMember<&BlobMetadataManagerData::mLastAdminToolUpdate>("LastAdminToolBlobUpdateTimestamp");
    registerMember<&BlobMetadataManagerData::mLastCoppaDelete>("LastCoppaBlobDeleteTimestamp");
}

}  // namespace engine
