#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "stage/skeleton/SkeletonData.h"

namespace stage {

/// A bone as it is posed now. Its "world" is the skeleton's own space; those values follow `local` at the next
/// `Skeleton::updateWorldTransforms`.
struct Bone {
    Placement local;  ///< On its parent.
    Transform toWorld;
    float worldRotation = 0;  ///< Counter-clockwise degrees.
    Vec2 worldScale{1, 1};
};

/// A place on a bone where an image can be shown, as it is posed now.
struct Slot {
    const SlotData* data = nullptr;
    const Bone* bone = nullptr;
    FloatColor color;
    const Attachment* attachment = nullptr;
};

/// One pose of shared skeleton data. Its bones and slots keep their addresses for its whole life.
class Skeleton {
public:
    /// Starts in the set-up pose. The data must not be null.
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);
    Skeleton(const Skeleton&) = delete;
    Skeleton& operator=(const Skeleton&) = delete;

    const SkeletonData& getData() const { return *mData; }

    /// Back to front.
    const std::vector<Slot>& getSlots() const { return mSlots; }

    /// Null when there is none.
    const Slot* findSlot(std::string_view name) const;

    void setToSetupPose();

    /// Sets whatever the animation keys to its value at `time`. No events are sent.
    void pose(const SkeletonAnimation& animation, float time);

    void updateWorldTransforms();

private:
    std::shared_ptr<const SkeletonData> mData;
    std::vector<Bone> mBones;
    std::vector<Slot> mSlots;
};

}  // namespace stage
