/*
 * Runs a city's map from entry to exit. onInitialize() fixes the city and makes the marker,
 * onAddedToScene() connects the signals and reads how the player arrived, and refreshMap() then
 * walks the chain and places marker and view by what the walk reports. An opened gate or merged
 * progress leads back into refreshMap() with other flags. Friends' pictures take a path of their
 * own: a leaderboard request whose answer is matched to the levels by number. The marker's target
 * and its pending move are members, so they last from one refresh to the next.
 */
#include "game/mapState/ProgressionMapComponent.h"

#include <map>

#include "engine/components/transitions/LoadingTransitionStateParameters.h"
#include "engine/components/ui/PlayerImageUIComponent.h"
#include "engine/components/ui/scroll/ScrollViewComponent.h"
#include "engine/globals/Globals.h"
#include "engine/globals/Navigation.h"
#include "engine/globals/SceneFactory.h"
#include "engine/globals/TrackManager.h"
#include "engine/globals/audioManager/AudioManager.h"
#include "engine/globals/newAuthManager/AuthManager.h"
#include "engine/globals/poolManager/Pools.h"
#include "engine/scenesCore/SceneState.h"
#include "engine/utilities/Chance.h"
#include "game/configData/CityMapData.h"
#include "game/globals/GameGlobals.h"
#include "game/globals/LevelProgressionManager.h"
#include "game/globals/NotificationLoader.h"
#include "game/levelState/LevelNames.h"
#include "game/mapState/LevelNodeComponent.h"
#include "game/mapState/LevelNodeImageUIComponent.h"
#include "game/mapState/MapPlayerImageContainerComponent.h"
#include "game/mapState/MapStates.h"
#include "game/mapState/ProgressionMapComponentStateParameters.h"
#include "game/mapState/ZoneGateNodeComponent.h"
#include "stage/scene/Director.h"

namespace game {
namespace {

using engine::AuthManager;
using engine::globals;
using engine::PlayerImageUIComponent;
using engine::SceneObject;
namespace tracking = engine::tracking;

constexpr char UNLOCK_SOUND[] = "sfx_level_unlock.mp3";
constexpr int ALL_FRIENDS = 0;

/// How much more of the road ahead is shown than of the road behind, as a share of the screen's height.
constexpr float LOOK_AHEAD = 0.1f;

LevelProgressionManager& progression() { return gameGlobals().getLevelProgressionManager(); }

// A node's position is in its parent's space, so the parent does the conversion; the node must
// have one.
stage::Vec2 getWorldPosition(const SceneObject& node) {
    return node.getParent()->convertToWorldSpace(node.getPosition());
}

void showFriends(LevelNodeImageUIComponent& pictures, std::vector<std::string> ids) {
    // Shuffled before the cut, so that a different handful can appear each time: of five ids for
    // three containers, a random three remain.
    engine::shuffleInPlace(ids);
    ids.resize(std::min(ids.size(), pictures.getNumberOfFriendImageContainers()));
    // Off until an id other than the player's own turns up, so a level where only the player
    // stands shows no empty frame.
    pictures.setFrameEnabled(false);
    for (const std::string& id : ids) {
        if (id == globals().getAuthManager().getCurrentUserFBID()) continue;
        pictures.setFrameEnabled(true);
        pictures.getNextFriendImageContainer()->sendMessage(PlayerImageUIComponent::MESSAGE_LOAD_PLAYER_IMAGE, id);
    }
}

}  // namespace

REGISTER_SERIALIZED_TYPE(ProgressionMapComponent);

std::string ProgressionMapComponent::getCityAround(const SceneComponent& component) {
    const auto* const map = component.getRootComponent<ProgressionMapComponent>();
    return map ? map->getCityName() : progression().getCurrentCityName();
}

void ProgressionMapComponent::onRegisterSerializedMembers() {
    SceneComponent::onRegisterSerializedMembers();
    registerMember<&ProgressionMapComponent::mFirstLevel>("FirstLevel");
    registerMember<&ProgressionMapComponent::mScrollView>("ScrollView");
    registerMember<&ProgressionMapComponent::mPlayerIconNode>("PlayerIconNode");
}

void ProgressionMapComponent::onInitialize() {
    // Copied once and not updated afterwards. Later code compares it with the manager's current
    // city to notice that the two have parted.
    mCityName = progression().getCurrentCityName();
    mStartLevelNumber = LevelProgressionManager::getStartingLevelNumberForCity(mCityName);
    // No unlocked level at all is what marks a city as locked. Such a map gets no marker, which is
    // why other methods test mMarker.
    mIsCityLocked = progression().getHighestUnlockedLevelName(mCityName).empty();
    if (!mIsCityLocked) createMarker();

    registerMessage<&ProgressionMapComponent::onZoneGateOpened>(MESSAGE_ZONE_GATE_OPENED);
    registerMessage<&ProgressionMapComponent::resetForPool>(engine::SceneObjectPool::RESET_FOR_POOL_MESSAGE);
}

void ProgressionMapComponent::onAddedToScene() {
    using Self = ProgressionMapComponent;
    // Taken before the merge signal is connected and given up in onRemovedFromScene() after it is
    // disconnected, so no merge reaches this map without the hold in place.
    mCityHold = progression().holdCurrentCity();
    AuthManager::getFacebookLoginSignal().connect<&Self::onFacebookLogin>(this);
    globals().getFriendManager().getFriendListPermissionGrantedSignal().connect<&Self::onFriendListPermissionGranted>(
        this);
    progression().getProgressionMergedSignal().connect<&Self::onProgressionMerged>(this);

    const auto parameters =
        getOwner()->getSceneState()->getSceneStateParameters<ProgressionMapComponentStateParameters>();
    // Without parameters both flags become false: no dialog opens by itself, and the view goes to
    // the target.
    mCanAutoStartNextLevel = parameters && parameters->getCanAutoStartNextLevel();
    mIsFromLevel = parameters && parameters->isFromLevel();
    // Has to exist before fetchCityLeaderboard() below, which hands it to the request.
    mLeaderboardDelegate = engine::LeaderboardManager::RankingDelegate::create<&Self::onCityLeaderboardFetched>(this);

    globals().getTrackManager().logCount(tracking::FLOWS, tracking::PROGRESSION_MAP, "", tracking::VIEW,
                                         progression().getCurrentCityShortName(), "", tracking::ONE);
    // Comes after the two flags are set, since the scrolling depends on mIsFromLevel and the
    // marker's move on mCanAutoStartNextLevel.
    refreshMap(true, false, true);
    fetchCityLeaderboard();
}

void ProgressionMapComponent::onRemovedFromScene() {
    using Self = ProgressionMapComponent;
    AuthManager::getFacebookLoginSignal().disconnect<&Self::onFacebookLogin>(this);
    globals()
        .getFriendManager()
        .getFriendListPermissionGrantedSignal()
        .disconnect<&Self::onFriendListPermissionGranted>(this);
    progression().getProgressionMergedSignal().disconnect<&Self::onProgressionMerged>(this);
    mCityHold.reset();
}

void ProgressionMapComponent::refreshMap(bool scrollToLevel, bool forceMarkerMove, bool showDialogs) {
    // Done even for a locked city, whose nodes still need their walk. The return that follows
    // keeps such a map away from the code below, which uses the marker without a null check.
    const Walk walk = walkChain();
    if (mIsCityLocked) return;

    storeProgress(walk);
    if (globals().getAuthManager().isFBAuthenticated()) {
        // Only warms the cache for the level that is played next.
        globals().getLeaderboardManager().getTopFacebookFriendsInLeaderboard(1, walk.highestLevel, {});
        loadPlayerPicture();
    }

    // A move that waits for a prompt to close is still to be made, whatever a walk in between finds.
    mShouldMoveMarker =
        walk.hasAdvanced || walk.hasReachedNewGate || forceMarkerMove || (mIsMarkerWaiting && mShouldMoveMarker);
    // When a move is due, the marker is first put back on the node before the target, so that
    // there is a road to travel. With no such node, or no move due, it is placed on the target
    // itself.
    const SceneObject* const start = mShouldMoveMarker && walk.nodeBeforeTarget ? walk.nodeBeforeTarget : mTargetNode;
    mMarker->getOwner()->setPosition(getPositionOnMap(*start));

    // showOneDialog() takes over the marker's move here. Without dialogs the marker goes at once,
    // unless an earlier prompt still holds it; then only mShouldMoveMarker keeps the move in mind.
    if (showDialogs) {
        showOneDialog(walk.hasAdvanced);
    } else if (!mIsMarkerWaiting) {
        movePlayerImageToLatestLevel(mShouldMoveMarker);
    }

    if (!scrollToLevel) return;
    // Back from a level that unlocked nothing, the player sees that level again, exactly centred.
    // In the other cases the view goes to the target.
    if (!walk.hasAdvanced && mIsFromLevel && walk.lastPlayedNode) {
        scrollTo(*walk.lastPlayedNode, 0.0f);
    } else {
        scrollToTarget();
    }
}

void ProgressionMapComponent::createMarker() {
    ENGINE_ASSERT(mPlayerIconNode, "Need a node to place the player icon in");
    SceneObject* const marker = globals().getSceneFactory().createSceneObject(levelPaths::PLAYER_CONTAINER);
    mMarker = &marker->requireComponent<MapPlayerImageContainerComponent>(
        "The marker must have a MapPlayerImageContainerComponent");
    mPlayerIconNode->addChild(marker);
    mMarker->getPlayerImageContainer()->setVisible(true);
}

void ProgressionMapComponent::movePlayerImageToLatestLevel(bool shouldMove) {
    if (!mMarker || !shouldMove) return;
    globals().getAudioManager().playSoundEffect(UNLOCK_SOUND);
    // The target is read when the step runs, not now, so a refresh in between sends the marker to
    // the newer node. The caller has already set the marker's starting position.
    runAtNextStep([this] {
        mMarker->moveToPointAndShouldAutoStartNextLevel(getPositionOnMap(*mTargetNode), mCanAutoStartNextLevel,
                                                        mTargetNode);
    });
}

engine::ScrollViewComponent& ProgressionMapComponent::getScrollView() const {
    return mScrollView->requireComponent<engine::ScrollViewComponent>("ScrollView must have a ScrollViewComponent");
}

stage::Vec2 ProgressionMapComponent::getPositionOnMap(const SceneObject& node) const {
    // Goes by way of world space because the node may hang under another parent than the scroll
    // view's container, in whose space the marker is placed.
    return getScrollView().getScrollView()->getContainer()->convertToNodeSpace(getWorldPosition(node));
}

void ProgressionMapComponent::scrollToTarget() const {
    // The view centres on a point beyond the node: on a screen 1000 high the offset is 0.1 * 1000
    // = 100.
    scrollTo(*mTargetNode, LOOK_AHEAD * stage::Director::getInstance().getVisibleSize().height);
}

void ProgressionMapComponent::scrollTo(const SceneObject& node, float offset) const {
    getScrollView().centerVerticalContentOffsetOnPosition(getWorldPosition(node) + stage::Vec2{0.0f, offset}, false);
}

void ProgressionMapComponent::onZoneGateOpened(ZoneGateNodeComponent* gate) {
    if (gate->getNextNode()) {
        // Set before the refresh, which forces the marker to move on; the node it reaches may then
        // open its dialog. The view is left where it is.
        mCanAutoStartNextLevel = true;
        refreshMap(false, true, false);
    } else {
        // A gate with nothing behind it ends the city. The change of state waits for the next
        // step, so the gate's message is fully handled first.
        runAtNextStep([this] { goToNextCity(); });
    }
}

void ProgressionMapComponent::goToNextCity() {
    const std::string nextCity = LevelProgressionManager::getCityMapData().getNextCityState(mCityName);
    // No city follows the last one, so the map stays open and nothing is changed.
    if (nextCity.empty()) return;

    globals().getLeaderboardManager().deleteLeaderboardEntry(mCityName);
    // Changes the manager's city but not mCityName, so the notification below still names the city
    // that was just passed.
    progression().setCurrentCityName(nextCity);
    engine::pushSceneState(mapStates::NEXT_MAP_LOADING_TRANSITION,
                           std::make_shared<engine::LoadingTransitionStateParameters>(nextCity));
    gameGlobals().getNotificationLoader().notifyPassedFriendCity(mCityName);
}

// The arrival's choice of view is no guide here: the walk that follows a merge has nothing left to advance, so it would
// take the map back to the level that was won last, even while the marker walks on to the next one and opens its card.
// The view moves only to a place that the merge has brought.
void ProgressionMapComponent::onProgressionMerged() {
    // Once another city is current, the merged progress no longer concerns this map, and its chain
    // is left alone.
    if (progression().getCurrentCityName() != mCityName) return;
    const SceneObject* const targetBefore = mTargetNode;
    refreshMap(false, false, false);
    // Compares the node from before the refresh with the one after it: if the merge left the
    // target in place, the player's own scrolling is not disturbed.
    if (mTargetNode != targetBefore) scrollToTarget();
}

// Strips what belongs to one visit before the map is used again: the player's picture, the frames
// around friends, and the two arrival flags. Otherwise the next visit could start with the old
// pictures and settings.
void ProgressionMapComponent::resetForPool() {
    if (mMarker) {
        mMarker->getPlayerImageContainer()->sendMessage(PlayerImageUIComponent::MESSAGE_SET_GENERIC_PLAYER_IMAGE);
    }
    for (const LinkedNodeComponent* const node : getChain()) {
        if (auto* const pictures = node->getOwner()->getComponent<LevelNodeImageUIComponent>()) {
            pictures->setFrameEnabled(false);
        }
    }
    mCanAutoStartNextLevel = false;
    mIsFromLevel = false;
}

void ProgressionMapComponent::onFacebookLogin(const std::string& result) {
    if (result != AuthManager::FACEBOOK_LOGIN_SUCCESS_MSG) return;
    loadPlayerPicture();
    fetchCityLeaderboard();
}

void ProgressionMapComponent::onFriendListPermissionGranted() {
    // Cleared first, or the fetch could be answered with a ranking stored before the permission
    // was given.
    globals().getLeaderboardManager().clearCache();
    fetchCityLeaderboard();
}

void ProgressionMapComponent::loadPlayerPicture() const {
    if (!mMarker) return;
    mMarker->getPlayerImageContainer()->sendMessage(PlayerImageUIComponent::MESSAGE_LOAD_PLAYER_IMAGE,
                                                    globals().getAuthManager().getCurrentUserFBID());
}

void ProgressionMapComponent::fetchCityLeaderboard() const {
    // Does nothing for a player who is not logged in; onFacebookLogin() asks again once the login
    // succeeds.
    if (!globals().getAuthManager().isFBAuthenticated()) return;
    globals().getLeaderboardManager().getTopFacebookFriendsInLeaderboard(ALL_FRIENDS, mCityName, mLeaderboardDelegate);
}

void ProgressionMapComponent::onCityLeaderboardFetched(int, const engine::LeaderboardManager::Ranking& ranking) {
    // A score on a city's board is the highest level that the player has unlocked there.
    std::map<int, std::vector<std::string>> playersByLevel;
    // Groups the players by level: scores of 3, 3 and 5 give two ids under 3 and one under 5.
    // Levels without players get no key, so the lookup below can miss.
    for (const auto& entry : ranking) playersByLevel[static_cast<int>(entry.score)].push_back(entry.userId);

    for (const LinkedNodeComponent* const node : getChain()) {
        // The chain also holds gates, for which the cast gives null; they are skipped, as are
        // levels without a picture component.
        const auto* const level = dynamic_cast<const LevelNodeComponent*>(node);
        auto* const pictures = node->getOwner()->getComponent<LevelNodeImageUIComponent>();
        if (!level || !pictures) continue;

        const auto players =
            playersByLevel.find(LevelProgressionManager::convertLevelNameToNumber(level->getLevelName()));
        // A level that nobody stands on is left as it is, its frame included.
        if (players != playersByLevel.end()) showFriends(*pictures, players->second);
    }
}

}  // namespace game
