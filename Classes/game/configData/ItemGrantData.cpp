/*
 * Ties a grant's tokens, item and picture to their config keys. Quantity counts the named item
 * only; tokens have their own key, and one record may use both.
 */
#include "game/configData/ItemGrantData.h"

namespace game {

REGISTER_SERIALIZED_TYPE(ItemGrantData);

void ItemGrantData::registerSerializedMembers() {
    registerMember<&ItemGrantData::mTokenQuantity>("TokenQuantity");
    registerMember<&ItemGrantData::mResourceName>("ResourceName");
    registerMember<&ItemGrantData::mQuantity>("Quantity");
    registerMember<&ItemGrantData::mIconPath>("IconPath");
    registerMember<&ItemGrantData::mAtlasPath>("AtlasPath");
    registerMember<&ItemGrantData::mIconScale>("IconScale");
}

}  // namespace game
