/*
 * Carries the board through a turn as states that share the board's fields, its signals and its
 * state queue. A state works in onEnter and gives up its place through dequeueState or setState:
 * at once if there is nothing to wait for, otherwise after a delay, an animation's end or a change
 * in a scene group. Idle is the state in which tiles take touches, and its count of available
 * words decides between play, a shuffle and a lost level. Steps that change letters or the visible
 * window mark the board dirty, and Idle announces that on its next entry.
 */
#include "game/levelState/gameboard/GameboardStates.h"

#include <algorithm>

#include "engine/components/layout/LayerManagerComponent.h"
#include "engine/components/rendering/SpineAnimationComponent.h"
#include "engine/components/touch/Touchable.h"
#include "engine/globals/Globals.h"
#include "engine/globals/SceneFactory.h"
#include "engine/globals/StateManager.h"
#include "engine/scenesCore/SceneState.h"
#include "engine/utilities/StringUtilities.h"
#include "game/globals/GameGlobals.h"
#include "game/globals/LevelProgressionManager.h"
#include "game/levelState/LevelNames.h"
#include "game/levelState/LevelStatusManagerComponent.h"
#include "game/levelState/bonusTiles/BonusTileComponent.h"
#include "game/levelState/bonusTiles/BonusTileFormationComponent.h"
#include "game/levelState/gameboard/GameboardInformationComponent.h"
#include "game/levelState/gameboard/GridSpaceComponent.h"
#include "game/levelState/gameboard/TileSelectionComponent.h"
#include "game/levelState/gameboard/WordFormationComponent.h"
#include "game/levelState/managers/LetterBag.h"
#include "game/levelState/managers/LetterBagManagerComponent.h"
#include "game/levelState/tiles/LetterTileComponent.h"
#include "game/levelState/tiles/TileComponent.h"
#include "game/levelState/tiles/TileMovementComponent.h"
#include "game/levelState/tiles/TintTileComponent.h"
#include "stage/input/Touch.h"

namespace game {
namespace {

using engine::SceneObject;

constexpr char TILE_SWAP_ANNOUNCEMENT_PATH[] = "objects/levels/tileSwap/tileSwapAnnouncement";
// A prefix: BeginFinaleState appends the capitalized short name of the current city, so "paris"
// would load "finaleControllerParis".
constexpr char FINALE_CONTROLLER_PATH[] = "objects/levels/finale/finaleController";

constexpr float BONUS_TILE_APPEARANCE_SECONDS = 0.2f;
constexpr float CAMERA_FOLLOW_SECONDS = 0.26f;

// DropTilesState stays active while either of these groups exists in the scene.
constexpr const char* GROUPS_THAT_HOLD_UP_A_DROP[] = {TileMovementComponent::MOVING_GROUP_NAME,
                                                      levelGroups::TILE_UPDATING};

SceneObject* createObject(const std::string& path) {
    return engine::globals().getSceneFactory().createSceneObject(path);
}

/// Such a tile is triggered by the bonus tile whose pattern covers it, with that pattern's effects.
bool awaitsExplosion(const SceneObject& tile) {
    // A marked tile that is itself a bonus tile does not count as waiting, so
    // TriggerSelectedTilesState still triggers it directly.
    const auto* const tint = tile.getComponent<TintTileComponent>();
    return tint && tint->isMarkedForExplosion() && !tile.getComponent<BonusTileComponent>();
}

void setWordFormationEnabled(const GameboardComponent& board, bool enabled) {
    board.requireRootComponent<WordFormationComponent>("No WordFormationComponent found!").setEnabled(enabled);
}

}  // namespace

// Idle

void GameboardComponent::IdleState::onEnter() {
    GameboardComponent& gameboard = board();
    // Connected before mGameboardChangedSignal goes out below, so that a word search which
    // finishes during that signal is heard too.
    gameboard.mGameboardInformationComponent->getAllWordsComputedSignal().connect<&IdleState::onAllWordsComputed>(this);
    if (!gameboard.mIsClosedToTouches) gameboard.noteTouchesOfTheBusySpell();
    setTilesTouchable(true);
    // mIsShufflePending stays true until a search finds a word, so the return from a shuffle
    // always asks for a new search, dirty or not.
    if (gameboard.mIsDirty || gameboard.mIsShufflePending) {
        gameboard.mGameboardChangedSignal();
        gameboard.mIsDirty = false;
    }
    gameboard.mEnterIdleStateSignal();
}

void GameboardComponent::IdleState::onExit() {
    // Stores the latest touch number as rest ends. onEnter calls noteTouchesOfTheBusySpell under
    // the same condition, so a board closed to touches skips both steps.
    if (!board().mIsClosedToTouches) board().mLastTouchAtRest = stage::Touch::getLastNumber();
    board().mGameboardInformationComponent->getAllWordsComputedSignal().disconnect<&IdleState::onAllWordsComputed>(
        this);
    setTilesTouchable(false);
    board().mExitIdleStateSignal();
}

void GameboardComponent::IdleState::setTilesTouchable(bool touchable) {
    // The tiles are fetched anew on each call, so those that arrived during the turn become
    // touchable when Idle is entered again.
    for (SceneObject* const tile : board().getInteractableTileObjects()) engine::setTouchable(tile, touchable);
}

void GameboardComponent::IdleState::onAllWordsComputed() {
    GameboardComponent& gameboard = board();
    // Once the level is lost, later searches must neither shuffle again nor show the dialog a
    // second time.
    if (gameboard.mHasFailedForLackOfWords) return;

    // ShuffleBoardState raises the count, and only a successful search resets it. With a limit of
    // 3, empty searches at counts 0, 1 and 2 each queue a shuffle, and one at count 3 loses the
    // level.
    if (gameboard.mGameboardInformationComponent->getAvailableWordList().getTotalNumberOfWords() > 0) {
        gameboard.mShuffleCount = 0;
        gameboard.mIsShufflePending = false;
    } else if (gameboard.mShuffleCount < MAX_SHUFFLES_IN_A_ROW) {
        gameboard.mIsShufflePending = true;
        gameboard.queueState<ShuffleBoardState>();
    } else {
        failLevel();
    }
}

void GameboardComponent::IdleState::failLevel() {
    // Set before the failure is reported, so that a search result arriving in response is already
    // ignored by onAllWordsComputed.
    board().mHasFailedForLackOfWords = true;
    board().mLevelStatusComponent->onLevelFail("no_more_words");
    LOG(Trace) << "GAME OVER: no more playable words.";
    LevelStatusManagerComponent::showLevelLostDialog(LEVEL_NO_MORE_WORDS_SUBTITLE);
}

// Shuffling

GameboardComponent::ShuffleBoardState::ShuffleBoardState() {
    // The message comes from the announcement object, which announce() makes forward its messages
    // to this state.
    registerMessage<&ShuffleBoardState::onAnimationEnd>(engine::SpineAnimationComponent::ANIMATION_END);
}

void GameboardComponent::ShuffleBoardState::onEnter() {
    // The first shuffle of a run waits for the announcement's animation to end; the second and
    // third go straight to the letters.
    if (++board().mShuffleCount == 1) {
        announce();
    } else {
        shuffle();
    }
}

void GameboardComponent::ShuffleBoardState::announce() {
    ENGINE_ASSERT(!mTileSwapAnnouncement, "mTileSwapAnnouncement already exists for some strange reason");
    mTileSwapAnnouncement = createObject(TILE_SWAP_ANNOUNCEMENT_PATH);
    mTileSwapAnnouncement->startForwardingMessagesTo(this);
    board().mLayerManagerComponent->getLayer(FOREGROUND_LAYER)->addChild(mTileSwapAnnouncement);
}

void GameboardComponent::ShuffleBoardState::onAnimationEnd(engine::SpineAnimationComponent*, int,
                                                           const stage::SkeletonEvent*, int) {
    // Put off to the next step because shuffle() dequeues this state, and onExit then removes the
    // object whose message is still being handled here.
    if (board().mShuffleCount == 1) board().runAtNextStep([this] { shuffle(); });
}

void GameboardComponent::ShuffleBoardState::shuffle() {
    GameboardComponent& gameboard = board();
    // Marked even if no bag is found below, so that Idle has the words searched again and the run
    // of shuffles can come to an end.
    gameboard.markGameboardDirty();
    LOG(Trace) << "Number of shuffles is: " << gameboard.mShuffleCount;

    LetterBagManagerComponent& bags = *gameboard.mLetterBagManager;
    // The bag for dropped tiles is preferred; the default bag stands in when the level has none.
    const char* const bagName = bags.hasBag(DROP_LETTER_BAG_NAME) ? DROP_LETTER_BAG_NAME : DEFAULT_LETTER_BAG_NAME;
    if (const auto bag = bags.getLetterBag(bagName)) {
        const TileObjects tiles = gameboard.getInteractableTileObjects();
        std::vector<char> letters;
        // Tiles without a letter are neither registered nor listed, yet they count in the size
        // passed on: 20 tiles with 2 blanks give a size of 20 and 18 letters.
        for (const SceneObject* const tile : tiles) {
            auto* const letterTile = tile->getComponent<LetterTileComponent>();
            if (!letterTile || !letterTile->hasLetter()) continue;
            letters.push_back(letterTile->getLetter());
            bags.registerLetterTileToAssign(letterTile);
        }
        // The bag is reordered before assignLetterTiles deals from it to the tiles registered
        // above.
        bag->shuffleCategoriesByWeight(static_cast<std::uint16_t>(tiles.size()), letters);
        bags.assignLetterTiles(bagName);
    }
    // Outside the block above, so that a missing bag does not leave the board stuck in this state.
    gameboard.dequeueState();
}

void GameboardComponent::ShuffleBoardState::onExit() {
    // Unannounced shuffles have nothing to take down.
    if (!mTileSwapAnnouncement) return;
    mTileSwapAnnouncement->stopForwardingMessagesTo(this);
    // Empties the member as well, since announce() asserts that it is empty when the next run
    // begins.
    std::exchange(mTileSwapAnnouncement, nullptr)->removeFromParent();
}

// Tilting

void GameboardComponent::DeselectTilesState::onEnter() {
    if (auto* const selection = board().getOwner()->getComponent<TileSelectionComponent>())
        selection->deselectAllTiles();
    board().dequeueState();
}

void GameboardComponent::TiltState::onEnter() {
    GameboardComponent& gameboard = board();
    const engine::DeviceOrientation orientation = getParameter();
    LOG(Trace) << "TiltState::onEnter orientation=" << static_cast<int>(orientation);
    // An unchanged orientation or a disabled tilt ends here, without a gravity signal or a drop.
    if (orientation == gameboard.mDeviceOrientation || !gameboard.isTiltEnabled()) {
        gameboard.dequeueState();
        return;
    }
    // Gravity must change before the signal: GridSpaceComponent's handler ignores the argument and
    // reads the direction back from the board.
    gameboard.setGravityDirection(orientation);
    gameboard.mGravityChangedSignal(gameboard.mGravity);
    // Replaces this state with the drop; true lets new tiles fill the gaps.
    gameboard.setState<DropTilesState>(true);
}

// A turn

void GameboardComponent::TriggerSelectedTilesState::onEnter() {
    GameboardComponent& gameboard = board();
    gameboard.mPreTilesTriggeredSignal();

    if (const auto* const selection = gameboard.getRootComponent<TileSelectionComponent>()) {
        const auto selectedTiles = selection->getSelectedTiles();  // A copy: triggering may change the selection.
        for (SceneObject* const tile : selectedTiles) {
            // A tile that waits for a bonus tile's explosion is passed over here, but like the
            // others it gets the message that cancels its warning.
            if (!awaitsExplosion(*tile)) tile->getComponent<TileComponent>()->trigger();
            tile->sendMessage(levelMessages::BONUS_EXPLOSION_WARNING_CANCEL);
        }
        gameboard.getOwner()->sendMessage(levelMessages::TRIGGER_COMPLETE);
        // Queued while this state is still active, so it takes over when this one is dequeued,
        // after the cleared tiles have gone.
        gameboard.queueState<CreateBonusTilesState>();
    }

    engine::GroupsManagerComponent& groups = gameboard.getGroupsManager();
    // Checked after triggering, which is what can fill the group. If nothing is being cleared, no
    // Emptied event would come and the state would wait forever, so it leaves at once.
    if (groups.getGroup(TileComponent::TILE_CLEAR_GROUP)) {
        groups.connectGroupChangedSignal<&TriggerSelectedTilesState::onClearGroupChanged>(
            TileComponent::TILE_CLEAR_GROUP, this);
    } else {
        gameboard.dequeueState();
    }
}

void GameboardComponent::TriggerSelectedTilesState::onClearGroupChanged(const GroupEvent& event) {
    // Tiles joining the group, or leaving it while others remain, do not end the wait.
    if (event.getType() != GroupEvent::Type::Emptied || !isLevelRunning()) return;
    // Disconnected before the state ends; otherwise a clear in a later turn would dequeue whatever
    // state is active then.
    board().getGroupsManager().disconnectGroupChangedSignal<&TriggerSelectedTilesState::onClearGroupChanged>(
        TileComponent::TILE_CLEAR_GROUP, this);
    board().dequeueState();
}

void GameboardComponent::TriggerSelectedTilesState::onExit() { board().mPostTilesTriggeredSignal(); }

void GameboardComponent::CreateBonusTilesState::onEnter() {
    GameboardComponent& gameboard = board();
    auto* const bonuses = gameboard.getRootComponent<BonusTileFormationComponent>();
    const auto* const words = gameboard.getRootComponent<WordFormationComponent>();
    // The bonus depends on the length of the last submitted word. If a component is absent or the
    // word earns nothing, the turn moves on without the pause below.
    if (!bonuses || !words || !bonuses->tryCreateBonusTile(words->getLastSubmittedWord().size(), false)) {
        gameboard.dequeueState();
        return;
    }
    gameboard.mLevelStatusComponent->incrementNumBonusTilesCreated(1);
    gameboard.runAfterDelay(BONUS_TILE_APPEARANCE_SECONDS, [this] { board().dequeueState(); });
}

void GameboardComponent::DropTilesState::onEnter() {
    // Clears delays left by an earlier drop before dropTilesDown starts the new one.
    for (GridSpaceComponent* const gridSpace : board().getVisibleGridSpaces()) gridSpace->setCascadeDelay(0.0f);
    board().dropTilesDown(getParameter());

    for (const char* const group : GROUPS_THAT_HOLD_UP_A_DROP) {
        board().getGroupsManager().connectGroupChangedSignal<&DropTilesState::leaveIfAtRest>(group, this);
    }
    // The drop may have moved nothing, in which case neither group would ever change and call
    // this.
    leaveIfAtRest();
}

void GameboardComponent::DropTilesState::leaveIfAtRest() {
    engine::GroupsManagerComponent& groups = board().getGroupsManager();
    const auto hasMembers = [&](const char* group) { return groups.getGroup(group) != nullptr; };
    // Both groups must be gone: if the last moving tile lands while another is still updating, the
    // state stays until that group changes too.
    if (std::ranges::any_of(GROUPS_THAT_HOLD_UP_A_DROP, hasMembers) || !isLevelRunning()) return;

    // Without this, tiles that move after the drop would call this function again and end a state
    // that is not a drop.
    for (const char* const group : GROUPS_THAT_HOLD_UP_A_DROP) {
        groups.disconnectGroupChangedSignal<&DropTilesState::leaveIfAtRest>(group, this);
    }
    // The camera step is entered only when its group has a member, which MoveCameraState asserts.
    if (hasMembers(MoveCameraState::MOVE_CAMERA_GROUP)) {
        board().setState<MoveCameraState>();
    } else {
        board().dequeueState();
    }
}

void GameboardComponent::DropTilesState::onExit() { board().mPostTileDropSignal(); }

void GameboardComponent::MoveCameraState::onEnter() {
    GameboardComponent& gameboard = board();
    const auto* const group = gameboard.getGroupsManager().getGroup(MOVE_CAMERA_GROUP);
    ENGINE_ASSERT(group != nullptr, "There must be a move camera group in the scene");
    ENGINE_ASSERT(group->size() == 1, "There must be one and only one token tile in the scene");

    const GridSpaceComponent* const gridSpace = TileComponent::gridSpaceOf(group->front());
    // The cell is remembered between turns. If the token still stands on it, the camera move and
    // its wait are skipped; the first time there is none to match.
    if (std::exchange(mLastGridSpace, gridSpace) == gridSpace) {
        gameboard.dequeueState();
        return;
    }
    const Coordinate origin = gameboard.mCameraOrigin;
    // The window may stay where it is although the token has changed cells, hence the comparison
    // with the origin saved above.
    gameboard.centerCameraOn(gridSpace->getGridX(), gridSpace->getGridY(), CAMERA_FOLLOW_SECONDS);
    // Another window holds other words, even if no tile has moved.
    if (gameboard.mCameraOrigin != origin) gameboard.markGameboardDirty();
    gameboard.runAfterDelay(CAMERA_FOLLOW_SECONDS, [this] { board().dequeueState(); });
}

// Power-ups and the end

void GameboardComponent::BeginPowerupSelectionState::onEnter() {
    // The state dequeues itself at once, so the switch outlasts it and holds until
    // FinishPowerupSelectionState turns word formation on again.
    setWordFormationEnabled(board(), false);
    board().mPowerupSelectionStateSignal();
    board().dequeueState();
}

void GameboardComponent::FinishPowerupSelectionState::onEnter() {
    setWordFormationEnabled(board(), true);
    board().dequeueState();
}

// Does not dequeue itself, so Idle does not follow on its own and the tiles stay untouchable under
// the finale.
void GameboardComponent::BeginFinaleState::onEnter() {
    const std::string city = gameGlobals().getLevelProgressionManager().getCurrentCityShortName();
    SceneObject* const finale = createObject(FINALE_CONTROLLER_PATH + engine::StringUtilities::capitalize(city));
    board().getSceneRoot()->addChild(finale, ABOVE_THE_BOARD_Z_ORDER);
}

}  // namespace game
