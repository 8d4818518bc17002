/*
 * Looks up the metadata of the level named in a dialog's parameters, and skips the lookup when
 * that name is empty.
 */
#include "game/UI/levelState/LevelDialogComponent.h"

#include "game/configData/ConfigDataUtilities.h"
#include "game/mapState/LevelStartDialogStateParameters.h"

namespace game {

const LevelMetaData* LevelDialogComponent::getLevelMetaData(const LevelStartDialogStateParameters& parameters) {
    const std::string& level = parameters.getLevelFileName();
    return level.empty() ? nullptr : &ConfigDataUtilities::getLevelMetaData(level);
}

}  // namespace game
