#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/componentsCore/SceneComponent.h"
#include "engine/globals/leaderboardManager/LeaderboardManager.h"

namespace engine {
class LabelComponent;
class ScrollViewComponent;
}  // namespace engine

namespace game {

/// Ranks the player among their Facebook friends on the last played level, in a row or a column of cells.
class LeaderboardPanelComponent : public engine::SceneComponent {
public:
    using Ranking = engine::LeaderboardManager::Ranking;

    static constexpr int NO_RANK = -1;

    /// The cells, less one if the player has a rank: also when their own cell did not fit.
    int getFriendCount() const { return mFriendCount; }
    /// From 1.
    int getRank() const { return mRank; }
    /// "mastery_star_" and the player's stars on the level.
    std::string getMasteryString() const { return mMasteryString; }

    void onLeaderboardDataRetrievedForTopFBFriends(int code, const Ranking& entries);

protected:
    void onRegisterSerializedMembers() override;
    void onInitialize() override;
    void onAddedToScene() override;
    void onRemovedFromScene() override;

private:
    void retrieveDataForLeaderboardPanel();
    void pullPlayerIntoView(Ranking& entries) const;
    void setupLeaderboardPanel(Ranking entries);
    void addInviteCell();
    void addEntryCell(const engine::LeaderboardManager::LeaderboardUserData& entry);
    void addCell(engine::SceneObject* cell);
    stage::Vec2 getCellPosition(std::size_t index) const;
    void fitScrollView() const;
    void showSetHighScoreLabel(bool isShown) const;

    std::string mCellFilePath;
    std::string mInviteCellFilePath;  ///< Of a first cell that is no entry; empty for none.
    engine::LabelComponent* mSetHighScoreLabel = nullptr;
    engine::WeakPtr<engine::SceneObject> mScrollView;  ///< The parent of the cells; the owner when unset.
    engine::ScrollViewComponent* mScrollViewComponent = nullptr;
    engine::WeakPtr<engine::SceneObject> mLoadingObject;
    int mContentStartPositionX = 0;
    int mContentStartPositionY = 0;
    int mCellStep = 100;
    bool mIsHorizontal = false;
    int mMaxEntries = 20;

    std::string mLevelName;
    std::string mMasteryString = " ";
    int mFriendCount = 0;
    int mRank = NO_RANK;
    std::vector<stage::Ref<engine::SceneObject>> mCells;
    std::shared_ptr<engine::LeaderboardManager::RankingDelegate> mRankingDelegate;  ///< Empty once out of the scene.
};

}  // namespace game
