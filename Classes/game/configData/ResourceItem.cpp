/*
 * Adds the regeneration settings to those of BaseItem; canRegenerate needs a quantity other than 0
 * and an interval above 0, so an item with the initial values does not regenerate.
 */
#include "game/configData/ResourceItem.h"

namespace game {

REGISTER_SERIALIZED_TYPE(ResourceItem);

void ResourceItem::registerSerializedMembers() {
    BaseItem::registerSerializedMembers();
    registerMember<&ResourceItem::mRegenerationInterval>("RegenerationInterval");
    registerMember<&ResourceItem::mRegenerationQuantity>("RegenerationQuantity");
    registerMember<&ResourceItem::mRegenerationMaximum>("RegenerationMaximum");
}

}  // namespace game
