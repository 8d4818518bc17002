#include "game/globals/GameGlobals.h"

#include "game/globals/Lexicon.h"

namespace game {

// The order of creation breaks ties in the order of start-up.
void GameGlobals::createManagers() { create(mLexicon); }

}  // namespace game
