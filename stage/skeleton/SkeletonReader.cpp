/*
 * Turns a skeleton's JSON into bones, slots, attachments and animations, checking names and key
 * order on the way. The sections are read in order of dependence: sprite sheets, bones,
 * attachments, slots, then animations, because lookups search what has been stored so far. Bones
 * and slots are referred to by index, attachments by pointer into the data's map. A fault throws
 * and leaves the data partly filled.
 */
#include "stage/skeleton/SkeletonReader.h"

#include <algorithm>
#include <stdexcept>

#include "stage/files/Files.h"
#include "stage/files/JsonFile.h"
#include "stage/graphics/SpriteFrameCache.h"
#include "stage/scene/Director.h"
#include "stage/skeleton/SkeletonAtlas.h"

namespace stage {
namespace {

// Never returns, so callers may use the looked-up result right after their check.
[[noreturn]] void failUnknown(const std::string& kind, const std::string& name) {
    throw std::runtime_error("there is no " + kind + " \"" + name + "\"");
}

template <typename Named>
std::size_t indexOf(const std::vector<Named>& items, const std::string& kind, const std::string& name) {
    const auto found = std::ranges::find(items, name, &Named::name);
    if (found == items.end()) failUnknown(kind, name);
    return static_cast<std::size_t>(found - items.begin());
}

/// Iterating over anything but a list would silently find nothing.
const Json::Value& list(const Json::Value& object, const char* key) {
    const Json::Value& member = object[key];
    if (!member.isNull() && !member.isArray()) throw std::runtime_error(std::string("\"") + key + "\" must be a list");
    return member;
}

Vec2 readPosition(const Json::Value& object) { return {json::number(object, "x"), json::number(object, "y")}; }

// "scale" sets both axes and a single key overrides its own: scale 2 with an x of 3 gives (3, 2).
// With none of them the result is (1, 1).
Vec2 readScale(const Json::Value& object, const char* xKey, const char* yKey) {
    const float both = json::number(object, "scale", 1);
    return {json::number(object, xKey, both), json::number(object, yKey, both)};
}

Placement readPlacement(const Json::Value& object) {
    return {readPosition(object), json::number(object, "rotation"), readScale(object, "scaleX", "scaleY")};
}

FloatColor readColor(const Json::Value& object) {
    // A missing colour is white.
    const std::string text = object.get("color", "ffffff").asString();
    const auto color = FloatColor::fromHex(text);
    if (!color) failUnknown("colour", text);
    return *color;
}

// Accepts three forms: nothing for linear, a list in the order x1, y1, x2, y2, or a name that
// Curve::named knows.
Curve readCurve(const Json::Value& curve) {
    if (curve.isNull()) return {};
    if (curve.isArray()) {
        if (curve.size() != 4) throw std::runtime_error("a curve needs four numbers");
        return {curve[0].asFloat(), curve[1].asFloat(), curve[2].asFloat(), curve[3].asFloat()};
    }
    const auto named = Curve::named(curve.asString());
    if (!named) failUnknown("curve", curve.asString());
    return *named;
}

template <typename Timed>
float endOf(const std::vector<Timed>& keys) {
    return keys.empty() ? 0 : keys.back().time;
}

// Equal times pass, which lets a value jump at once: after a key at 0.5, another at 0.5 is
// accepted and 0.4 throws. For the first key the limit is 0, so negative times throw too.
template <typename Timed>
float readTimeAfter(const std::vector<Timed>& earlier, const Json::Value& key) {
    const float time = json::number(key, "time");
    if (time < endOf(earlier)) throw std::runtime_error("keys must stand in order of time, from 0");
    return time;
}

template <typename ReadValue>
auto readTimeline(const Json::Value& timelines, const char* name, ReadValue readValue) {
    Timeline<decltype(readValue(timelines))> timeline;
    for (const Json::Value& key : list(timelines, name)) {
        timeline.push_back({readTimeAfter(timeline, key), readValue(key), readCurve(key["curve"])});
    }
    return timeline;
}

float timeOfLastKey(const SkeletonAnimation& animation) {
    float last = endOf(animation.events);
    for (const BoneTimelines& bone : animation.bones) {
        last = std::max({last, endOf(bone.translate), endOf(bone.rotate), endOf(bone.scale)});
    }
    for (const SlotTimelines& slot : animation.slots)
        last = std::max({last, endOf(slot.color), endOf(slot.attachment)});
    return last;
}

}  // namespace

void SkeletonReader::read(const Json::Value& root) {
    for (const Json::Value& sheet : list(root, "atlases")) {
        Director::getInstance().getSpriteFrameCache().requireAtlas(files::preferWritable(sheet.asString()));
    }
    for (const Json::Value& bone : list(root, "bones")) mData.bones.push_back(readBone(bone));
    if (mData.bones.empty()) throw std::runtime_error("it has no bones");

    // These come before the slots, since a slot naming an attachment that is not yet stored would
    // add a plain one under that name.
    for (const auto& name : root["attachments"].getMemberNames()) addAttachment(name, root["attachments"][name]);
    for (const Json::Value& slot : list(root, "slots")) mData.slots.push_back(readSlot(slot));
    for (const auto& name : root["animations"].getMemberNames()) {
        mData.animations.push_back(readAnimation(name, root["animations"][name]));
    }
}

BoneData SkeletonReader::readBone(const Json::Value& bone) const {
    BoneData data{json::text(bone, "name"), std::nullopt, readPlacement(bone)};
    // The bone itself is not stored yet, so it cannot be its own parent, and cycles cannot arise.
    // Skeleton::updateWorldTransforms relies on this order.
    if (bone.isMember("parent")) data.parent = indexOf(mData.bones, "earlier bone", json::text(bone, "parent"));
    return data;
}

SlotData SkeletonReader::readSlot(const Json::Value& slot) {
    return {.name = json::text(slot, "name"),
            .bone = indexOf(mData.bones, "bone", json::text(slot, "bone")),
            .color = readColor(slot),
            .attachment = findAttachment(slot["attachment"]),
            .additive = slot["additive"].asBool()};
}

const Attachment* SkeletonReader::addAttachment(const std::string& name, const Json::Value& description) {
    const Ref<SpriteFrame> frame = mAtlas.findImage(description.get("image", name).asString());
    const Size size{json::number(description, "width", frame->getSize().width),
                    json::number(description, "height", frame->getSize().height)};
    // A 64 by 32 image gets its corner at (-32, -16), so rotation and scale act around its middle.
    const Rect centred{{-size.width / 2, -size.height / 2}, size};
    // Elements of a std::map do not move when others are added, so pointers held by slots and keys
    // stay valid.
    return &(mData.attachments[name] = {frame, centred, readPlacement(description).toTransform()});
}

// A null name means an empty slot. An unknown name is taken as an image name and gets an
// attachment with default size and placement, stored so that later uses share it.
const Attachment* SkeletonReader::findAttachment(const Json::Value& name) {
    if (name.isNull()) return nullptr;
    const auto known = mData.attachments.find(name.asString());
    return known != mData.attachments.end() ? &known->second : addAttachment(name.asString(), Json::objectValue);
}

SkeletonAnimation SkeletonReader::readAnimation(const std::string& name, const Json::Value& description) {
    SkeletonAnimation animation;
    animation.name = name;
    for (const auto& bone : description["bones"].getMemberNames()) {
        animation.bones.push_back(readBoneTimelines(bone, description["bones"][bone]));
    }
    for (const auto& slot : description["slots"].getMemberNames()) {
        animation.slots.push_back(readSlotTimelines(slot, description["slots"][slot]));
    }
    for (const Json::Value& event : list(description, "events")) {
        animation.events.push_back(
            {readTimeAfter(animation.events, event), json::text(event, "name"), event["text"].asString()});
    }
    // A stated duration can only lengthen the animation: with the last key at 1.5, a duration of 1
    // gives 1.5 and 2 gives 2.
    animation.duration = std::max(json::number(description, "duration"), timeOfLastKey(animation));
    return animation;
}

BoneTimelines SkeletonReader::readBoneTimelines(const std::string& bone, const Json::Value& timelines) const {
    return {indexOf(mData.bones, "bone", bone), readTimeline(timelines, "translate", readPosition),
            readTimeline(timelines, "rotate", [](const Json::Value& key) { return json::number(key, "angle"); }),
            readTimeline(timelines, "scale", [](const Json::Value& key) { return readScale(key, "x", "y"); })};
}

SlotTimelines SkeletonReader::readSlotTimelines(const std::string& slot, const Json::Value& timelines) {
    // An attachment key without a name gives null, which empties the slot from that time on.
    return {
        indexOf(mData.slots, "slot", slot), readTimeline(timelines, "color", readColor),
        readTimeline(timelines, "attachment", [this](const Json::Value& key) { return findAttachment(key["name"]); })};
}

}  // namespace stage
