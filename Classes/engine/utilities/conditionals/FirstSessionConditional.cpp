/*
 * Passes the question to the session statistics and has no settings beyond the inherited inversion
 * flag.
 */
#include "engine/utilities/conditionals/FirstSessionConditional.h"

#include "engine/globals/Globals.h"
#include "engine/globals/SessionStatsManager.h"

namespace engine {

REGISTER_SERIALIZED_TYPE(FirstSessionConditional);

bool FirstSessionConditional::checkCondition() { return globals().getSessionStatsManager().isThisSessionFirstPlay(); }

}  // namespace engine
