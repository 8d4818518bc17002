/*
 * Fills the slots that GameGlobals declares, with one `create` call for each manager. The full
 * headers are included here because creating an object needs its complete type, whereas
 * GameGlobals.h makes do with forward declarations. The sequence differs from that of the slots in
 * the header: it bears on start-up, while the slots' own order settles destruction, so moving a
 * line here leaves the other order untouched.
 */
#include "game/globals/GameGlobals.h"

#include "game/globals/BundledItemManager.h"
#include "game/globals/DynamicTuningManager.h"
#include "game/globals/FacebookIncentiveManager.h"
#include "game/globals/GameStatsManager.h"
#include "game/globals/GiftingManager.h"
#include "game/globals/ItemManager.h"
#include "game/globals/LevelProgressionManager.h"
#include "game/globals/Lexicon.h"
#include "game/globals/LoginStreakManager.h"
#include "game/globals/NotificationLoader.h"
#include "game/globals/RequestInboxManager.h"
#include "game/globals/SoftPromptManager.h"
#include "game/globals/TutorialProgressionManager.h"
#include "game/globals/VirtualCurrencySpendManager.h"

namespace game {

// The order of creation breaks ties in the order of start-up.
void GameGlobals::createManagers() {
    create(mLexicon);
    create(mLevelProgressionManager);
    create(mItemManager);
    create(mTutorialProgressionManager);
    create(mRequestInboxManager);
    create(mDynamicTuningManager);
    create(mVirtualCurrencySpendManager);
    create(mNotificationLoader);
    create(mSoftPromptManager);
    create(mFacebookIncentiveManager);
    create(mGiftingManager);
    create(mGameStatsManager);
    create(mLoginStreakManager);
    create(mBundledItemManager);
}

}  // namespace game
