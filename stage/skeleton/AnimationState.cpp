#include "stage/skeleton/AnimationState.h"

#include <algorithm>

#include "stage/skeleton/Skeleton.h"
#include "stage/skeleton/SkeletonData.h"

namespace stage {
namespace {

/// Summed frame times fall a little short, which must not cost an animation an extra frame.
constexpr float TIME_TOLERANCE = 1e-4f;

TrackEntry entryFor(const SkeletonAnimation& animation, bool loop) {
    return {.animation = &animation, .loop = loop, .endTime = animation.duration};
}

}  // namespace

void AnimationState::set(const SkeletonAnimation& animation, bool loop) {
    clear();
    // Whatever the listener started on hearing of that end gives way unannounced, or it could answer every end for
    // ever.
    mQueued.clear();
    start(entryFor(animation, loop));
}

void AnimationState::add(const SkeletonAnimation& animation, bool loop) {
    mQueued.push_back(entryFor(animation, loop));
    startQueued();
}

void AnimationState::clear() {
    mQueued.clear();
    if (mCurrent) end();
}

void AnimationState::update(float seconds) {
    while (mCurrent) {
        // An animation without length uses up no time, so it gets one pass to a frame.
        const bool isInstant = mCurrent->endTime <= TIME_TOLERANCE;
        const auto leftOver = playPass(seconds);
        if (!leftOver) return;

        if (mCurrent->loop && mQueued.empty()) {
            mCurrent->time = 0;
        } else {
            end();
            startQueued();
        }
        if (isInstant || *leftOver <= 0) return;
        seconds = *leftOver;
    }
}

void AnimationState::apply() {
    if (mCurrent) mSkeleton.pose(*mCurrent->animation, mCurrent->time);
}

void AnimationState::start(const TrackEntry& entry) {
    mCurrent = entry;
    ++mChanges;
    // Posed at once, so that a frame drawn before the next update does not flash the old pose.
    apply();
    notify(AnimationEventType::Start, nullptr, 0);
}

void AnimationState::end() {
    const int loopCount = mCurrent->loopCount;
    mCurrent.reset();
    ++mChanges;
    notify(AnimationEventType::End, nullptr, loopCount);
}

void AnimationState::startQueued() {
    if (mCurrent || mQueued.empty()) return;
    const TrackEntry next = mQueued.front();
    mQueued.pop_front();
    start(next);
}

std::optional<float> AnimationState::playPass(float seconds) {
    TrackEntry& entry = *mCurrent;
    const float from = std::min(entry.time, entry.endTime);
    const float to = from + seconds;
    const bool completes = to >= entry.endTime - TIME_TOLERANCE;
    entry.time = completes ? entry.endTime : to;
    apply();

    for (const SkeletonEvent& event : entry.animation->events) {
        const bool isDue = event.time >= from && (event.time < to || completes);
        if (isDue && !notify(AnimationEventType::Custom, &event, entry.loopCount)) return std::nullopt;
    }
    if (!completes || !notify(AnimationEventType::Complete, nullptr, ++entry.loopCount)) return std::nullopt;
    return to - entry.endTime;
}

bool AnimationState::notify(AnimationEventType type, const SkeletonEvent* event, int loopCount) {
    const unsigned changesBefore = mChanges;
    mListener(type, event, loopCount);
    return mChanges == changesBefore;
}

}  // namespace stage
