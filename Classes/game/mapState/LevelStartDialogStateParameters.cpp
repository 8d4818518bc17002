/*
 * Derives the dialog's title from the level's file name, and registers that file name as the one
 * serialized member.
 */
#include "game/mapState/LevelStartDialogStateParameters.h"

#include "game/globals/LevelProgressionManager.h"

namespace game {

REGISTER_SERIALIZED_TYPE(LevelStartDialogStateParameters);

LevelStartDialogStateParameters::LevelStartDialogStateParameters(std::string levelFileName, bool wasPushedFromMapState)
    : mWasPushedFromMapState(wasPushedFromMapState) {
    setLevelFileName(std::move(levelFileName));
}

void LevelStartDialogStateParameters::registerSerializedMembers() {
    registerMember<&LevelStartDialogStateParameters::mLevelFileName>("LevelFile");
}

void LevelStartDialogStateParameters::setLevelFileName(std::string name) {
    // Has to come before the next line, which moves `name` away. "states/levels/paris/3" gives
    // "Level 3".
    mLevelName = "Level " + std::to_string(LevelProgressionManager::convertLevelNameToNumber(name));
    mLevelFileName = std::move(name);
}

}  // namespace game
