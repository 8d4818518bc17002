/*
 * Ties the delays and the combination colour to their keys in the bonus tile data, so each key
 * must match the one written there.
 */
#include "game/levelState/bonusTiles/BonusTileData.h"

namespace game {

REGISTER_SERIALIZED_TYPE(BonusTileData);

void BonusTileData::registerSerializedMembers() {
    registerMember<&BonusTileData::mBonusLineInitialDelay>("BonusLineInitialDelay");
    registerMember<&BonusTileData::mBonusLineDistanceDelay>("BonusLineDistanceDelay");
    registerMember<&BonusTileData::mBonusComboColor>("BonusComboColor");
    registerMember<&BonusTileData::mBonusLettersDistanceDelay>("BonusLettersDistanceDelay");
}

}  // namespace game
