/*
 * Turns the configured word into the type of request that answers a gift: "once" gives
 * GiftReciprocate, "pingpong" gives GiftSend.
 */
#include "game/configData/GiftResponseData.h"

#include "engine/utilities/Logger.h"

namespace game {

REGISTER_SERIALIZED_TYPE(GiftResponseData);

void GiftResponseData::registerSerializedMembers() {
    registerMember<&GiftResponseData::mGiftResponseType>("GiftResponseType");
}

engine::RequestManager::Type GiftResponseData::getGiftResponseType() const {
    using Type = engine::RequestManager::Type;
    // The word is checked on use, not on loading, so a misspelt one surfaces only here.
    ENGINE_ASSERT(mGiftResponseType == TYPE_ONCE || mGiftResponseType == TYPE_PINGPONG, "Unknown gift response type");
    return mGiftResponseType == TYPE_ONCE ? Type::GiftReciprocate : Type::GiftSend;
}

}  // namespace game
