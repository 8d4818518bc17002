/*
 * Works out where one skeleton's bones are and what its slots show. Set-up values or animation
 * keys go into the local placements first; updateWorldTransforms then derives the world values,
 * and callers must run it after pose or setToSetupPose, which leave those values as they were.
 */
#include "stage/skeleton/Skeleton.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

namespace stage {
namespace {

Vec2 multiplied(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }

// The keys must not be empty. Before the first key its value holds, after the last key the last
// one does.
template <typename Value>
Value sample(const Timeline<Value>& keys, float time) {
    // Takes the first key strictly later than the time, so the divisor below is above zero and the
    // last of several keys at one time wins: with keys at 0, 1, 1 and 2, time 1 starts from the
    // second key at 1.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key<Value>::time);
    if (next == keys.begin()) return next->value;

    const Key<Value>& previous = *std::prev(next);
    // Attachments cannot blend.
    if constexpr (!std::is_pointer_v<Value>) {
        if (next != keys.end()) {
            using std::lerp;
            const float progress = (time - previous.time) / (next->time - previous.time);
            return lerp(previous.value, next->value, previous.curve(progress));
        }
    }
    return previous.value;
}

}  // namespace

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data)
    : mData(std::move(data)), mBones(mData->bones.size()), mSlots(mData->slots.size()) {
    setToSetupPose();
    updateWorldTransforms();
}

const Slot* Skeleton::findSlot(std::string_view name) const {
    const auto found = std::ranges::find_if(mSlots, [name](const Slot& slot) { return slot.data->name == name; });
    return found != mSlots.end() ? &*found : nullptr;
}

void Skeleton::setToSetupPose() {
    for (std::size_t i = 0; i < mBones.size(); ++i) mBones[i].local = mData->bones[i].setup;
    for (std::size_t i = 0; i < mSlots.size(); ++i) {
        const SlotData& setup = mData->slots[i];
        mSlots[i] = {&setup, &mBones[setup.bone], setup.color, setup.attachment};
    }
}

// Offsets start from the set-up pose, so repeated calls do not add up: set-up rotation 30 with key
// 15 gives 45 each time. What the animation does not key stays as it was.
void Skeleton::pose(const SkeletonAnimation& animation, float time) {
    for (const BoneTimelines& keys : animation.bones) {
        const Placement& setup = mData->bones[keys.bone].setup;
        Placement& local = mBones[keys.bone].local;
        if (!keys.translate.empty()) local.position = setup.position + sample(keys.translate, time);
        if (!keys.rotate.empty()) local.rotation = setup.rotation + sample(keys.rotate, time);
        if (!keys.scale.empty()) local.scale = multiplied(setup.scale, sample(keys.scale, time));
    }
    for (const SlotTimelines& keys : animation.slots) {
        Slot& slot = mSlots[keys.slot];
        if (!keys.color.empty()) slot.color = sample(keys.color, time);
        if (!keys.attachment.empty()) slot.attachment = sample(keys.attachment, time);
    }
}

void Skeleton::updateWorldTransforms() {
    static constexpr Bone ORIGIN;
    // One pass is enough because a parent stands before its children.
    for (std::size_t i = 0; i < mBones.size(); ++i) {
        const auto parentIndex = mData->bones[i].parent;
        const Bone& parent = parentIndex ? mBones[*parentIndex] : ORIGIN;
        Bone& bone = mBones[i];
        bone.toWorld = parent.toWorld * bone.local.toTransform();
        bone.worldRotation = parent.worldRotation + bone.local.rotation;
        bone.worldScale = multiplied(parent.worldScale, bone.local.scale);
    }
}

}  // namespace stage
