#pragma once

#include <memory>
#include <string_view>

#include "stage/scene/Node.h"
#include "stage/skeleton/AnimationState.h"
#include "stage/skeleton/Skeleton.h"

namespace stage {

/// Shows an animated skeleton around its own origin. It starts updating itself whenever it enters the scene; to drive
/// it by hand, call `unscheduleUpdate`, then `getState().apply()` and `getSkeleton().updateWorldTransforms()`.
class SkeletonNode : public Node {
public:
    /// The data must not be null.
    explicit SkeletonNode(std::shared_ptr<const SkeletonData> data);

    Skeleton& getSkeleton() { return mSkeleton; }
    AnimationState& getState() { return mState; }

    /// See `AnimationState::set`. Gives the entry that is current afterwards. A name that the skeleton lacks is logged,
    /// changes nothing and gives null.
    TrackEntry* setAnimation(std::string_view name, bool loop);

    /// See `AnimationState::add`.
    void addAnimation(std::string_view name, bool loop);

    void setTimeScale(float scale) { mTimeScale = scale; }

    /// The listener may remove or release this node. Its owner must clear it before going.
    void setListener(AnimationState::Listener listener) { mListener = std::move(listener); }

    void onEnter() override;
    void update(float seconds) override;

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    const SkeletonAnimation* findAnimation(std::string_view name) const;
    void tellListener(AnimationEventType type, const SkeletonEvent* event, int loopCount);

    Skeleton mSkeleton;
    AnimationState mState;
    AnimationState::Listener mListener;
    float mTimeScale = 1;
};

}  // namespace stage
