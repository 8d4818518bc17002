/*
 * Defines the actions behind the factory functions. `Sequence` and `Loop` drive the `begin` and
 * `advance` of other actions and carry leftover time from one to the next. Timed actions supply
 * just `prepare` and `apply`, and their base class keeps the time. `Change` writes values computed
 * from a noted start, `Shift` adds to whatever the property holds, and `Eased` bends the progress
 * that another timed action sees.
 */
#include "stage/actions/Actions.h"

#include "stage/graphics/SpriteFrame.h"
#include "stage/scene/Sprite.h"

namespace stage::actions {
namespace {

constexpr float FULL_TURN = 360.0f;

class Instant : public Action {
public:
    explicit Instant(std::function<void(Node&)> effect) : mEffect(std::move(effect)) {}

    void begin(Node&) override {}

    std::optional<float> advance(const Playback& playback, float seconds) override {
        // The effect may stop this very run and clear `playback.node`, so the node isn't touched
        // after it.
        mEffect(*playback.node);
        // Handing back all the time lets the next step of a sequence start in the same frame.
        return seconds;
    }

private:
    std::function<void(Node&)> mEffect;
};

// Passes surplus time on, so steps don't drift by a frame. With delays of 0.3 and 0.5 seconds, an
// advance of 0.4 finishes the first and puts the second 0.1 in.
class Sequence : public Action {
public:
    explicit Sequence(const std::vector<Action*>& steps) : mSteps(steps.begin(), steps.end()) {}

    void begin(Node&) override {
        mCurrent = 0;
        mCurrentHasBegun = false;
    }

    std::optional<float> advance(const Playback& playback, float seconds) override {
        for (; mCurrent < mSteps.size(); ++mCurrent) {
            // The previous step may have stopped the run, which leaves no node to work on. After a
            // mere pause, the next advance resumes at this step.
            if (!playback.canContinue()) return std::nullopt;

            Action& step = *mSteps[mCurrent];
            if (!std::exchange(mCurrentHasBegun, true)) step.begin(*playback.node);
            const auto leftOver = step.advance(playback, seconds);
            if (!leftOver) return std::nullopt;

            seconds = *leftOver;
            // Reset before moving on, so that the next step gets its own `begin`; a step that
            // spans several frames gets just one.
            mCurrentHasBegun = false;
        }
        return seconds;
    }

private:
    std::vector<Ref<Action>> mSteps;
    std::size_t mCurrent = 0;
    bool mCurrentHasBegun = false;
};

// Repeats its body and never reports completion, so steps placed after it in a sequence aren't
// reached. A body of 0.2 seconds advanced by 0.5 completes two passes and is 0.1 into the third.
class Loop : public Action {
public:
    explicit Loop(Action* body) : mBody(body) {}

    void begin(Node&) override { mPassHasBegun = false; }

    std::optional<float> advance(const Playback& playback, float seconds) override {
        while (playback.canContinue()) {
            if (!std::exchange(mPassHasBegun, true)) mBody->begin(*playback.node);
            const auto leftOver = mBody->advance(playback, seconds);
            if (!leftOver) break;

            mPassHasBegun = false;
            // Without this exit the loop would spin forever on a body such as a lone `call`, which
            // hands back as much time as it gets.
            if (*leftOver >= seconds) break;  // A body that takes no time gets one pass a frame.
            seconds = *leftOver;
        }
        return std::nullopt;
    }

private:
    Ref<Action> mBody;
    bool mPassHasBegun = false;
};

/// A timed action made of two functions: `read(node)` gives the starting value, and
/// `write(node, start, progress)` shows the effect.
template <typename Read, typename Write>
class Change : public TimedAction {
public:
    Change(float seconds, Read read, Write write)
        : TimedAction(seconds), mRead(std::move(read)), mWrite(std::move(write)) {}

    // `std::invoke` accepts a getter such as `&Node::getPosition` as well as a lambda.
    void prepare(Node& node) override { mStart = std::invoke(mRead, node); }
    void apply(Node& node, float progress) override { mWrite(node, mStart, progress); }

private:
    Read mRead;
    Write mWrite;
    // Takes its type from `read`: a `Vec2` for a position, a `Sprite*` for `animate`.
    std::invoke_result_t<Read, Node&> mStart{};
};

// Deduces the types of the two functions, since a lambda's type can't be written out.
template <typename Read, typename Write>
TimedAction* change(float seconds, Read read, Write write) {
    return make<Change<Read, Write>>(seconds, std::move(read), std::move(write));
}

/// Adds to a property without undoing what others do to it meanwhile.
template <typename Value, Value (Node::*GET)() const, void (Node::*SET)(Value)>
class Shift : public TimedAction {
public:
    Shift(float seconds, Value amount) : TimedAction(seconds), mAmount(amount) {}

    void prepare(Node& node) override { mBase = mLastSet = (node.*GET)(); }

    void apply(Node& node, float progress) override {
        // Whatever the property gained since the last write moves into the base. Shifting 10 by
        // 100, progress 0.5 writes 60; if another action makes that 65, the base becomes 15 and
        // the end value 115.
        mBase += (node.*GET)() - mLastSet;
        mLastSet = mBase + mAmount * progress;
        (node.*SET)(mLastSet);
    }

private:
    Value mAmount;
    Value mBase{};
    Value mLastSet{};
};

// Keeps the time itself and calls just `prepare` and `apply` on the inner action, whose own clock
// stays unused.
class Eased : public TimedAction {
public:
    Eased(TimedAction* inner, std::function<float(float)> curve)
        : TimedAction(inner->getDuration()), mInner(inner), mCurve(std::move(curve)) {}

    void prepare(Node& node) override { mInner->prepare(node); }
    // The end bypasses the curve, because rounding in it could miss the exact 1 that the last call
    // has to pass.
    void apply(Node& node, float progress) override { mInner->apply(node, progress < 1.0f ? mCurve(progress) : 1.0f); }

private:
    Ref<TimedAction> mInner;
    std::function<float(float)> mCurve;
};

// The waiting is done by `TimedAction`; there is nothing to show.
class Delay : public TimedAction {
public:
    explicit Delay(float seconds) : TimedAction(seconds) {}

    void prepare(Node&) override {}
    void apply(Node&, float) override {}
};

// Takes ints because a target may lie outside the channel's range. Clamping follows the
// interpolation: going from 100 to -50, the channel reaches 0 at two thirds and stays there.
std::uint8_t mixChannel(int from, int to, float progress) {
    const float value = std::lerp(static_cast<float>(from), static_cast<float>(to), progress);
    return static_cast<std::uint8_t>(std::clamp<long>(std::lround(value), 0, OPAQUE));
}

}  // namespace

TimedAction* delay(float seconds) { return make<Delay>(seconds); }

Action* call(std::function<void()> function) {
    return make<Instant>([function = std::move(function)](Node&) { function(); });
}

Action* removeSelf() {
    // `ActionRunner` holds a reference to the node while advancing it, so removal from the parent
    // doesn't destroy it in mid-call.
    return make<Instant>([](Node& node) { node.removeFromParent(); });
}

Action* sequence(const std::vector<Action*>& steps) { return make<Sequence>(steps); }

Action* repeatForever(Action* action) { return make<Loop>(action); }

TimedAction* moveTo(float seconds, Vec2 target) {
    return change(seconds, &Node::getPosition,
                  [=](Node& node, Vec2 start, float progress) { node.setPosition(lerp(start, target, progress)); });
}

TimedAction* moveBy(float seconds, Vec2 offset) {
    return make<Shift<Vec2, &Node::getPosition, &Node::setPosition>>(seconds, offset);
}

TimedAction* bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 target) {
    // Evaluates the cubic curve by repeated interpolation. On one axis, with start 0, controls 0
    // and 100, target 100 and t 0.5, `middle` is 50, `early` 25 and `late` 75, which gives 50.
    return change(seconds, &Node::getPosition, [=](Node& node, Vec2 start, float t) {
        const Vec2 middle = lerp(control1, control2, t);
        const Vec2 early = lerp(lerp(start, control1, t), middle, t);
        const Vec2 late = lerp(middle, lerp(control2, target, t), t);
        node.setPosition(lerp(early, late, t));
    });
}

TimedAction* rotateTo(float seconds, float degrees) {
    return change(seconds, &Node::getRotation, [=](Node& node, float start, float progress) {
        // The remainder lies between -180 and 180. From 350 to 10 degrees it is 20, so the node
        // turns forward through 370 instead of back by 340.
        const float shortWay = std::remainder(degrees - start, FULL_TURN);
        // The last step writes the requested angle itself, 10 rather than 370 in that case.
        node.setRotation(progress < 1.0f ? start + shortWay * progress : degrees);
    });
}

// Doesn't look for the short way: 720 degrees make two full turns.
TimedAction* rotateBy(float seconds, float degrees) {
    return make<Shift<float, &Node::getRotation, &Node::setRotation>>(seconds, degrees);
}

TimedAction* scaleTo(float seconds, float scale) { return scaleTo(seconds, scale, scale); }

TimedAction* scaleTo(float seconds, float scaleX, float scaleY) {
    const auto readScale = [](const Node& node) { return Vec2{node.getScaleX(), node.getScaleY()}; };
    return change(seconds, readScale, [=](Node& node, Vec2 start, float progress) {
        node.setScale(std::lerp(start.x, scaleX, progress), std::lerp(start.y, scaleY, progress));
    });
}

TimedAction* tintTo(float seconds, Color3 color) {
    return change(seconds, &Node::getColor, [=](Node& node, Color3 start, float progress) {
        node.setColor({mixChannel(start.r, color.r, progress), mixChannel(start.g, color.g, progress),
                       mixChannel(start.b, color.b, progress)});
    });
}

TimedAction* tintBy(float seconds, int red, int green, int blue) {
    // The target is the noted start plus the amounts, so clamped steps don't add up to an error.
    // Unlike `moveBy`, this overwrites color changes made meanwhile.
    return change(seconds, &Node::getColor, [=](Node& node, Color3 start, float progress) {
        node.setColor({mixChannel(start.r, start.r + red, progress), mixChannel(start.g, start.g + green, progress),
                       mixChannel(start.b, start.b + blue, progress)});
    });
}

TimedAction* fadeTo(float seconds, std::uint8_t opacity) {
    return change(seconds, &Node::getOpacity, [=](Node& node, std::uint8_t start, float progress) {
        node.setOpacity(mixChannel(start, opacity, progress));
    });
}

TimedAction* fadeIn(float seconds) { return fadeTo(seconds, OPAQUE); }

TimedAction* fadeOut(float seconds) { return fadeTo(seconds, 0); }

TimedAction* animate(FrameAnimation* animation) {
    // A node that isn't a sprite gives null, and the action then just lets its time pass.
    const auto asSprite = [](Node& node) { return dynamic_cast<Sprite*>(&node); };
    // The captured reference keeps the animation alive for as long as the action exists.
    const auto showFrame = [held = Ref(animation)](Node&, Sprite* sprite, float progress) {
        const auto& frames = held->getFrames();
        if (sprite == nullptr || frames.empty()) return;

        // The nudge keeps a frame from being shown twice when the game runs at a multiple of the animation's rate.
        constexpr float NUDGE = 1e-3f;
        // With 4 frames, progress 0.5 gives 2.001 and so frame 2. Progress 1 gives 4, past the
        // end, which the `min` below turns into 3.
        const auto index = static_cast<std::size_t>(progress * static_cast<float>(frames.size()) + NUDGE);
        sprite->setSpriteFrame(frames[std::min(index, frames.size() - 1)]);
    };
    return change(animation->getDuration(), asSprite, showFrame);
}

// Leaves the node alone and reports values to the delegate, which is held by reference and must
// outlive the action.
TimedAction* tween(float seconds, std::string key, float from, float to, TweenDelegate& delegate) {
    return change(
        seconds, [from](const Node&) { return from; },
        [key = std::move(key), to, &delegate](Node&, float start, float progress) {
            delegate.updateTweenAction(std::lerp(start, to, progress), key);
        });
}

TimedAction* easeSineInOut(TimedAction* action) {
    // Slow at both ends: 0.25 becomes about 0.15, while 0.5 stays 0.5.
    return make<Eased>(action, [](float t) { return (1.0f - std::cos(std::numbers::pi_v<float> * t)) / 2.0f; });
}

TimedAction* easeOut(TimedAction* action, float rate) {
    // A rate above 1 starts fast and slows down: with rate 2, progress 0.25 becomes 0.5. The rate
    // must not be 0.
    return make<Eased>(action, [rate](float t) { return std::pow(t, 1.0f / rate); });
}

}  // namespace stage::actions
