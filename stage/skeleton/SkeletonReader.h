/*
 * Declares the reader that fills a SkeletonData from JSON: read is the entry, and the private
 * methods convert one kind of object each, looking names up in what was stored before.
 */
#pragma once

#include <json/forwards.h>

#include <string>

#include "stage/skeleton/SkeletonData.h"

namespace stage {

class SkeletonAtlas;

/// Fills skeleton data from its JSON. A fault throws a `std::exception` that describes it.
class SkeletonReader {
public:
    SkeletonReader(const SkeletonAtlas& atlas, SkeletonData& data) : mAtlas(atlas), mData(data) {}

    void read(const Json::Value& root);

private:
    BoneData readBone(const Json::Value& bone) const;
    // Not const, because naming an unknown attachment adds it to the data.
    SlotData readSlot(const Json::Value& slot);
    const Attachment* addAttachment(const std::string& name, const Json::Value& description);
    const Attachment* findAttachment(const Json::Value& name);

    SkeletonAnimation readAnimation(const std::string& name, const Json::Value& description);
    BoneTimelines readBoneTimelines(const std::string& bone, const Json::Value& timelines) const;
    SlotTimelines readSlotTimelines(const std::string& slot, const Json::Value& timelines);

    // Both references must outlive the reader, which owns neither.
    const SkeletonAtlas& mAtlas;
    SkeletonData& mData;
};

}  // namespace stage
