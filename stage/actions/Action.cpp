/*
 * Keeps the clock of timed actions: `begin` resets it, and `advance` applies the progress until
 * the duration is reached.
 */
#include "stage/actions/Action.h"

#include "stage/core/Time.h"
#include "stage/scene/Node.h"

namespace stage {

bool Playback::canContinue() const { return node != nullptr && node->isActive(); }

TimedAction::TimedAction(float duration) : mDuration(duration > 0.0f ? duration : 0.0f) {}

void TimedAction::begin(Node& node) {
    mElapsed = 0.0;
    prepare(node);
}

std::optional<float> TimedAction::advance(const Playback& playback, float seconds) {
    mElapsed += seconds;
    if (mElapsed < mDuration - TIME_TOLERANCE) {
        apply(*playback.node, static_cast<float>(mElapsed / mDuration));
        return std::nullopt;
    }
    apply(*playback.node, 1.0f);
    // Finishing within the tolerance would make this slightly negative, hence the 0. An action of
    // 2 seconds at 2.5 leaves 0.5.
    return static_cast<float>(std::max(0.0, mElapsed - mDuration));
}

}  // namespace stage
