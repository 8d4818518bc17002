#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/componentsCore/SceneComponent.h"
#include "engine/globals/leaderboardManager/LeaderboardManager.h"
#include "engine/utilities/WeakPtr.h"

namespace engine {
class AssetManager;
class ScrollViewComponent;
}  // namespace engine

namespace game {

class LevelNodeComponent;
class LinkedNodeComponent;
class MapPlayerImageContainerComponent;
class ZoneGateNodeComponent;

/// On the root of a city's map: brings the chain of levels and gates in line with the player's progress, moves that
/// progress on past what has been beaten, and places the player's marker and the pictures of friends.
class ProgressionMapComponent : public engine::SceneComponent {
public:
    /// Takes the `ZoneGateNodeComponent*`.
    static constexpr char MESSAGE_ZONE_GATE_OPENED[] = "ZoneGateOpened";
    static constexpr char RATE_ME_CONFIG_DATA_FILE[] = "rateMe/rateMeData";

    /// With `showDialogs` one prompt may come first, and the marker waits for it.
    void refreshMap(bool scrollToLevel, bool forceMarkerMove, bool showDialogs);

    /// The stars on this map's levels, as of the last refresh.
    unsigned getNumberOfStarsEarned() const { return mStarsEarned; }

    /// The city that was current when the map was built. A merge may have made another one current since.
    const std::string& getCityName() const { return mCityName; }

    /// The city of the map that the component is on; the current one anywhere else.
    static std::string getCityAround(const SceneComponent& component);

protected:
    void onRegisterSerializedMembers() override;
    void onInitialize() override;
    void onAddedToScene() override;
    void onRemovedFromScene() override;

private:
    /// What one pass along the chain has learned so far.
    struct Walk {
        std::string highestLevel;
        int levelNumber = 0;
        bool isBlocked = false;  ///< The player has not come this far.
        engine::SceneObject* previousNode = nullptr;
        std::string previousLevel{};
        engine::SceneObject* nodeBeforeTarget = nullptr;
        engine::SceneObject* lastPlayedNode = nullptr;
        unsigned gatesReached = 0;
        bool hasReachedNewGate = false;
        bool hasAdvanced = false;  ///< A level has been unlocked.
    };

    // These stand in ProgressionMapWalk.cpp.
    std::vector<LinkedNodeComponent*> getChain() const;
    Walk walkChain();
    void visitLevel(LevelNodeComponent& level, Walk& walk);
    void visitGate(ZoneGateNodeComponent& gate, Walk& walk);
    bool updateGate(ZoneGateNodeComponent& gate, const Walk& walk) const;
    void storeProgress(const Walk& walk) const;

    void createMarker();
    void movePlayerImageToLatestLevel(bool shouldMove);
    engine::ScrollViewComponent& getScrollView() const;
    stage::Vec2 getPositionOnMap(const engine::SceneObject& node) const;
    void scrollTo(const engine::SceneObject& node, float offset) const;
    /// With a little more of the road ahead in view than of the road behind.
    void scrollToTarget() const;

    void onZoneGateOpened(ZoneGateNodeComponent* gate);
    void goToNextCity();
    void onProgressionMerged();
    void resetForPool();

    void onFacebookLogin(const std::string& result);
    void onFriendListPermissionGranted();
    void loadPlayerPicture() const;
    void fetchCityLeaderboard() const;
    void onCityLeaderboardFetched(int code, const engine::LeaderboardManager::Ranking& ranking);

    // These stand in ProgressionMapDialogs.cpp.
    void showOneDialog(bool hasAdvanced);
    void showBeforeMarkerMoves(std::function<void()> pushDialog);
    void moveMarkerOnReturn();
    void onReturnToMap(engine::SceneState* state);
    bool checkAndShowContentUpdateDialog();
    bool shouldDisplayRateMeDialog() const;
    void displayRateMeDialog();
    void tryDisplayGiftingDialog();

    /// Set by the first map of a launch. It points at a manager so as to lapse when the game shuts down.
    static inline engine::WeakPtr<engine::AssetManager> mDidCheckColdLaunchContentUpdateDialog;

    engine::SceneObject* mFirstLevel = nullptr;
    engine::SceneObject* mScrollView = nullptr;
    engine::SceneObject* mPlayerIconNode = nullptr;  ///< Lies unscaled at the origin of the scroll view's content.

    std::string mCityName;
    /// Kept while the map is open, so that a merge that nobody asked to move the player leaves the city under it.
    std::shared_ptr<const void> mCityHold;
    int mStartLevelNumber = 1;
    bool mIsCityLocked = false;
    unsigned mStarsEarned = 0;

    MapPlayerImageContainerComponent* mMarker = nullptr;  ///< A locked city has none.
    engine::SceneObject* mTargetNode = nullptr;           ///< Where the marker belongs.
    bool mShouldMoveMarker = false;
    bool mIsMarkerWaiting = false;  ///< For the map to be entered again, once the prompt over it has closed.

    bool mCanAutoStartNextLevel = false;
    bool mIsFromLevel = false;
    std::shared_ptr<engine::LeaderboardManager::RankingDelegate> mLeaderboardDelegate;
};

}  // namespace game
