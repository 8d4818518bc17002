#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "stage/core/FloatColor.h"
#include "stage/core/RefCounted.h"
#include "stage/core/Transform.h"
#include "stage/skeleton/Curve.h"

namespace stage {

class SpriteFrame;

/// Where something lies on a bone, or a bone on its parent.
struct Placement {
    Vec2 position;
    float rotation = 0;  ///< Counter-clockwise degrees, unlike a node's.
    Vec2 scale{1, 1};

    Transform toTransform() const { return Transform::compose(position, -rotation, scale); }
};

struct BoneData {
    std::string name;
    std::optional<std::size_t> parent;  ///< Always an earlier bone.
    Placement setup;
};

/// An image that a slot can show.
struct Attachment {
    Ref<SpriteFrame> frame;
    Rect rect;  ///< Centred on the origin.
    Transform toBone;
};

struct SlotData {
    std::string name;
    std::size_t bone = 0;
    FloatColor color;
    const Attachment* attachment = nullptr;
    bool additive = false;
};

template <typename Value>
struct Key {
    float time = 0;
    Value value{};
    Curve curve;  ///< Towards the next key.
};

/// Keys in order of time. An empty timeline changes nothing.
template <typename Value>
using Timeline = std::vector<Key<Value>>;

/// Relative to the bone's set-up pose.
struct BoneTimelines {
    std::size_t bone = 0;
    Timeline<Vec2> translate;
    Timeline<float> rotate;
    Timeline<Vec2> scale;
};

struct SlotTimelines {
    std::size_t slot = 0;
    Timeline<FloatColor> color;
    Timeline<const Attachment*> attachment;
};

/// A moment of an animation that the game is told of.
struct SkeletonEvent {
    float time = 0;
    std::string name;
    std::string text;
};

struct SkeletonAnimation {
    std::string name;
    float duration = 0;
    std::vector<BoneTimelines> bones;
    std::vector<SlotTimelines> slots;
    std::vector<SkeletonEvent> events;  ///< In order of time.
};

/// What all skeletons of one kind share: the set-up pose and the animations. See docs/animation-formats.md.
struct SkeletonData {
    /// Null, with one log line, when a file is damaged. An empty `atlasPath` stands for no atlas.
    static std::shared_ptr<const SkeletonData> load(const std::string& path, const std::string& atlasPath = {});

    SkeletonData() = default;
    SkeletonData(const SkeletonData&) = delete;
    SkeletonData& operator=(const SkeletonData&) = delete;

    /// Null when there is none.
    const SkeletonAnimation* findAnimation(std::string_view name) const;

    std::string path;
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;                    ///< Back to front.
    std::map<std::string, Attachment> attachments;  ///< Slots and timelines point into this.
    std::vector<SkeletonAnimation> animations;
};

}  // namespace stage
