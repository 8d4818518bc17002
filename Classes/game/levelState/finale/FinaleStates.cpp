/*
 * Runs the finale as a chain of states, each of which asks for the next one through goTo(). The
 * two states that clear tiles share one cycle: set tiles off, wait for a group to empty, let the
 * board drop new tiles, and go on once the board is blocked again. Bonus tiles repeat this cycle
 * while a ready one is left, and fireworks go through it once. Input stays locked from the
 * announcement until the last state, which stores the win and opens the dialog.
 */
#include "game/levelState/finale/FinaleStates.h"

#include <algorithm>

#include "engine/components/rendering/SpineAnimationComponent.h"
#include "engine/components/utility/GroupsComponent.h"
#include "engine/globals/Globals.h"
#include "engine/globals/SceneFactory.h"
#include "engine/globals/StateManager.h"
#include "engine/scenesCore/SceneState.h"
#include "game/UI/levelState/LevelWonDialogComponent.h"
#include "game/levelState/LevelNames.h"
#include "game/levelState/LevelStatusManagerComponent.h"
#include "game/levelState/bonusTiles/BonusTileComponent.h"
#include "game/levelState/finale/FinaleConfettiComponent.h"
#include "game/levelState/finale/FireworksLauncherComponent.h"
#include "game/levelState/gameboard/GameboardStates.h"
#include "game/levelState/gameboard/GridSpaceComponent.h"
#include "game/levelState/tiles/ClearOnTriggerComponent.h"
#include "game/levelState/tiles/TileComponent.h"

namespace game {
namespace {

using engine::globals;
using engine::GroupsManagerComponent;
using engine::SceneObject;

constexpr char FIREWORKS_LAUNCHER_PATH[] = "objects/levels/finale/fireworksLauncher";

}  // namespace

GameboardComponent& FinaleState::board() const {
    return finale().requireRootComponent<GameboardComponent>(
        "GameboardComponent must exist on the root of a scene with a finale component");
}

LevelStatusManagerComponent& FinaleState::levelStatus() const {
    return finale().requireRootComponent<LevelStatusManagerComponent>(
        "LevelStatusManagerComponent must exist on the root of a scene with a finale component");
}

GroupsManagerComponent& FinaleState::groups() const {
    return finale().requireRootComponent<GroupsManagerComponent>(
        "GroupsManagerComponent must exist on the root of a scene with a finale component");
}

SceneObject* FinaleState::addObject(const std::string& path) const {
    SceneObject* const object = globals().getSceneFactory().createSceneObject(path);
    finale().getOwner()->addChild(object);
    return object;
}

// Waves

void FinaleWaveState::refillWhenEmpty(const std::string& group) {
    // The name is set before the check below, which takes an empty name to mean that nothing is
    // awaited.
    mAwaitedGroup = group;
    groups().connectGroupChangedSignal<&FinaleWaveState::onGroupChanged>(group, this);
    refillIfEmpty();
}

// A tile that starts to clear changes layer, and is out of its groups for that moment. Only the next step can tell.
void FinaleWaveState::onGroupChanged(const GroupsManagerComponent::GroupChangedEvent& event) {
    if (event.getType() != GroupsManagerComponent::GroupChangedEvent::Type::Emptied) return;
    // An owner that is no longer running gets no further step queued.
    if (finale().getOwner()->isRunning()) finale().runAtNextStep([this] { refillIfEmpty(); });
}

void FinaleWaveState::refillIfEmpty() {
    // Several checks may be queued for one wave. The first that finds the group gone clears the
    // name, and the later ones stop here, so the board is refilled once.
    if (mAwaitedGroup.empty() || groups().getGroup(mAwaitedGroup)) return;
    groups().disconnectGroupChangedSignal<&FinaleWaveState::onGroupChanged>(std::exchange(mAwaitedGroup, {}), this);

    GameboardComponent& gameboard = board();
    // Connected before the queue is started, so that no change of state is missed, even one made
    // during dequeueState().
    gameboard.getStateChangedSignal().connect<&FinaleWaveState::onBoardStateChanged>(this);
    gameboard.queueState<GameboardComponent::DropTilesState>(true);
    gameboard.queueState<GameboardComponent::BlockedState>();
    gameboard.dequeueState();
}

void FinaleWaveState::onBoardStateChanged() {
    // The change to the dropping state is reported too and is passed over. Only the blocked state,
    // queued after it, shows that the refill is done.
    if (!board().isInState<GameboardComponent::BlockedState>()) return;
    // Without this, later changes of the board would call onBoardRefilled() again, and a next wave
    // would connect on top of this one.
    board().getStateChangedSignal().disconnect<&FinaleWaveState::onBoardStateChanged>(this);
    onBoardRefilled();
}

// The announcement

FinaleComponent::AnnounceFinaleState::AnnounceFinaleState() {
    // The message comes from the announcement object, and reaches this state only while onEnter()
    // has it forwarded.
    registerMessage<&AnnounceFinaleState::onAnimationEnd>(engine::SpineAnimationComponent::ANIMATION_END);
}

void FinaleComponent::AnnounceFinaleState::onEnter() {
    // The lock belongs to the component because it must outlast this state. FinishLevelState
    // releases it.
    finale().mInputLock.emplace();
    ENGINE_ASSERT(!mFinaleAnnouncement, "mFinaleAnnouncement already exists for some strange reason");
    mFinaleAnnouncement = addObject(finale().mFinaleAnnouncementName);
    mFinaleAnnouncement->startForwardingMessagesTo(this);
}

void FinaleComponent::AnnounceFinaleState::onAnimationEnd(engine::SpineAnimationComponent*, int,
                                                          const stage::SkeletonEvent*, int) {
    goTo<ExplodeBonusTilesState>();
}

void FinaleComponent::AnnounceFinaleState::onExit() {
    mFinaleAnnouncement->stopForwardingMessagesTo(this);
    // Leaves the reference null, as the assertion in onEnter() requires if the state is entered
    // again.
    std::exchange(mFinaleAnnouncement, nullptr)->removeFromParent();
}

// Bonus tiles

void FinaleComponent::ExplodeBonusTilesState::onEnter() {
    // Set before the first tile is triggered, so that it is in place for the whole wave.
    // ExplodeFireworksState sets it back to 0.
    levelStatus().setWordLengthScorePerTileForPreviousTurn(POINTS_PER_TILE);
    // A copy, because triggering a tile can change the group while the loop runs.
    const GroupsManagerComponent::Group bonusTiles = groups().copyGroup(levelGroups::of<BonusTileComponent>());
    if (bonusTiles.empty()) {
        goToNextState();
        return;
    }
    for (const SceneObject* const bonusTile : bonusTiles) {
        // One that an earlier tile has set off is no longer ready.
        if (!isReadyToExplode(bonusTile)) continue;
        auto* const tile = bonusTile->getComponent<TileComponent>();
        tile->setIsNotBeingTriggered();
        tile->trigger();
    }
    // If no tile was ready and nothing else is clearing, the refill starts at once. The drop may
    // still bring a bonus tile into view, which goToNextState() then finds.
    refillWhenEmpty(TileComponent::TILE_CLEAR_GROUP);
}

// A tile counts when it lies on a visible grid space and one trigger is enough to clear it. With 2
// triggers remaining it is passed over, with 1 it is taken, and without a ClearOnTriggerComponent
// it is taken too.
bool FinaleComponent::ExplodeBonusTilesState::isReadyToExplode(const SceneObject* bonusTile) const {
    const GridSpaceComponent* const gridSpace = TileComponent::gridSpaceOf(bonusTile);
    if (!gridSpace || !board().isGridSpaceVisible(gridSpace->getGridX(), gridSpace->getGridY())) return false;
    const auto* const hits = bonusTile->getComponent<ClearOnTriggerComponent>();
    return !hits || hits->getNumTriggersRemainingToClear() == 1;
}

// Ready bonus tiles come before spare moves, as a refill may have brought new ones. Those that are
// not ready do not hold up the finale: with 3 moves left it goes on to the fireworks, with 0 to
// the end.
void FinaleComponent::ExplodeBonusTilesState::goToNextState() {
    const auto isReady = [this](const SceneObject* bonusTile) { return isReadyToExplode(bonusTile); };
    if (std::ranges::any_of(groups().copyGroup(levelGroups::of<BonusTileComponent>()), isReady)) {
        goTo<ExplodeBonusTilesState>();
    } else if (levelStatus().getNumberOfMovesRemaining() > 0) {
        goTo<LaunchFireworksState>();
    } else {
        goTo<FinishLevelState>();
    }
}

// Fireworks

void FinaleComponent::LaunchFireworksState::onEnter() {
    ENGINE_ASSERT(!mFireworksLauncher, "mFireworksLauncher already exists for some strange reason");
    const unsigned spareMoves = levelStatus().getNumberOfMovesRemaining();
    mFireworksLauncher = addObject(FIREWORKS_LAUNCHER_PATH);

    auto& launcher = mFireworksLauncher->requireComponent<FireworksLauncherComponent>(
        "fireworksLauncher must have a FireworksLauncherComponent");
    // Connected before the launch, because a launcher with nothing to launch signals from inside
    // launchFireworks().
    launcher.getAllFireworksFinishedLaunchingSignal().connect<&LaunchFireworksState::onAllFireworksLanded>(this);
    launcher.launchFireworks(spareMoves);
}

void FinaleComponent::LaunchFireworksState::onExit() { std::exchange(mFireworksLauncher, nullptr)->removeFromParent(); }

void FinaleComponent::ExplodeFireworksState::onEnter() {
    levelStatus().setWordLengthScorePerTileForPreviousTurn(0);
    // Waits on the confetti group, while popFirework() picks from the firework group. If no
    // confetti is there, the refill starts at once and the pop queued below finds nothing to do.
    refillWhenEmpty(FinaleConfettiComponent::CONFETTI_GROUP);
    queuePop();
}

void FinaleComponent::ExplodeFireworksState::queuePop() {
    finale().runAfterDelay(finale().mExplodeFireworksIntervalSeconds, [this] { popFirework(); });
}

void FinaleComponent::ExplodeFireworksState::popFirework() {
    const GroupsManagerComponent::Group* const fireworks = groups().getGroup(FIREWORK_GROUP);
    // Ends the chain of timed pops. It also makes sure that the group has a last member for the
    // search below.
    if (!fireworks) return;

    // The last one is taken even if it is clearing already.
    const SceneObject* const next =
        *std::find_if(fireworks->begin(), fireworks->end() - 1, [](const SceneObject* tile) {
            return !engine::GroupsComponent::isMember(*tile, TileComponent::TILE_CLEAR_GROUP);
        });
    next->requireComponent<FinaleConfettiComponent>("A firework tile needs a FinaleConfettiComponent").playConfetti();
    queuePop();
}

void FinaleComponent::ExplodeFireworksState::onBoardRefilled() {
    // The pause counts from the moment the board is blocked again, not from the last pop.
    finale().runAfterDelay(finale().mPostExplodeFireworksDelaySeconds, [this] { goTo<FinishLevelState>(); });
}

// The end

void FinaleComponent::FinishLevelState::onEnter() {
    // Released first, so that the player can use the dialog.
    finale().mInputLock.reset();
    auto& status = finale().requireRootComponent<LevelStatusManagerComponent>("No LevelStatusManagerComponent found!");
    status.recordLevelWonUserStats();
    status.updateLevelProgression();

    const auto dialog = globals().getSceneFactory().createSceneState(levelPaths::LEVEL_WON_DIALOG);
    ENGINE_ASSERT(dialog, "Unable to create Level Won Dialog state!");
    // The dialog gets its status manager before it is pushed, so it has one by the time it is
    // shown.
    dialog->getRoot()
        ->requireComponent<LevelWonDialogComponent>("No LevelWonDialogComponent found!")
        .setLevelStatusManager(&status);
    globals().getStateManager().pushState(dialog);
    board().setHeldForTheEnd(true);
}

}  // namespace game
