/*
 * Moves a tracker along a track of line segments as the token nears the goals of a golf level.
 * Each token move arranges for an update when the board next goes idle; the update measures the
 * shortest path to the active goal, turns it into a fraction of the track and animates the tracker
 * there. The track is uncovered by a stencil that is brought level with the tracker when an
 * advance ends, and reached goals then swap their icons for checkmarks. mGoalsReached links the
 * parts: it selects the stretch of track between two goal places and the number of checkmarks. The
 * segments must exist before anything else is placed, since positions are worked out from them.
 */
#include "game/levelState/hud/GolfObjectiveHudComponent.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/components/rendering/SlicedSpriteComponent.h"
#include "engine/components/rendering/SpriteComponent.h"
#include "engine/components/utility/GroupsManagerComponent.h"
#include "engine/globals/Globals.h"
#include "engine/globals/SceneFactory.h"
#include "game/levelState/LevelNames.h"
#include "game/levelState/gameMode/GolfGameModeComponent.h"
#include "game/levelState/gameboard/GameboardComponent.h"
#include "game/levelState/gameboard/GameboardSearchNode.h"
#include "game/levelState/gameboard/GridSpaceComponent.h"
#include "game/levelState/golfTiles/GoalTileComponent.h"
#include "game/levelState/golfTiles/TokenTileComponent.h"
#include "game/levelState/hud/HudUtilities.h"
#include "game/levelState/tiles/TileComponent.h"
#include "stage/actions/Actions.h"

namespace game {

namespace {

using Hud = GolfObjectiveHudComponent;

/// How far below the track's lowest point the revealed strip begins.
constexpr float STENCIL_MARGIN = 25.0f;

// Counterclockwise from the x axis, so 90 degrees gives {0, 1}.
stage::Vec2 directionOf(float degrees) {
    return {std::cos(stage::toRadians(degrees)), std::sin(stage::toRadians(degrees))};
}

GoalTileComponent& goalOf(const engine::SceneObject& object) {
    return object.requireComponent<GoalTileComponent>("A goal must have a GoalTileComponent");
}

TokenTileComponent& tokenOf(const engine::SceneObject& object) {
    return object.requireComponent<TokenTileComponent>("A token must have a TokenTileComponent");
}

}  // namespace

REGISTER_SERIALIZED_TYPE(GolfObjectiveHudComponent);

void GolfObjectiveHudComponent::onRegisterSerializedMembers() {
    SceneComponent::onRegisterSerializedMembers();
    registerMember<&Hud::mAnimationDuration>("AnimationDuration");
    registerMember<&Hud::mCheckmarkImagePath>("CheckmarkImagePath");
    registerMember<&Hud::mGoalSceneObjectPath>("GoalSceneObjectPath");
    registerMember<&Hud::mView>("View");
    registerMember<&Hud::mGoalIconFrame>("GoalIconFrame");
    registerMember<&Hud::mProgressTrackerIcon>("ProgressTrackerIcon");
    registerMember<&Hud::mProgressLineContainer>("ProgressLineContainer");
    registerMember<&Hud::mProgressLines>("ProgressLines");
}

void GolfObjectiveHudComponent::onAddedToScene() {
    registerMessage<&Hud::onGoalActivated>(levelMessages::ABSORB);
    ENGINE_ASSERT(getToken(), "There must be a token in the scene!");
    tokenOf(*getToken()).getTokenMovedSignal().connect<&Hud::onTokenMoved>(this);

    // The lines come first: the tracker starts at the first segment, and the goal icons need both
    // the segments and the clipping node's drawing order.
    initializeProgressLines();
    initializePathfinding();
    initializeProgressIcon();
    initializeGoalIcons();

    const auto& gameMode = requireRootComponent<GolfGameModeComponent>("The golf HUD needs the golf game mode");
    gameMode.getAllGoalsReachedSignal().connect<&Hud::moveIconToFinalGoal>(this);
}

void GolfObjectiveHudComponent::onRemovedFromScene() {
    stopFollowingToken();
    for (const engine::SceneObject* goal : getGroup(levelGroups::of<GoalTileComponent>())) {
        goalOf(*goal).getGoalTileActivatedSignal().disconnect<&Hud::onGoalActivated>(this);
    }
    mGoalIcons.clear();
    mCheckmarks.clear();
}

void GolfObjectiveHudComponent::initializeProgressLines() {
    ENGINE_ASSERT(!mProgressLines.empty(), "The track needs at least one line");
    for (const engine::SceneObject* line : mProgressLines) {
        const stage::Size size = hud::getSpriteSize(*line, "A progress line must have a sprite");
        // A node's rotation counts clockwise, while directionOf counts counterclockwise, hence the
        // sign.
        const float angle = -line->getRotation();
        // Positions are taken as they stand in the line's parent and reused for the tracker, the
        // stencil and the goal icons, so the parents of all these must share an origin and scale.
        const stage::Vec2 start = line->getPosition() + stage::Vec2{0.0f, size.height / 2};
        const stage::Vec2 end = start + directionOf(angle) * size.width * line->getScaleX();
        // startDistance is the length of all earlier segments, so the lines must be listed in the
        // order in which the tracker travels them.
        mSegments.push_back({angle, mTotalLength, start, end});
        mTotalLength += start.distanceTo(end);
    }
    createClippingNode();
}

void GolfObjectiveHudComponent::createClippingNode() {
    float lowest = std::numeric_limits<float>::max();
    float highest = std::numeric_limits<float>::lowest();
    for (const PathInfo& segment : mSegments) {
        lowest = std::min({lowest, segment.start.y, segment.end.y});
        highest = std::max({highest, segment.start.y, segment.end.y});
    }

    mStencil = stage::makeRef<stage::Sprite>();
    mStencil->setAnchorPoint({});
    mStencil->setPosition(mSegments.front().start.x, lowest - STENCIL_MARGIN);
    // The width of 0 hides the whole track at first; updateClippingRegion widens the strip to the
    // right from the first segment's start.
    mStencil->setTextureRect({{}, {0.0f, 2 * (highest - lowest)}});

    mClippingNode = stage::makeRef<stage::ClippingNode>(mStencil);
    // The clipping node takes over the container's place in the drawing order, and the goal icons
    // later go one above it.
    mView->addChild(mClippingNode, mProgressLineContainer->getZOrder());
    mClippingNode->addChild(mProgressLineContainer);
}

void GolfObjectiveHudComponent::initializePathfinding() {
    const auto goals = getGroup(levelGroups::of<GoalTileComponent>());
    ENGINE_ASSERT(!goals.empty(), "There must be a goal in the scene!");
    for (engine::SceneObject* goal : goals) {
        // Goals that are still inactive report their own activation later. Among those already
        // active, only the first in the group becomes the target.
        if (!goalOf(*goal).isActive()) {
            goalOf(*goal).getGoalTileActivatedSignal().connect<&Hud::onGoalActivated>(this);
        } else if (!mActiveGoal) {
            onGoalActivated(goal);
        }
    }
}

void GolfObjectiveHudComponent::initializeProgressIcon() { mProgressTrackerIcon->setPosition(mSegments.front().start); }

void GolfObjectiveHudComponent::initializeGoalIcons() {
    const auto goals = getGroup(levelGroups::of<GoalTileComponent>());
    for (const engine::SceneObject* goal : goals) mGoalPositions.push_back(goalOf(*goal).getHudPositionPercent());
    // Sorted, so that entry i is the place of the goal reached as number i + 1, whatever the order
    // of the group. updateHud and the checkmarks rely on this.
    std::ranges::sort(mGoalPositions);

    // The pictures come in the group's order, whichever goal each place belongs to.
    for (std::size_t i = 0; i < goals.size(); ++i) {
        engine::SceneObject* const icon = createGoalIcon(*goals[i]);
        engine::SceneObject* const checkmark =
            engine::globals().getSceneFactory().createSceneObject(mCheckmarkImagePath);
        checkmark->setVisible(false);
        for (engine::SceneObject* object : {icon, checkmark}) {
            object->setPosition(getPositionForProgress(mGoalPositions[i]));
            mView->addChild(object, mClippingNode->getZOrder() + 1);
        }
        mGoalIcons.emplace_back(icon);
        mCheckmarks.emplace_back(checkmark);
    }
}

engine::SceneObject* GolfObjectiveHudComponent::createGoalIcon(const engine::SceneObject& goal) const {
    const engine::SceneObject& face = *goal.requireComponent<TileComponent>("A goal must be a tile").getView();
    const auto& picture = face.requireComponent<engine::SpriteComponent>("A goal must have a sprite");
    const auto& frame =
        mGoalIconFrame->requireComponent<engine::SlicedSpriteComponent>("GoalIconFrame must have a sliced sprite");

    // A new sprite shares the goal tile's frame, so the icon can be scaled to the HUD's frame
    // without touching the tile on the board.
    auto sprite =
        std::make_unique<engine::SpriteComponent>(stage::make<stage::Sprite>(picture.getSprite()->getSpriteFrame()));
    sprite->scaleToSize(frame.getSlicedSprite()->getContentSize());
    engine::SceneObject* const icon = engine::globals().getSceneFactory().createSceneObject(mGoalSceneObjectPath);
    icon->addComponentInternal(std::move(sprite));
    return icon;
}

void GolfObjectiveHudComponent::onGoalActivated(engine::SceneObject* goal) {
    const engine::SceneObject* const reached = std::exchange(mActiveGoal, goal);
    // The longest path belongs to one stretch only, and a value left from the last goal would
    // distort the share of the next.
    mLongestPathLength = 0;
    // With no goal before it, this is the start of the level: nothing was reached, and the token's
    // own cell gives the first length.
    if (!reached) {
        calculatePath();
        return;
    }
    if (const auto* const cell = TileComponent::gridSpaceOf(reached))
        mPendingStart = {cell->getGridX(), cell->getGridY()};
    goalOf(*reached).getGoalTileActivatedSignal().disconnect<&Hud::onGoalActivated>(this);
    ++mGoalsReached;
}

void GolfObjectiveHudComponent::onTokenMoved() {
    getRootComponent<GameboardComponent>()->getEnterIdleStateSignal().connect<&Hud::updateHud>(this);
    // Every move adds a connection and every update drops one, so two moves before the board is
    // idle lead to two updates. The count lets teardown drop whatever is left.
    ++mIdleConnections;
}

void GolfObjectiveHudComponent::calculatePath() {
    mCurrentPathLength = 0;
    if (const auto* const cell = TileComponent::gridSpaceOf(getToken()))
        calculatePath(cell->getGridX(), cell->getGridY());
}

void GolfObjectiveHudComponent::calculatePath(int x, int y) {
    mCurrentPathLength = 0;
    const GridSpaceComponent* const goal = TileComponent::gridSpaceOf(mActiveGoal);
    // The length stays 0 here, which updateHud reads as no steps left once a longest length is
    // known.
    if (!goal || !TileComponent::gridSpaceOf(getToken())) return;

    const auto* const board = getRootComponent<GameboardComponent>();
    engine::AStarSearch<GameboardSearchNode> search({x, y, board}, {goal->getGridX(), goal->getGridY(), board});
    search.findShortestPath();
    mCurrentPathLength = static_cast<int>(search.getShortestPathCost());
    // Letting the maximum grow keeps the share from going negative. If a path of 8 becomes 10, the
    // share is 0; at 6 it is then 4 / 10.
    mLongestPathLength = std::max(mLongestPathLength, mCurrentPathLength);
}

void GolfObjectiveHudComponent::updateHud() {
    // A signal that is firing still calls the connections that were dropped meanwhile.
    if (mIdleConnections == 0) return;
    dropIdleConnection();
    if (!getToken()) return;

    // Taken once: a second update in the same idle phase measures from the token again.
    const std::optional<Cell> reachedGoal = std::exchange(mPendingStart, std::nullopt);
    if (reachedGoal) {
        calculatePath(reachedGoal->x, reachedGoal->y);
    } else {
        calculatePath();
    }

    // With places {0.4, 1.0}, one goal reached, a longest path of 8 and 6 steps left, the share is
    // 0.25 and the tracker goes to 0.55.
    const float previous = mGoalsReached == 0 ? 0.0f : mGoalPositions.at(mGoalsReached - 1);
    const float next = mGoalPositions.at(mGoalsReached);
    const int stepsGained = mLongestPathLength - mCurrentPathLength;
    const float share = mLongestPathLength > 0 ? static_cast<float>(stepsGained) / mLongestPathLength : 0.0f;
    moveTrackerTo(std::lerp(previous, next, share), reachedGoal.has_value());
}

void GolfObjectiveHudComponent::moveIconToFinalGoal() {
    // The last goal has no successor whose activation could count it, so it is counted here. From
    // now on mGoalsReached is past the last place, and updateHud must not run its lookup again;
    // dropping the connections below ensures that.
    ++mGoalsReached;
    moveTrackerTo(1.0f, true);
    stopFollowingToken();
}

void GolfObjectiveHudComponent::stopFollowingToken() {
    if (const auto* const gameMode = getRootComponent<GolfGameModeComponent>()) {
        gameMode->getAllGoalsReachedSignal().disconnect<&Hud::moveIconToFinalGoal>(this);
    }
    // Both the last goal and removal from the scene lead here, so this may run twice, and the
    // second run finds no idle connections left.
    for (const engine::SceneObject* token : getGroup(levelGroups::of<TokenTileComponent>())) {
        tokenOf(*token).getTokenMovedSignal().disconnect<&Hud::onTokenMoved>(this);
    }
    while (mIdleConnections > 0) dropIdleConnection();
}

void GolfObjectiveHudComponent::dropIdleConnection() {
    getRootComponent<GameboardComponent>()->getEnterIdleStateSignal().disconnect<&Hud::updateHud>(this);
    --mIdleConnections;
}

std::size_t GolfObjectiveHudComponent::getPathForProgress(float fraction) const {
    std::size_t index = 0;
    while (index + 1 < mSegments.size() && mSegments[index + 1].startDistance < fraction * mTotalLength) ++index;
    return index;
}

stage::Vec2 GolfObjectiveHudComponent::getPositionForProgress(float fraction) const {
    const PathInfo& segment = mSegments[getPathForProgress(fraction)];
    return segment.start + directionOf(segment.angle) * (fraction * mTotalLength - segment.startDistance);
}

void GolfObjectiveHudComponent::moveTrackerTo(float fraction, bool isGoalReached) {
    // The starting segment is looked up before mDistanceTravelled is overwritten with the new
    // target.
    const std::size_t from = getPathForProgress(getPercentPathCompleted());
    mDistanceTravelled = fraction * mTotalLength;
    // Kept until an advance finishes, because a later one may replace the advance that reached the
    // goal before its checkmark appears.
    mIsCheckmarkDue = mIsCheckmarkDue || isGoalReached;
    createAnimationAlongPath(from, getPathForProgress(fraction), getPositionForProgress(fraction));
}

void GolfObjectiveHudComponent::createAnimationAlongPath(std::size_t from, std::size_t to, stage::Vec2 target) {
    using namespace stage::actions;
    // Passing n corners takes n + 1 moves of this length: with a duration of 1 second, one corner
    // makes 2 seconds in all. On a single segment, or on the way back, there is one move straight
    // to the target.
    const float stepSeconds = mAnimationDuration / static_cast<float>(to > from ? to - from : 1);
    std::vector<stage::Action*> steps;
    for (std::size_t i = from; i < to; ++i) steps.push_back(moveTo(stepSeconds, mSegments[i].end));
    steps.push_back(moveTo(stepSeconds, target));
    steps.push_back(call(whileAlive([this] { onAnimationFinished(); })));

    // An earlier advance round a corner could outlast this one, and pull the tracker back.
    if (mAdvance) mProgressTrackerIcon->stopAction(mAdvance);
    mAdvance = mProgressTrackerIcon->runAction(sequence(steps));
    // A replaced advance never gets to its final call, so this connection may still be in place
    // from before.
    getOwner()->getUpdateSignal().connectOnce<&Hud::update>(this);
}

void GolfObjectiveHudComponent::updateClippingRegion() {
    // Only the tracker's x counts, because the strip is upright. The track therefore has to run
    // from left to right.
    const float width = mProgressTrackerIcon->getPositionX() - mSegments.front().start.x;
    mStencil->setTextureRect({{}, {width, mStencil->getTextureRect().size.height}});
}

void GolfObjectiveHudComponent::onAnimationFinished() {
    getOwner()->getUpdateSignal().disconnect<&Hud::update>(this);
    updateClippingRegion();
    if (!std::exchange(mIsCheckmarkDue, false)) return;

    // Goes over all reached goals, not just the newest, so goals whose own advance was cut short
    // get their checkmarks too.
    for (std::size_t i = 0; i < mGoalsReached; ++i) {
        mCheckmarks.at(i)->setVisible(true);
        mGoalIcons.at(i)->setVisible(false);
    }
}

engine::SceneObject* GolfObjectiveHudComponent::getToken() const {
    const auto tokens = getGroup(levelGroups::of<TokenTileComponent>());
    // Only the first token is followed, though stopFollowingToken disconnects from the whole
    // group.
    return tokens.empty() ? nullptr : tokens.front();
}

std::vector<engine::SceneObject*> GolfObjectiveHudComponent::getGroup(const std::string& name) const {
    const auto& groups =
        requireRootComponent<engine::GroupsManagerComponent>("GroupsManagerComponent doesn't exist in this scene");
    const auto* const group = groups.getGroup(name);
    // A group that does not exist counts as empty. The caller gets a copy, so its loop is
    // unaffected if the group changes meanwhile.
    return group ? *group : std::vector<engine::SceneObject*>{};
}

}  // namespace game
