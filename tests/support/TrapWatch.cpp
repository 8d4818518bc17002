#include "support/TrapWatch.h"

#include <json/json.h>

#include <optional>

#include "engine/components/rendering/DisplayNodes.h"
#include "engine/components/touch/KeyboardComponent.h"
#include "engine/components/touch/TouchComponent.h"
#include "engine/globals/Globals.h"
#include "engine/globals/StateManager.h"
#include "engine/globals/orientationManager/OrientationManager.h"
#include "engine/scenesCore/SceneState.h"
#include "game/levelState/gameboard/GameboardComponent.h"
#include "stage/input/InputDispatcher.h"
#include "stage/scene/Director.h"
#include "stage/scene/Node.h"
#include "support/Game.h"
#include "support/Java.h"
#include "support/Upright.h"

namespace support {
namespace {

using engine::KeyboardComponent;
using engine::SceneObject;
using engine::TouchComponent;
using stage::Node;
using stage::Vec2;

constexpr char IS_FOLLOWING_THE_DEVICE[] = "com.mervo.brevark.jni.managers.OrientationManager.isEnabled";

/// How long `waitForAnswer` goes on while work in flight keeps the patience from running out.
constexpr float LONGEST_WAIT_SECONDS = 4.0f * TrapWatch::PATIENCE.count();

bool isShown(const Node& node) {
    for (const Node* above = &node; above; above = above->getParent()) {
        if (!above->isVisible()) return false;
    }
    return true;
}

/// The box of the sprite that a touch component without a shape of its own takes at its first touch. Asking the
/// component itself would make it take the box now, perhaps before its sprite is final.
std::optional<stage::Rect> spriteBox(const SceneObject& owner) {
    const Node* image = engine::findImageNode(owner);
    if (!image) return std::nullopt;
    return image->getBoundingBox();
}

Vec2 readPoint(const Json::Value& pair) { return {pair[0].asFloat(), pair[1].asFloat()}; }

/// Where a touch component notices a touch, and whether it keeps the touch from those behind it.
class Reach {
public:
    explicit Reach(TouchComponent& touch) : mTouch(touch), mMembers(touch.membersToJson()) {}

    bool blocks() const { return mMembers["BlockTouches"].asBool(); }

    bool contains(Vec2 point) const {
        if (!mMembers["Bounds"].isNull()) return mTouch.isPointInBounds(point);
        const auto box = spriteBox(*mTouch.getOwner());
        return box && box->contains(mTouch.getOwner()->convertToNodeSpace(point));
    }

    /// Where a finger would aim: the middle of the shape, or of the sprite, or of the object, whichever of them the
    /// shape holds.
    std::optional<Vec2> aim() const {
        const SceneObject& owner = *mTouch.getOwner();
        std::vector<Vec2> points;
        const Json::Value& shape = mMembers["Bounds"];
        if (const Json::Value& rectangle = shape["RectangleBounds"]["Rectangle"]; rectangle.size() == 4) {
            points.push_back(
                stage::Rect{readPoint(rectangle), {rectangle[2].asFloat(), rectangle[3].asFloat()}}.center());
        }
        if (const Json::Value& center = shape["CircleBounds"]["Center"]; center.size() == 2) {
            points.push_back(readPoint(center));
        }
        if (const auto box = spriteBox(owner)) points.push_back(box->center());
        const stage::Size size = owner.getContentSize();
        points.push_back({size.width / 2, size.height / 2});
        points.push_back({});
        for (const Vec2 point : points) {
            if (const Vec2 world = owner.convertToWorldSpace(point); contains(world)) return world;
        }
        return std::nullopt;
    }

private:
    TouchComponent& mTouch;
    Json::Value mMembers;
};

bool isListenedTo(const TouchComponent& touch) {
    for (const TouchComponent::Signal* signal :
         {&touch.getTouchInsideSignal(), &touch.getTouchExitedSignal(), &touch.getTappedSignal(),
          &touch.getTapCancelledSignal(), &touch.getTouchBeganSignal(), &touch.getTouchBeganInsideSignal(),
          &touch.getTouchBeganOutsideSignal(), &touch.getTouchMovedSignal(), &touch.getTouchMovedWithinSignal(),
          &touch.getTouchMovedOutsideSignal(), &touch.getTouchMovedIntoSignal(), &touch.getTouchMovedOutOfSignal(),
          &touch.getTouchEndedSignal(), &touch.getTouchEndedInsideSignal(), &touch.getTouchEndedOutsideSignal(),
          &touch.getTouchTunnelledThroughSignal()}) {
        if (signal->getSize() > 0) return true;
    }
    return false;
}

/// Walks the running scene as `stage::InputDispatcher` asks its touch listeners, frontmost first, up to the first
/// listener that swallows every touch that reaches it, and looks for a touch component that a finger could reach.
class TouchSearch {
public:
    bool findsAnswer() {
        if (!TouchComponent::isInputEnabled()) return false;
        const stage::Director& director = stage::Director::getInstance();
        mScreen = {{}, director.getVisibleSize()};
        const Node* scene = director.getRunningScene();
        return scene && visit(*scene) == Outcome::Answers;
    }

private:
    enum class Outcome { GoOn, Answers, Swallowed };

    Outcome visit(const Node& node) {
        const auto& children = node.getChildren();
        auto child = children.rbegin();
        for (; child != children.rend() && (*child)->getZOrder() >= 0; ++child) {
            if (const Outcome outcome = visit(**child); outcome != Outcome::GoOn) return outcome;
        }
        if (const Outcome outcome = askTouchComponent(node); outcome != Outcome::GoOn) return outcome;
        for (; child != children.rend(); ++child) {
            if (const Outcome outcome = visit(**child); outcome != Outcome::GoOn) return outcome;
        }
        return askSwallowingListeners(node);
    }

    Outcome askTouchComponent(const Node& node) {
        const auto* object = dynamic_cast<const SceneObject*>(&node);
        TouchComponent* touch = object ? object->getComponent<TouchComponent>() : nullptr;
        if (!touch || !touch->isEnabled() || !node.isRunning()) return Outcome::GoOn;
        Reach reach(*touch);
        if (isShown(node) && isListenedTo(*touch)) {
            const std::optional<Vec2> aim = reach.aim();
            if (aim && mScreen.contains(*aim) && !isBlockedAt(*aim)) return Outcome::Answers;
        }
        if (reach.blocks()) mBlockers.push_back(std::move(reach));
        return Outcome::GoOn;
    }

    bool isBlockedAt(Vec2 point) const {
        return std::ranges::any_of(mBlockers, [&](const Reach& blocker) { return blocker.contains(point); });
    }

    /// A state's root takes what its objects left, unless the state lets touches through; any other listener of
    /// that kind acts on every touch, as a lesson's "tap anywhere" does.
    static Outcome askSwallowingListeners(const Node& node) {
        for (const auto& any : node.getListeners()) {
            const auto* listener = dynamic_cast<const stage::TouchListener*>(any.get());
            if (!listener || !listener->swallowsTouches || !listener->isListening() || !listener->onBegan) continue;
            const auto* root = dynamic_cast<const engine::SceneRootObject*>(&node);
            if (!root) return Outcome::Answers;
            if (root->getSceneState() && root->getSceneState()->getSwallowTouches()) return Outcome::Swallowed;
        }
        return Outcome::GoOn;
    }

    stage::Rect mScreen;
    std::vector<Reach> mBlockers;
};

bool isKeyListening(const Node& node) {
    return std::ranges::any_of(node.getListeners(), [](const auto& any) {
        const auto* listener = dynamic_cast<const stage::KeyListener*>(any.get());
        return listener && listener->isListening();
    });
}

bool answersBackKey(const Node& node) {
    const auto* object = dynamic_cast<const SceneObject*>(&node);
    if (const KeyboardComponent* key = object ? object->getComponent<KeyboardComponent>() : nullptr;
        key && key->isEnabled() && isKeyListening(node)) {
        const Json::Value members = key->membersToJson();
        const bool hasWork = key->getKeyPressedSignal().getSize() > 0 || key->getKeyReleasedSignal().getSize() > 0 ||
                             !members["OnKeyPressTriggers"].empty() || !members["OnKeyReleaseTriggers"].empty();
        if (hasWork && members["KeyCode"].asInt() == static_cast<int>(stage::KeyCode::Back)) return true;
    }
    return std::ranges::any_of(node.getChildren(), [](const auto& child) { return answersBackKey(*child); });
}

}  // namespace

TrapWatch::TrapWatch(Game& game) : mGame(game), mLastStates(game.states()) {
    mGame.watchFrames([this](std::chrono::microseconds elapsed) { onFrame(elapsed); });
}

TrapWatch::~TrapWatch() { mGame.watchFrames(nullptr); }

bool TrapWatch::somethingAnswers() {
    if (TouchSearch().findsAnswer()) return true;
    stage::Director& director = stage::Director::getInstance();
    // A text field that has the focus takes the back key, and gives the focus up.
    if (director.getInput().getTextFocus()) return true;
    const Node* scene = director.getRunningScene();
    return KeyboardComponent::getAllInputKeysEnable() && scene && answersBackKey(*scene);
}

bool TrapWatch::waitForAnswer() {
    if (mGame.stepUntil([&] { return mIsTrapNoted || isLive(); }, LONGEST_WAIT_SECONDS)) return !mIsTrapNoted;
    noteTrap(std::string(mIsDrawn ? "Nothing answers a touch or the back key" : "Nothing is drawn") +
             ", with work in flight, in " + mGame.states());
    return false;
}

std::vector<std::string> TrapWatch::takeTraps() { return std::exchange(mTraps, {}); }

std::string TrapWatch::findAskew() {
    const auto top = engine::globals().getStateManager().getCurrentSceneState();
    if (!top || !top->getRoot() || top->getRoot()->getComponent<game::GameboardComponent>()) return "";
    if (!java(IS_FOLLOWING_THE_DEVICE).asBool()) return "";
    const TextAngles texts = readTexts(*top);
    if (texts.askew.empty()) return "";
    std::string askew =
        top->getName() + " is drawn askew for the device, which stands at " +
        std::to_string(static_cast<int>(engine::globals().getOrientationManager().getScreenRotationAngle())) +
        " degrees:";
    for (const std::string& text : texts.askew) askew += " " + text;
    return askew;
}

void TrapWatch::lookForAskew() {
    const std::string askew = findAskew();
    const std::shared_ptr<engine::SceneState> top = engine::globals().getStateManager().getCurrentSceneState();
    // Another screen may show the same texts, and its texts may change while it stays.
    const bool wasAskew = !mAskewScreen.expired() && mAskewScreen.lock() == top;
    if (askew.empty() || !wasAskew) mIsAskewNoted = false;
    if (!askew.empty() && wasAskew && !std::exchange(mIsAskewNoted, true)) {
        mTraps.push_back(askew + ", in " + mGame.states());
    }
    mAskewScreen = askew.empty() ? std::weak_ptr<engine::SceneState>() : top;
}

void TrapWatch::onFrame(std::chrono::microseconds elapsed) {
    // The stack is never empty, so whatever emptied it has gone wrong, and nothing is left that could open a screen.
    if (engine::globals().getStateManager().getNumberOfStates() == 0) {
        noteTrap("No state is open, after " + mLastStates);
        return;
    }
    mLastStates = mGame.states();
    mSinceDrawn += elapsed;
    if (mSinceDrawn >= DRAWING_INTERVAL) {
        mSinceDrawn = {};
        mIsDrawn = mGame.drawScreen() > 0;
        lookForAskew();
    }
    // A screen that waits for an answer may still change when it comes, so that time does not count. Nor does it start
    // the count again: the analytics sent 30 s after the start, or a poll of the host's, would hide the trap.
    if (mGame.isWorkInFlight()) return;
    if (isLive()) {
        mTrappedFor = {};
        mIsTrapNoted = false;
        return;
    }
    mTrappedFor += elapsed;
    if (mTrappedFor >= PATIENCE) {
        noteTrap(std::string(mIsDrawn ? "Nothing answers a touch or the back key" : "Nothing is drawn") + " for " +
                 std::to_string(PATIENCE.count()) + " s in " + mGame.states());
    }
}

void TrapWatch::noteTrap(const std::string& trap) {
    if (!std::exchange(mIsTrapNoted, true)) mTraps.push_back(trap);
}

}  // namespace support
