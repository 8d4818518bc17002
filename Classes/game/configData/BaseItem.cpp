/*
 * Maps the stored fields of an item definition to their config keys. The quantity signal is left
 * out because it is runtime state, not configuration.
 */
#include "game/configData/BaseItem.h"

namespace game {

REGISTER_SERIALIZED_TYPE(BaseItem);

void BaseItem::registerSerializedMembers() {
    registerMember<&BaseItem::mDisplayName>("DisplayName");
    registerMember<&BaseItem::mSpritePath>("SpritePath");
    registerMember<&BaseItem::mAtlasPath>("AtlasPath");
    registerMember<&BaseItem::mNotificationName>("NotificationName");
    registerMember<&BaseItem::mMaximumTotalAmount>("MaxTotalAmount");
    registerMember<&BaseItem::mNewPlayerStartAmount>("NewPlayerStartAmount");
}

}  // namespace game
