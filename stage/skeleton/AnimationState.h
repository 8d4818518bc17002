#pragma once

#include <deque>
#include <functional>
#include <optional>

namespace stage {

class Skeleton;
struct SkeletonAnimation;
struct SkeletonEvent;

enum class AnimationEventType {
    Start = 0,     ///< The new entry is already current.
    End = 1,       ///< The entry was replaced or cleared, or has run out. It is no longer current.
    Complete = 2,  ///< One pass is over. The entry is still current.
    Custom = 3,    ///< The time of one of the animation's own events was passed.
};

/// One playing of an animation.
struct TrackEntry {
    const SkeletonAnimation* animation = nullptr;
    bool loop = false;
    float time = 0;     ///< Within the current pass. Writing it jumps there, without the events in between.
    float endTime = 0;  ///< The animation's duration.
    int loopCount = 0;  ///< Passes completed.
};

/// Plays animations on a skeleton one after another, on a single track, and tells a listener what happens. The listener
/// may set, add and clear animations.
class AnimationState {
public:
    /// The track's number, for callers that report one.
    static constexpr int TRACK = 0;

    /// `event` is null unless the type is `Custom`.
    using Listener = std::function<void(AnimationEventType type, const SkeletonEvent* event, int loopCount)>;

    AnimationState(Skeleton& skeleton, Listener listener) : mSkeleton(skeleton), mListener(std::move(listener)) {}

    /// Null while the track is empty. Do not keep it across calls that change the track.
    TrackEntry* current() { return mCurrent ? &*mCurrent : nullptr; }

    /// Ends the current entry, forgets the queued ones and starts `animation`, all inside this call.
    void set(const SkeletonAnimation& animation, bool loop);

    /// Starts `animation` when those before it have finished a pass; on an empty track, at once.
    void add(const SkeletonAnimation& animation, bool loop);

    /// Ends the current entry and forgets the queued ones. The pose stays.
    void clear();

    /// Lets time pass, poses the skeleton and sends the events that fall due.
    void update(float seconds);

    /// Poses the skeleton at the current entry's time, without events.
    void apply();

private:
    void start(const TrackEntry& entry);
    void end();
    void startQueued();

    /// Plays no further than the end of the pass, and gives the time that is left over for the next one.
    std::optional<float> playPass(float seconds);

    /// False when the listener has changed what is playing.
    bool notify(AnimationEventType type, const SkeletonEvent* event, int loopCount);

    Skeleton& mSkeleton;
    Listener mListener;
    std::optional<TrackEntry> mCurrent;
    std::deque<TrackEntry> mQueued;
    unsigned mChanges = 0;  ///< Counts the starts and ends of entries.
};

}  // namespace stage
