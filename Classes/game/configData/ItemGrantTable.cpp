/*
 * Picks the grant for a day of a login streak, straight from the table at first and then by
 * cycling through its tail.
 */
#include "game/configData/ItemGrantTable.h"

#include "engine/utilities/Logger.h"

namespace game {

REGISTER_SERIALIZED_TYPE(ItemGrantTable);

void ItemGrantTable::registerSerializedMembers() {
    registerReadOnlyMember<&ItemGrantTable::mGrants>("GrantTable");
    registerReadOnlyMember<&ItemGrantTable::mRepeatDay>("RepeatDay");
}

const ItemGrantData& ItemGrantTable::getGrantForDay(int day) const {
    const int size = static_cast<int>(mGrants.size());
    if (day < size) return *mGrants.at(day);

    ENGINE_ASSERT(0 <= mRepeatDay && mRepeatDay < size, "RepeatDay must be a day of the grant table");
    // With 7 grants and a repeat day of 5 the tail has 2 entries: day 7 gives 5 + 2 % 2 = 5, day 8
    // gives 6, and day 9 gives 5 again. The assert keeps the divisor above 0 and rejects an empty
    // table.
    return *mGrants.at(mRepeatDay + (day - mRepeatDay) % (size - mRepeatDay));
}

}  // namespace game
