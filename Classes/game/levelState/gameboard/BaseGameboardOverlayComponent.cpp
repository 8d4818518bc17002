/*
 * Registers the overlay marker, so that serialized data can name it.
 */
#include "game/levelState/gameboard/BaseGameboardOverlayComponent.h"

namespace game {

REGISTER_SERIALIZED_TYPE(BaseGameboardOverlayComponent);

}  // namespace game
