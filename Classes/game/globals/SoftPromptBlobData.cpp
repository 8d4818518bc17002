/*
 * Binds the three fields of a device's prompt history to the keys they are saved under, which
 * stored records depend on.
 */
#include "game/globals/SoftPromptBlobData.h"

namespace game {

REGISTER_SERIALIZED_TYPE(SoftPromptBlobData);

void SoftPromptBlobData::registerSerializedMembers() {
    registerMember<&SoftPromptBlobData::mHasAcceptedSoftPrompt>("HasAcceptedSoftPrompt");
    registerMember<&SoftPromptBlobData::mLastViewedTimestamp>("LastViewedTimestamp");
    registerMember<&SoftPromptBlobData::mNumberOfViews>("NumberOfViews");
}

}  // namespace game
