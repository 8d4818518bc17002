/*
 * Fetches the ranking of friends for a level and lays it out as a line of cells. onAddedToScene
 * sends the request; the answer comes back through mRankingDelegate, moves to the UI thread, and
 * is then shortened, sorted and turned into cells by setupLeaderboardPanel. mCells holds the cells
 * on show, and its size decides where the next one goes. Rank, friend count and mastery can be
 * read from the scene's value registry while the panel is in the scene.
 */
#include "game/UI/levelState/leaderboard/LeaderboardPanelComponent.h"

#include <algorithm>

#include "engine/components/rendering/LabelComponent.h"
#include "engine/components/ui/scroll/ScrollViewComponent.h"
#include "engine/components/utility/ConditionalSurfacingComponent.h"
#include "engine/components/utility/ValueRegistryComponent.h"
#include "engine/globals/Globals.h"
#include "engine/globals/SceneFactory.h"
#include "engine/globals/TrackingVocabulary.h"
#include "engine/globals/newAuthManager/AuthManager.h"
#include "engine/utilities/UIUtilities.h"
#include "game/UI/levelState/leaderboard/LeaderboardCellComponent.h"
#include "game/globals/GameGlobals.h"
#include "game/globals/LevelProgressionManager.h"

namespace game {

namespace {

using Panel = LeaderboardPanelComponent;
using Entry = engine::LeaderboardManager::LeaderboardUserData;

constexpr char FRIEND_COUNT_KEY[] = "LeaderboardPanelComponent::getFriendCount";
constexpr char RANK_KEY[] = "LeaderboardPanelComponent::getRank";
constexpr char MASTERY_KEY[] = "LeaderboardPanelComponent::getMasteryString";
constexpr int ALL_ENTRIES = 0;

// The result is the position in the list and not the entry's own rank field: a player at index 4
// gets 5. The list must therefore be in ranking order already.
int findPlayerRank(const Panel::Ranking& entries) {
    const auto own =
        std::ranges::find(entries, engine::globals().getAuthManager().getCurrentUserFBID(), &Entry::userId);
    return own == entries.end() ? Panel::NO_RANK : static_cast<int>(own - entries.begin()) + 1;
}

void sortAndDropRepeats(Panel::Ranking& entries) {
    // Higher scores come first, and equal scores follow the rank they arrived with: 300 points at
    // rank 2 stand before 300 points at rank 5.
    std::ranges::stable_sort(entries, [](const Entry& first, const Entry& second) {
        return first.score != second.score ? first.score > second.score : first.rank < second.rank;
    });
    const auto isSameUser = [](const Entry& first, const Entry& second) { return first.userId == second.userId; };
    // std::unique compares neighbours only, so it has to follow the sort. It keeps the first entry
    // of each run.
    entries.erase(std::unique(entries.begin(), entries.end(), isSameUser), entries.end());
}

}  // namespace

REGISTER_SERIALIZED_TYPE(LeaderboardPanelComponent);

void LeaderboardPanelComponent::onLeaderboardDataRetrievedForTopFBFriends(int code, const Ranking& entries) {
    if (!engine::UIUtilities::isOstraThread()) {
        // The same method is called again on the UI thread with the same arguments, so the code
        // below changes the scene from that thread only.
        engine::UIUtilities::onUiThread(this, &Panel::onLeaderboardDataRetrievedForTopFBFriends)(code, entries);
        return;
    }
    // Tested after the change of thread, since the panel may have left the scene in the meantime
    // and dropped its delegate.
    if (!mRankingDelegate) return;
    if (code != engine::RESULT_SUCCESS) {
        LOG(Trace) << "Failed to get leaderboard data";
        return;
    }

    Ranking shown = entries;
    if (gameGlobals().getLevelProgressionManager().isLevelBeaten(mLevelName)) pullPlayerIntoView(shown);
    setupLeaderboardPanel(std::move(shown));
}

void LeaderboardPanelComponent::onRegisterSerializedMembers() {
    SceneComponent::onRegisterSerializedMembers();
    registerMember<&Panel::mCellFilePath>("LeaderboardCellFilePath");
    registerMember<&Panel::mInviteCellFilePath>("InviteCellFilePath");
    registerMember<&Panel::mSetHighScoreLabel>("SetHighScoreLabel");
    registerMember<&Panel::mScrollView>("ScrollView");
    registerMember<&Panel::mContentStartPositionX>("ContentStartPositionX");
    registerMember<&Panel::mContentStartPositionY>("ContentStartPositionY");
    registerMember<&Panel::mCellStep>("ContentSize");
    registerMember<&Panel::mIsHorizontal>("Horizontal");
    registerMember<&Panel::mMaxEntries>("FBLeaderboardSize");
    registerMember<&Panel::mLoadingObject>("LoadingObject");
    registerMember<&Panel::mScrollViewComponent>("ScrollViewComponent");
}

void LeaderboardPanelComponent::onInitialize() {
    ENGINE_ASSERT(mSetHighScoreLabel, "Need SetHighScoreLabel");
    ENGINE_ASSERT(mScrollViewComponent || !mScrollView, "A ScrollView needs its ScrollViewComponent");
    // pullPlayerIntoView erases from index mMaxEntries - 1, which would lie before the first entry
    // if the limit were 0.
    ENGINE_ASSERT(mMaxEntries > 0, "FBLeaderboardSize must be above 0");

    const LevelProgressionManager& progression = gameGlobals().getLevelProgressionManager();
    // Read once and kept, so that the request, the mastery count and the later check for a beaten
    // level all speak of the same level.
    mLevelName = progression.getLastPlayedLevelName();
    mMasteryString = engine::tracking::MASTERY_STAR_PREFIX +
                     std::to_string(progression.getNumberOfMasteryEarnedForLevel(mLevelName));
    mRankingDelegate =
        engine::LeaderboardManager::RankingDelegate::create<&Panel::onLeaderboardDataRetrievedForTopFBFriends>(this);
    // Hidden until fitScrollView has given the content its size.
    if (mScrollViewComponent) mScrollViewComponent->getOwner()->setVisible(false);
}

void LeaderboardPanelComponent::onAddedToScene() {
    // Hidden before the request goes out, so that an answer which comes at once can still show the
    // label.
    showSetHighScoreLabel(false);
    retrieveDataForLeaderboardPanel();
    if (auto* const values = getRootComponent<engine::ValueRegistryComponent>()) {
        // Getters are registered and not numbers, because rank and friend count are settled only
        // when the ranking arrives.
        values->registerValue<int>(FRIEND_COUNT_KEY, [this] { return getFriendCount(); });
        values->registerValue<int>(RANK_KEY, [this] { return getRank(); });
        values->registerValue<std::string>(MASTERY_KEY, [this] { return getMasteryString(); });
    }
}

void LeaderboardPanelComponent::onRemovedFromScene() {
    mRankingDelegate.reset();
    if (auto* const values = getRootComponent<engine::ValueRegistryComponent>()) {
        // The registered getters capture this, so they must not outlive the panel's stay in the
        // scene.
        for (const char* key : {FRIEND_COUNT_KEY, RANK_KEY, MASTERY_KEY}) values->unregisterValue(key);
    }
}

void LeaderboardPanelComponent::retrieveDataForLeaderboardPanel() {
    // The limit of mMaxEntries is applied only after the ranking has arrived, since
    // pullPlayerIntoView has to look for the player beyond it.
    engine::globals().getLeaderboardManager().getTopFacebookFriendsInLeaderboard(ALL_ENTRIES, mLevelName,
                                                                                 mRankingDelegate);
}

void LeaderboardPanelComponent::pullPlayerIntoView(Ranking& entries) const {
    const int rank = findPlayerRank(entries);
    // Drops the entries between the last place that fits and the player. With a limit of 20 and
    // the player at 25, indices 19 to 23 go, and the player moves from index 24 to 19, the last
    // one shown.
    if (rank > mMaxEntries) entries.erase(entries.begin() + (mMaxEntries - 1), entries.begin() + (rank - 1));
}

void LeaderboardPanelComponent::setupLeaderboardPanel(Ranking entries) {
    mFriendCount = 0;
    if (mLoadingObject) mLoadingObject->removeFromParent();
    // The exchange empties mCells before the old cells are removed, so addCell counts from 0 again
    // for the new ranking.
    for (const auto& cell : std::exchange(mCells, {})) cell->removeFromParent();
    showSetHighScoreLabel(entries.empty());
    if (entries.empty()) return;

    sortAndDropRepeats(entries);
    // Looked up before the cut below, so a player past the limit still has a rank.
    mRank = findPlayerRank(entries);
    if (std::ssize(entries) > mMaxEntries) entries.resize(mMaxEntries);
    // Five entries with the player among them make 4 friends; five without the player make 5.
    mFriendCount = static_cast<int>(entries.size()) - (mRank == NO_RANK ? 0 : 1);

    if (mScrollView) mScrollView->setPosition({});
    addInviteCell();
    long place = 0;
    for (Entry& entry : entries) {
        // Places are numbered afresh after sorting and dropping: entries that arrived with ranks
        // 2, 5 and 9 are shown as 1, 2 and 3.
        entry.rank = ++place;
        addEntryCell(entry);
    }
    if (mScrollView) fitScrollView();
}

void LeaderboardPanelComponent::addInviteCell() {
    if (mInviteCellFilePath.empty()) return;
    engine::SceneObject* const cell = engine::globals().getSceneFactory().createSceneObject(mInviteCellFilePath);
    const auto* const surfacing = cell->getComponent<engine::ConditionalSurfacingComponent>();
    // A cell without a ConditionalSurfacingComponent is added unconditionally. If its conditions
    // are not met, mCells stays empty and the first entry takes the first position.
    if (!surfacing || surfacing->areConditionsMet()) addCell(cell);
}

void LeaderboardPanelComponent::addEntryCell(const Entry& entry) {
    engine::SceneObject* const cell = engine::globals().getSceneFactory().createSceneObject(mCellFilePath);
    // Adding comes before populating: entering the scene clears the labels and would wipe out
    // texts set earlier.
    addCell(cell);
    if (auto* const view = cell->getComponent<LeaderboardCellComponent>()) view->populateWithData(entry);
}

void LeaderboardPanelComponent::addCell(engine::SceneObject* cell) {
    // The number of cells so far is the index of this one, so the position must be worked out
    // before the cell is stored. After an invite cell at index 0, the first entry gets index 1.
    cell->setPosition(getCellPosition(mCells.size()));
    mCells.emplace_back(cell);
    (mScrollView ? mScrollView.get() : getOwner())->addChild(cell);
}

stage::Vec2 LeaderboardPanelComponent::getCellPosition(std::size_t index) const {
    const stage::Vec2 start{static_cast<float>(mContentStartPositionX), static_cast<float>(mContentStartPositionY)};
    // A row grows to the right and a column downwards. From a start of (0, 0) with a step of 100,
    // index 2 lies at (200, 0) in a row and at (0, -200) in a column.
    const stage::Vec2 direction = mIsHorizontal ? stage::Vec2{1.0f, 0.0f} : stage::Vec2{0.0f, -1.0f};
    return start + direction * static_cast<float>(mCellStep) * static_cast<float>(index);
}

void LeaderboardPanelComponent::fitScrollView() const {
    auto* const view = mScrollViewComponent->getScrollView();
    // Needs at least one cell, which holds because setupLeaderboardPanel returns early on an empty
    // ranking.
    const stage::Vec2 last = mCells.back()->getPosition();
    stage::Size size = view->getContentSize();
    if (mIsHorizontal) {
        // Three cells from x = 0 with a step of 100 end with one at 200, which makes the width
        // 300.
        size.width = last.x + static_cast<float>(mCellStep);
    } else {
        size.height = last.y + static_cast<float>(mCellStep);
    }
    view->setContentSize(size);
    mScrollViewComponent->getOwner()->setVisible(true);
}

void LeaderboardPanelComponent::showSetHighScoreLabel(bool isShown) const {
    // This switches the label's whole scene object, so whatever else hangs on that object appears
    // and disappears with it.
    mSetHighScoreLabel->getOwner()->setVisible(isShown);
}

}  // namespace game
