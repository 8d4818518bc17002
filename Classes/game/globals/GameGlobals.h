/*
 * Gives the rest of the game one place to reach its managers, through `gameGlobals()` and a getter
 * for each manager that others need. `createManagers` fills the slots, the getters hand out
 * references to what the slots hold, and the slots keep ownership.
 */
#pragma once

#include "engine/globals/SingletonGlobals.h"

namespace game {

// Forward declarations suffice because the getters only pass references on. Code that calls a
// manager includes that manager's own header.
class BundledItemManager;
class DynamicTuningManager;
class FacebookIncentiveManager;
class GameStatsManager;
class GiftingManager;
class ItemManager;
class LevelProgressionManager;
class Lexicon;
class LoginStreakManager;
class NotificationLoader;
class RequestInboxManager;
class SoftPromptManager;
class TutorialProgressionManager;
class VirtualCurrencySpendManager;

/// The registry that creates, owns and hands out the word game's managers.
class GameGlobals : public engine::SingletonGlobals<GameGlobals> {
public:
    // The getters dereference their slot without a check of their own, so they may be called only
    // after `createManagers` has filled it. Callers must not delete what they get.
    Lexicon& getLexicon() const { return *mLexicon; }
    LevelProgressionManager& getLevelProgressionManager() const { return *mLevelProgressionManager; }
    TutorialProgressionManager& getTutorialProgressionManager() const { return *mTutorialProgressionManager; }
    ItemManager& getItemManager() const { return *mItemManager; }
    RequestInboxManager& getRequestInboxManager() const { return *mRequestInboxManager; }
    DynamicTuningManager& getDynamicTuningManager() const { return *mDynamicTuningManager; }
    VirtualCurrencySpendManager& getVirtualCurrencySpendManager() const { return *mVirtualCurrencySpendManager; }
    NotificationLoader& getNotificationLoader() const { return *mNotificationLoader; }
    GiftingManager& getGiftingManager() const { return *mGiftingManager; }
    SoftPromptManager& getSoftPromptManager() const { return *mSoftPromptManager; }
    GameStatsManager& getGameStatsManager() const { return *mGameStatsManager; }
    FacebookIncentiveManager& getFacebookIncentiveManager() const { return *mFacebookIncentiveManager; }
    LoginStreakManager& getLoginStreakManager() const { return *mLoginStreakManager; }

private:
    // The constructor, the destructor and `createManagers` are private, so the base class needs
    // this friendship to reach them.
    friend class engine::SingletonGlobals<GameGlobals>;

    GameGlobals() = default;
    ~GameGlobals() = default;

    void createManagers();

    // Destroyed from the bottom up.
    Slot<Lexicon> mLexicon;
    // ItemManager stands above NotificationLoader, so the loader is gone by the time ItemManager's
    // destructor runs. That works because the destructor's body touches only the stage's
    // scheduler.
    Slot<LevelProgressionManager> mLevelProgressionManager;
    Slot<TutorialProgressionManager> mTutorialProgressionManager;
    Slot<ItemManager> mItemManager;
    Slot<RequestInboxManager> mRequestInboxManager;
    Slot<DynamicTuningManager> mDynamicTuningManager;
    Slot<VirtualCurrencySpendManager> mVirtualCurrencySpendManager;
    Slot<NotificationLoader> mNotificationLoader;
    Slot<GiftingManager> mGiftingManager;
    Slot<SoftPromptManager> mSoftPromptManager;
    Slot<GameStatsManager> mGameStatsManager;
    Slot<FacebookIncentiveManager> mFacebookIncentiveManager;
    Slot<LoginStreakManager> mLoginStreakManager;
    Slot<BundledItemManager> mBundledItemManager;
};

/// Short for `GameGlobals::getInstance()`.
inline GameGlobals& gameGlobals() { return GameGlobals::getInstance(); }

}  // namespace game
