/*
 * Ties an identifier and its list of texts to stored keys; both start empty.
 */
#include "engine/globals/twitterManager/TwitterTemplateData.h"

namespace engine {

REGISTER_SERIALIZED_TYPE(TwitterTemplateData);

void TwitterTemplateData::registerSerializedMembers() {
    registerMember<&TwitterTemplateData::mTemplateID>("TemplateID");
    registerMember<&TwitterTemplateData::mTemplates>("Templates");
}

}  // namespace engine
