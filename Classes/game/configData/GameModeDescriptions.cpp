/*
 * Registers the level modes as serialized types. Collection and tile levels each add a goal number
 * to the shared level metadata; the others inherit its registration unchanged.
 */
#include "game/configData/GameModeDescriptions.h"

namespace game {

REGISTER_SERIALIZED_TYPE(GolfGameModeDescription);
REGISTER_SERIALIZED_TYPE(HangmanGameModeDescription);
REGISTER_SERIALIZED_TYPE(TowerGameModeDescription);
REGISTER_SERIALIZED_TYPE(CollectionGameModeDescription);

void CollectionGameModeDescription::registerSerializedMembers() {
    // This override replaces the base version, so without the call the common level fields would
    // not be registered.
    LevelMetaData::registerSerializedMembers();
    registerReadOnlyMember<&CollectionGameModeDescription::mNumberToCollect>("NumberToCollect");
}

REGISTER_SERIALIZED_TYPE(TileGameModeDescription);

void TileGameModeDescription::registerSerializedMembers() {
    LevelMetaData::registerSerializedMembers();
    registerReadOnlyMember<&TileGameModeDescription::mNumberOfTilesToClear>("NumberOfTilesToClear");
}

}  // namespace game
