/*
 * Binds the image path and text lines of a share record to their names in serialized data.
 */
#include "engine/globals/shareScreenService/ShareScreenData.h"

namespace engine {

REGISTER_SERIALIZED_TYPE(ShareScreenData);

void ShareScreenData::registerSerializedMembers() {
    registerMember<&ShareScreenData::mImagePath>("ImagePath");
    registerMember<&ShareScreenData::mLinesOfText>("LinesOfText");
}

}  // namespace engine
