/*
 * Ties the content keys of a special-letter request to its fields; the range counts moves from 1
 * and includes both ends.
 */
#include "game/levelState/managers/LetterBagOverrideData.h"

namespace game {

REGISTER_SERIALIZED_TYPE(LetterBagOverrideData);

void LetterBagOverrideData::registerSerializedMembers() {
    registerMember<&LetterBagOverrideData::mBagName>("BagName");
    registerMember<&LetterBagOverrideData::mNumberOfDrops>("NumberOfDrops");
    registerMember<&LetterBagOverrideData::mMinimumRange>("MinimumRange");
    registerMember<&LetterBagOverrideData::mMaximumRange>("MaximumRange");
}

}  // namespace game
