#pragma once

#include <string>

#include "stage/graphics/NamedCache.h"
#include "stage/graphics/SpriteFrame.h"

namespace stage {

/// Finds the images that a skeleton names. A fault throws a `std::exception` that describes it.
class SkeletonAtlas {
public:
    /// Without regions of its own.
    SkeletonAtlas() = default;

    explicit SkeletonAtlas(const std::string& path);

    /// One of the atlas's regions, else a loaded sprite frame, else an image file.
    Ref<SpriteFrame> findImage(const std::string& name) const;

private:
    NamedCache<SpriteFrame> mRegions;
};

}  // namespace stage
