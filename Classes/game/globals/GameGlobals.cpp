#include "game/globals/GameGlobals.h"

#include "game/globals/DynamicTuningManager.h"
#include "game/globals/ItemManager.h"
#include "game/globals/LevelProgressionManager.h"
#include "game/globals/Lexicon.h"
#include "game/globals/TutorialProgressionManager.h"
#include "game/globals/VirtualCurrencySpendManager.h"

namespace game {

// The order of creation breaks ties in the order of start-up.
void GameGlobals::createManagers() {
    create(mLexicon);
    create(mLevelProgressionManager);
    create(mItemManager);
    create(mTutorialProgressionManager);
    create(mDynamicTuningManager);
    create(mVirtualCurrencySpendManager);
}

}  // namespace game
