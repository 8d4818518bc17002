/*
 * Compares the item manager's count of an item named in data with a limit that must be exceeded.
 */
#include "engine/utilities/conditionals/InventoryConditional.h"

#include <utility>

#include "engine/utilities/Logger.h"
#include "game/globals/GameGlobals.h"
#include "game/globals/ItemManager.h"

namespace engine {

REGISTER_SERIALIZED_TYPE(InventoryConditional);

void InventoryConditional::registerSerializedMembers() {
    BaseSerializedConditional::registerSerializedMembers();
    registerReadOnlyMember<&InventoryConditional::mItemName>("ItemName");
    registerReadOnlyMember<&InventoryConditional::mIsMoreThan>("IsMoreThan");
}

bool InventoryConditional::checkCondition() {
    ENGINE_ASSERT(!mItemName.empty(), "Need an item name.");
    const unsigned quantity = game::gameGlobals().getItemManager().getQuantityWithTemporaryItems(mItemName);
    // The count is unsigned and the limit signed; a plain > would turn a limit of -1 into a huge
    // number. With limit 0, one item is enough.
    return std::cmp_greater(quantity, mIsMoreThan);
}

}  // namespace engine
