/*
 * Registers the disabled power-ups as a read-only member; getDescription and getGameModeName fail
 * an assertion here, so a level's record has to be of a subclass that overrides both.
 */
#include "game/configData/LevelMetaData.h"

#include "engine/utilities/Logger.h"

namespace game {

REGISTER_SERIALIZED_TYPE(LevelMetaData);

void LevelMetaData::registerSerializedMembers() {
    registerReadOnlyMember<&LevelMetaData::mDisabledPowerUps>("DisabledPowerUps");
}

std::string LevelMetaData::getDescription() const {
    logging::failAssertion("false", __FILE__, __LINE__, "Subclasses to implement!");
}

std::string LevelMetaData::getGameModeName() const {
    logging::failAssertion("false", __FILE__, __LINE__, "Subclasses to implment!");
}

}  // namespace game
