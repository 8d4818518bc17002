#include "support/Monkey.h"

#include <algorithm>
#include <stdexcept>

#include "engine/components/touch/TouchComponent.h"
#include "engine/globals/Globals.h"
#include "engine/globals/StateManager.h"
#include "engine/scenesCore/SceneState.h"
#include "game/levelState/gameboard/GameboardComponent.h"
#include "game/levelState/gameboard/GameboardStates.h"
#include "game/levelState/powerUps/BasePowerUpComponent.h"
#include "stage/scene/Director.h"
#include "stage/scene/Node.h"
#include "support/Game.h"
#include "support/Stage.h"

using engine::globals;
using game::GameboardComponent;
using stage::Vec2;

namespace support {
namespace {

/// Enough to cross a cell or two in one drag, as a quick finger does.
constexpr int MOVES_PER_DRAG = 4;
constexpr int LONGEST_SWIPE = 6;
constexpr int LONGEST_WAIT_FRAMES = 90;
/// Frames between two taps of a quick run: they come 17 to 67 ms apart, as from a quick finger on a busy device.
constexpr int LONGEST_QUICK_TAP_GAP_FRAMES = 3;
/// A double, a triple or a quadruple tap.
constexpr int MOST_QUICK_TAPS = 4;
/// Beyond the screen by this much, where a finger can still land on a real device's bezel.
constexpr float MARGIN = 20.0f;

/// The board of the level that is frontmost, if one is.
GameboardComponent* frontBoard() {
    const auto front = globals().getStateManager().getCurrentSceneState();
    return front && front->getRoot() ? front->getRoot()->getComponent<GameboardComponent>() : nullptr;
}

/// A power-up exists from the player's choice of it until its effect has ended.
bool hasPowerUpUnderWay(const stage::Node& parent) {
    return std::ranges::any_of(parent.getChildren(), [](const stage::Node* child) {
        const auto* object = dynamic_cast<const engine::SceneObject*>(child);
        return (object && object->getComponentDynamic<game::BasePowerUpComponent>()) || hasPowerUpUnderWay(*child);
    });
}

/// Whether the board has nothing more to do until the player moves: waiting for a swipe, playing out the level's end,
/// or held for a power-up. A board held for anything else, with the level in front, waits for a dialog that is late.
bool isAtRest(const GameboardComponent& board) {
    if (board.isIdle() || board.isInState<GameboardComponent::BeginFinaleState>()) return true;
    return board.isInState<GameboardComponent::BlockedState>() && hasPowerUpUnderWay(*board.getOwner());
}

bool isShownOnScreen(const stage::Node& node) {
    for (const stage::Node* above = &node; above; above = above->getParent()) {
        if (!above->isVisible()) return false;
    }
    return true;
}

void collectTouchable(const stage::Node& parent, const stage::Rect& screen, std::vector<Vec2>& points) {
    for (const stage::Node* child : parent.getChildren()) {
        const auto* object = dynamic_cast<const engine::SceneObject*>(child);
        if (object && object->getComponentDynamic<engine::TouchComponent>() && isShownOnScreen(*child)) {
            const stage::Size half = child->getContentSize() / 2.0f;
            const Vec2 point = child->convertToWorldSpace({half.width, half.height});
            if (screen.contains(point)) points.push_back(point);
        }
        collectTouchable(*child, screen, points);
    }
}

}  // namespace

void Monkey::play(int events) {
    while (mTally.events < events) {
        try {
            for (int i = 0; i < EVENTS_PER_BURST; ++i) playEvent();
            letGo();
            checkBoardComesToRest();
        } catch (const std::exception& failure) {
            mTally.faults.push_back(std::string(failure.what()) + " in " + mGame.states());
        }
        for (const std::string& trap : mWatch.takeTraps()) {
            mTally.faults.push_back(trap + " by event " + std::to_string(mTally.events));
        }
        ++mTally.bursts;
    }
}

void Monkey::playEvent() {
    ++mTally.events;
    const int pick = between(0, 99);
    if (pick < 12) {
        mGame.tap(anywhere());
    } else if (pick < 24) {
        mGame.tap(somethingTouchable());
    } else if (pick < 30) {
        tapQuickly(somethingTouchable(), between(2, MOST_QUICK_TAPS));
    } else if (pick < 50) {
        fingerDown(somewhereToSwipe());
        for (int cells = between(1, LONGEST_SWIPE); cells > 0; --cells) drag(mFinger, somewhereToSwipe());
        if (between(0, 3) > 0) fingerUp();
    } else if (pick < 55) {
        fingerDown(anywhere());
    } else if (pick < 60) {
        drag(mIsFingerDown ? mFinger : anywhere(), anywhere());
    } else if (pick < 65) {
        fingerUp();
    } else if (pick < 73) {
        mGame.pressBack();
    } else if (pick < 78) {
        mGame.turn(between(0, 3));
    } else if (pick < 82) {
        mIsPaused = !mIsPaused;
        mIsPaused ? mGame.pause() : mGame.resume();
    } else if (pick < 86) {
        mIsMinimized = !mIsMinimized;
        mIsMinimized ? mGame.minimize() : mGame.restore();
    } else if (pick < 90) {
        mIsOnline = !mIsOnline;
        mGame.setOnline(mIsOnline);
    } else {
        mGame.step(between(1, LONGEST_WAIT_FRAMES));
    }
    mTally.screens.insert(mGame.currentState());
}

void Monkey::letGo() {
    if (mIsFingerDown) fingerUp();
    if (std::exchange(mIsPaused, false)) mGame.resume();
    if (std::exchange(mIsMinimized, false)) mGame.restore();
    // Ok on "Quit Game?" ends the game, and the player starts it again.
    if (mGame.isCloseRequested()) mGame.restart();
    mGame.step();
}

void Monkey::checkBoardComesToRest() {
    const GameboardComponent* board = frontBoard();
    if (!board) return;
    const bool rests = mGame.stepUntil(
        [&] {
            // The level may end, or be left, while we wait; its board then has nothing left to finish.
            return frontBoard() != board || isAtRest(*board);
        },
        SECONDS_TO_REST);
    if (!rests) {
        const engine::BaseFSMState& state = *board->getCurrentState();
        throw std::runtime_error(std::string("The board never comes to rest from ") + typeid(state).name());
    }
}

Vec2 Monkey::anywhere() {
    const stage::Size screen = stage::Director::getInstance().getVisibleSize();
    std::uniform_real_distribution<float> x(-MARGIN, screen.width + MARGIN);
    std::uniform_real_distribution<float> y(-MARGIN, screen.height + MARGIN);
    return {x(mRandom), y(mRandom)};
}

Vec2 Monkey::somethingTouchable() {
    const stage::Director& director = stage::Director::getInstance();
    std::vector<Vec2> points;
    collectTouchable(*director.getRunningScene(), {{}, director.getVisibleSize()}, points);
    if (points.empty()) return anywhere();
    return points[between(0, static_cast<int>(points.size()) - 1)];
}

Vec2 Monkey::somewhereToSwipe() {
    const GameboardComponent* board = frontBoard();
    if (!board || between(0, 4) == 0) return anywhere();
    const stage::Rect area = board->getGameboardClippingRect();
    std::uniform_real_distribution<float> x(area.minX(), area.maxX());
    std::uniform_real_distribution<float> y(area.minY(), area.maxY());
    return {x(mRandom), y(mRandom)};
}

void Monkey::tapQuickly(Vec2 point, int taps) {
    // Each tap presses and lifts within one frame, as a quick click does, so that the next one can land in the very
    // frame in which the one before is answered.
    for (int tap = 0; tap < taps; ++tap) {
        if (tap > 0) mGame.step(between(0, LONGEST_QUICK_TAP_GAP_FRAMES));
        support::touchDown(point);
        support::touchUp(point);
        mGame.step();
    }
}

void Monkey::drag(Vec2 from, Vec2 to) {
    if (!mIsFingerDown) fingerDown(from);
    for (int move = 1; move <= MOVES_PER_DRAG; ++move) {
        mFinger = stage::lerp(from, to, static_cast<float>(move) / MOVES_PER_DRAG);
        mGame.touchMove(mFinger);
    }
}

void Monkey::fingerDown(Vec2 point) {
    // A second press without a release is what a lost touch-up looks like.
    mFinger = point;
    mIsFingerDown = true;
    mGame.touchDown(point);
}

void Monkey::fingerUp() {
    mIsFingerDown = false;
    mGame.touchUp(mFinger);
}

}  // namespace support
