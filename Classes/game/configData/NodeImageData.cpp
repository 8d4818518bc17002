/*
 * Finds a level node's picture in two steps: the level's metadata gives the name of its game mode,
 * and that name is the key into the image map, so the map's keys must match those names exactly.
 */
#include "game/configData/NodeImageData.h"

#include "engine/utilities/MapUtilities.h"
#include "game/configData/ConfigDataUtilities.h"
#include "game/configData/LevelMetaData.h"

namespace game {

REGISTER_SERIALIZED_TYPE(NodeImageData);

void NodeImageData::registerSerializedMembers() {
    registerReadOnlyMember<&NodeImageData::mNodeImageMap>("NodeImageMap");
    registerMember<&NodeImageData::mAtlasPath>("AtlasPath");
}

std::string NodeImageData::getImagePathForLevel(const std::string& levelName) const {
    return engine::valueOr(mNodeImageMap, ConfigDataUtilities::getLevelMetaData(levelName).getGameModeName());
}

}  // namespace game
