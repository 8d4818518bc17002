// The states of the opening of a level: the tour of a board larger than the screen, then the hazards' introductions.

#include <string>
#include <vector>

#include "engine/components/touch/TouchComponent.h"
#include "engine/globals/Config.h"
#include "engine/globals/Globals.h"
#include "engine/globals/SceneFactory.h"
#include "engine/utilities/AStarSearch.h"
#include "game/levelState/gameboard/GameboardPanningData.h"
#include "game/levelState/gameboard/GameboardSearchNode.h"
#include "game/levelState/gameboard/GameboardStates.h"
#include "game/levelState/gameboard/GridSpaceComponent.h"
#include "game/levelState/tiles/TileComponent.h"
#include "stage/actions/Actions.h"

namespace game {
namespace {

constexpr char SKIP_PANNING_BUTTON_PATH[] = "objects/effects/skipPanningButton";

}  // namespace

void GameboardComponent::PanCameraState::onEnter() {
    engine::GroupsManagerComponent& groups = board().getGroupsManager();
    // Without the group there is no emptying to wait for, and the opening would stall; the tiles
    // then count as landed at once.
    if (groups.getGroup(LEVEL_START_ANIMATION_GROUP)) {
        groups.connectGroupChangedSignal<&PanCameraState::onStartingGroupChanged>(LEVEL_START_ANIMATION_GROUP, this);
    } else {
        onTilesHaveFallenIn();
    }
}

void GameboardComponent::PanCameraState::onStartingGroupChanged(const GroupEvent& event) {
    // Other events, and an emptying while the level isn't running, are passed over and leave the
    // connection in place.
    if (event.getType() != GroupEvent::Type::Emptied || !isLevelRunning()) return;
    // Disconnected first, so that a later emptying of the same group can't start a second pan.
    board().getGroupsManager().disconnectGroupChangedSignal<&PanCameraState::onStartingGroupChanged>(
        LEVEL_START_ANIMATION_GROUP, this);
    onTilesHaveFallenIn();
}

void GameboardComponent::PanCameraState::onTilesHaveFallenIn() {
    board().mInitialAnimationEndedSignal();
    // pan may change the state at once, so it waits until the onEnter or the signal handler that
    // led here has returned.
    board().runAtNextStep([this] { pan(); });
}

void GameboardComponent::PanCameraState::pan() {
    GameboardComponent& gameboard = board();
    mDestination = gameboard.findTourDestination();
    // Without a destination there is no tour. mSkipButton is then still null, which onExit allows
    // for.
    if (!mDestination) {
        leave();
        return;
    }
    const GridSpaceComponent* const start = gameboard.findMarkedGridSpace(PANNING_START_POSITION_GROUP);
    showSkipButton();

    ENGINE_ASSERT(engine::hasConfig(GAMEBOARD_PANNING_DATA_FILE),
                  std::string("GameboardPanningData not found at ") + GAMEBOARD_PANNING_DATA_FILE);
    const auto& pace = engine::config<GameboardPanningData>(GAMEBOARD_PANNING_DATA_FILE);
    std::vector<stage::Action*> steps;
    // Each visit is a call that starts a camera move, then a wait before the next. At the default
    // pace a move takes 0.26 seconds but the next starts after 0.13, so it is overtaken halfway.
    const auto visit = [&](int x, int y) {
        const float duration = pace.getGameboardPanningDuration();
        // Runs after pan has returned, so the lambda copies the position and the duration instead
        // of referring to locals.
        steps.push_back(stage::actions::call([this, x, y, duration] { board().centerCameraOn(x, y, duration); }));
        steps.push_back(stage::actions::delay(pace.getGameboardPanningDelay()));
    };

    engine::AStarSearch<GameboardSearchNode> search(
        GameboardSearchNode(start->getGridX(), start->getGridY(), &gameboard),
        GameboardSearchNode(mDestination->getGridX(), mDestination->getGridY(), &gameboard));
    for (const GameboardSearchNode& node : search.findShortestPath()) visit(node.getX(), node.getY());
    // The destination gets a visit of its own, so the camera ends there even if the path is empty.
    visit(mDestination->getGridX(), mDestination->getGridY());
    steps.push_back(stage::actions::call([this] { leave(); }));
    gameboard.getOwner()->runAction(stage::actions::sequence(steps));
}

void GameboardComponent::PanCameraState::showSkipButton() {
    mSkipButton = engine::globals().getSceneFactory().createSceneObject(SKIP_PANNING_BUTTON_PATH);
    board().getSceneRoot()->addChild(mSkipButton, ABOVE_THE_BOARD_Z_ORDER);
    skipTouch().getTappedSignal().connect<&PanCameraState::onSkipTapped>(this);
}

engine::TouchComponent& GameboardComponent::PanCameraState::skipTouch() const {
    return mSkipButton->requireComponent<engine::TouchComponent>("Missing the TouchComponent!");
}

void GameboardComponent::PanCameraState::onSkipTapped() {
    // The tour is an action on this object, so this drops the remaining visits and the closing
    // call to leave; the callback below makes up for both.
    board().getOwner()->stopAllActions();
    // Done now and not in the callback, so that a second tap before the next step can't queue a
    // second departure.
    skipTouch().getTappedSignal().disconnect<&PanCameraState::onSkipTapped>(this);
    board().runAtNextStep([this] {
        board().centerCameraOn(mDestination->getGridX(), mDestination->getGridY(), 0.0f);
        leave();
    });
}

void GameboardComponent::PanCameraState::leave() { board().setState<HazardAnimationState>(); }

void GameboardComponent::PanCameraState::onExit() {
    if (mSkipButton) {
        skipTouch().getTappedSignal().disconnect<&PanCameraState::onSkipTapped>(this);
        // The member is cleared before the button goes, so it never points to a removed object.
        std::exchange(mSkipButton, nullptr)->removeFromParent();
    }
    // Sent whether the tour ran to its end, was skipped or had no destination.
    board().mCameraPanEndedSignal();
}

void GameboardComponent::HazardAnimationState::onEnter() {
    board().getGroupsManager().connectGroupChangedSignal<&HazardAnimationState::leaveIfDone>(HAZARD_ANIMATION_GROUP,
                                                                                             this);
    // The signal only reports changes, so the group is also checked once now; with no hazard
    // animating, the state ends immediately.
    leaveIfDone();
}

void GameboardComponent::HazardAnimationState::leaveIfDone() {
    engine::GroupsManagerComponent& groups = board().getGroupsManager();
    if (groups.getGroup(HAZARD_ANIMATION_GROUP) || !isLevelRunning()) return;
    groups.disconnectGroupChangedSignal<&HazardAnimationState::leaveIfDone>(HAZARD_ANIMATION_GROUP, this);
    // PanCameraState names its successor itself, whereas here the queue decides what follows, such
    // as a tilt queued during setup.
    board().dequeueState();
}

void GameboardComponent::HazardAnimationState::onExit() {
    board().markGameboardDirty();
    board().mHazardAnimationEndedSignal();
}

}  // namespace game
