/*
 * Lets the active goal of a golf level swallow the token. Activation subscribes the goal to the
 * token's moved signal, and each time the token comes to rest the goal measures the distance. When
 * it is close enough, queueAbsorbTokenTile starts the move and deactivates the goal at once, and
 * absorbTokenTile finishes after the delay by settling who owns the cell and queueing the drop of
 * tiles. mIsActive guards the whole path, so one activation leads to one absorption at most.
 */
#include "game/levelState/golfTiles/GoalTileComponent.h"

#include <cstdlib>

#include "engine/components/utility/GroupsComponent.h"
#include "game/levelState/LevelNames.h"
#include "game/levelState/gameboard/GameboardStates.h"
#include "game/levelState/gameboard/GridSpaceComponent.h"
#include "game/levelState/golfTiles/TokenTileComponent.h"
#include "game/levelState/tiles/TileComponent.h"
#include "game/levelState/tiles/TileMovementComponent.h"
#include "game/levelState/tiles/TileMovementData.h"
#include "stage/actions/Actions.h"

namespace game {

namespace {

constexpr float SWELL_SCALE = 1.6f;
constexpr float SWELL_SECONDS = 0.2f;

}  // namespace

REGISTER_SERIALIZED_TYPE(GoalTileComponent);

void GoalTileComponent::onRegisterSerializedMembers() {
    BaseTriggerComponent::onRegisterSerializedMembers();
    registerMember<&GoalTileComponent::mHudPositionPercent>("HudPositionPercent");
    registerMember<&GoalTileComponent::mGoalActivatedTriggers>("GoalActivatedTriggers");
    registerMember<&GoalTileComponent::mGoalReachedTriggers>("GoalReachedTriggers");
}

void GoalTileComponent::onInitialize() {
    BaseTriggerComponent::onInitialize();
    // The groups are optional here: a goal without a GroupsComponent still works, but cannot be
    // found through them.
    if (auto* const groups = getOwner()->getComponent<engine::GroupsComponent>()) {
        groups->joinGroup(levelGroups::of<GoalTileComponent>());
        groups->joinGroup(GameboardComponent::PanCameraState::PANNING_START_POSITION_GROUP);
    }
}

// A tile also leaves the scene and enters it again when it changes layer.
void GoalTileComponent::onAddedToScene() {
    // Leaving the scene ended the subscription, so a goal that is still active has to renew it
    // here.
    if (mIsActive) watchToken();
}

// There is no check for a repeated value, so activating twice plays the triggers and fires the
// signal twice. Activation itself does not measure the distance; that waits for the token's next
// move or for a direct call to hasTokenReachedGoal.
void GoalTileComponent::setActive(bool isActive) {
    mIsActive = isActive;
    if (isActive) {
        trigger(mGoalActivatedTriggers);
        mGoalTileActivatedSignal(getOwner());
        watchToken();
    } else {
        stopWatchingToken();
    }
}

engine::SceneObject* GoalTileComponent::getToken() const {
    const auto& groups =
        requireRootComponent<engine::GroupsManagerComponent>("GroupsManagerComponent doesn't exist in this scene");
    const auto* const tokens = groups.getGroup(levelGroups::of<TokenTileComponent>());
    return tokens ? tokens->front() : nullptr;
}

void GoalTileComponent::watchToken() {
    const engine::SceneObject* const token = getToken();
    if (!token) return;
    mWatchedToken = token->getComponent<TokenTileComponent>();
    mWatchedToken->getTokenMovedSignal().connectOnce<&GoalTileComponent::onTokenMoved>(this);
}

void GoalTileComponent::stopWatchingToken() {
    // The pointer is weak, so a token that is already gone needs no disconnecting.
    if (mWatchedToken) mWatchedToken->getTokenMovedSignal().disconnect<&GoalTileComponent::onTokenMoved>(this);
    mWatchedToken = nullptr;
}

void GoalTileComponent::onTokenMoved() {
    // The token is already beside the goal, so there are no fall steps to wait for.
    if (hasTokenReachedGoal()) queueAbsorbTokenTile(getToken(), 0);
}

bool GoalTileComponent::hasTokenReachedGoal() {
    const GridSpaceComponent* const token = TileComponent::gridSpaceOf(getToken());
    const GridSpaceComponent* const goal = TileComponent::gridSpaceOf(getOwner());
    if (!token || !goal) return false;

    // Steps are counted along the grid, so diagonals do not qualify: for a goal at (4, 4), a token
    // at (3, 4) gives 1 and has arrived, while one at (3, 3) gives 2 and has not.
    const int distance =
        std::abs(token->getGridX() - goal->getGridX()) + std::abs(token->getGridY() - goal->getGridY());
    if (distance > 1) return false;
    trigger(mGoalReachedTriggers);
    return true;
}

bool GoalTileComponent::queueAbsorbTokenTile(engine::SceneObject* token, int steps) {
    TileMovementComponent* const movement = TileMovementComponent::ofMovable(token);
    // All refusals come before the first change, so after false the token still has its cell and
    // nothing is queued.
    if (!mIsActive || !movement || !token->getComponent<TokenTileComponent>()) return false;

    // The token gives up its old cell before the move starts, which leaves that cell empty for the
    // tiles that drop later.
    TileComponent::gridSpaceOf(token)->setTileObject(nullptr);
    movement->queueAnimationToGridSpace(nullptr, TileComponent::gridSpaceOf(getOwner()), steps, 0);
    movement->processAnimationQueue();

    const float seconds =
        TileMovementComponent::getTileMovementData().getFallStepDuration() * static_cast<float>(steps);
    // The captured Ref holds on to the token during the wait, as its old cell no longer refers to
    // it.
    runAfterDelay(seconds, [this, held = stage::Ref(token)] { absorbTokenTile(held); });
    // Deactivating now rather than after the delay makes a second request during the wait fail.
    setActive(false);
    return true;
}

void GoalTileComponent::absorbTokenTile(engine::SceneObject* token) {
    using namespace stage::actions;

    // The golf mode answers by deciding whether this goal stays.
    getSceneRoot()->sendMessage(levelMessages::ABSORB);

    // mShouldBeRemoved must be read after the message above, whose handling may change it. A goal
    // that goes gives its cell to the token right away, although it stays visible for the 0.4
    // seconds of swelling and shrinking back.
    TileComponent::gridSpaceOf(getOwner())->setTileObject(mShouldBeRemoved ? token : getOwner());
    std::vector<stage::Action*> steps{scaleTo(SWELL_SECONDS, SWELL_SCALE), scaleTo(SWELL_SECONDS, 1.0f)};
    if (mShouldBeRemoved) steps.push_back(removeSelf());
    getOwner()->runAction(sequence(steps));

    auto& gameboard = requireRootComponent<GameboardComponent>("No GameboardComponent found!");
    gameboard.queueState<GameboardComponent::DropTilesState>(true);
}

}  // namespace game
