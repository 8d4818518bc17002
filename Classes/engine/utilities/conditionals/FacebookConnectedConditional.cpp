/*
 * Reads the sign-in status from the auth manager at each check, so no login signal is needed here.
 */
#include "engine/utilities/conditionals/FacebookConnectedConditional.h"

#include "engine/globals/Globals.h"
#include "engine/globals/newAuthManager/AuthManager.h"

namespace engine {

REGISTER_SERIALIZED_TYPE(FacebookConnectedConditional);

bool FacebookConnectedConditional::checkCondition() { return globals().getAuthManager().isFBAuthenticated(); }

}  // namespace engine
