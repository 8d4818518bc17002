#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "stage/actions/Action.h"
#include "stage/core/Color.h"
#include "stage/core/Geometry.h"

namespace stage {

class FrameAnimation;

/// Receives the values of a `tween`. It must outlive the action; usually it is the node itself.
class TweenDelegate {
public:
    virtual void updateTweenAction(float value, const std::string& key) = 0;

protected:
    ~TweenDelegate() = default;
};

/// The actions, for `Node::runAction`:
///
///     node->runAction(sequence(delay(0.5f), easeOut(moveTo(0.6f, target), 2.0f), call([this] { arrive(); })));
///
/// Durations come first and are seconds. A "to" action reads its starting value when its turn comes.
/// Like everything from `make`, an action that is neither run nor held goes at the end of the frame.
namespace actions {

TimedAction* delay(float seconds);
Action* call(std::function<void()> function);

/// Takes the node from its parent, with clean-up.
Action* removeSelf();

/// One after another; time left over by one step goes to the next.
Action* sequence(const std::vector<Action*>& steps);

template <std::convertible_to<Action*>... Steps>
Action* sequence(const Steps&... steps) {
    return sequence(std::vector<Action*>{steps...});
}

Action* repeatForever(Action* action);

/// Ends exactly on the target.
TimedAction* moveTo(float seconds, Vec2 target);

/// Adds to whatever else moves the node meanwhile.
TimedAction* moveBy(float seconds, Vec2 offset);

/// Along a cubic Bezier curve; all points are in the parent's space.
TimedAction* bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 target);

/// Takes the short way round.
TimedAction* rotateTo(float seconds, float degrees);
TimedAction* rotateBy(float seconds, float degrees);

TimedAction* scaleTo(float seconds, float scale);
TimedAction* scaleTo(float seconds, float scaleX, float scaleY);

TimedAction* tintTo(float seconds, Color3 color);

/// Channels stop at 0 and 255.
TimedAction* tintBy(float seconds, int red, int green, int blue);

TimedAction* fadeTo(float seconds, std::uint8_t opacity);
TimedAction* fadeIn(float seconds);
TimedAction* fadeOut(float seconds);

/// Shows the frames once, on a `Sprite`, and leaves the last one showing.
TimedAction* animate(FrameAnimation* animation);

TimedAction* tween(float seconds, std::string key, float from, float to, TweenDelegate& delegate);

TimedAction* easeSineInOut(TimedAction* action);

/// Starts fast and slows down: progress t becomes t^(1/rate).
TimedAction* easeOut(TimedAction* action, float rate);

}  // namespace actions

}  // namespace stage
