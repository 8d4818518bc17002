/*
 * Registers the type alone; the token count comes through the constructor.
 */
#include "game/purchases/TokenStoreStateParameters.h"

namespace game {

REGISTER_SERIALIZED_TYPE(TokenStoreStateParameters);

}  // namespace game
