/*
 * Builds shared skeleton data from files and looks animations up by name. While loading, a
 * std::exception from the atlas or the reader ends in one log line and null, and the half-filled
 * data is dropped.
 */
#include "stage/skeleton/SkeletonData.h"

#include <algorithm>

#include "stage/core/Log.h"
#include "stage/files/JsonFile.h"
#include "stage/skeleton/SkeletonAtlas.h"
#include "stage/skeleton/SkeletonReader.h"

namespace stage {

std::shared_ptr<const SkeletonData> SkeletonData::load(const std::string& path, const std::string& atlasPath) {
    try {
        // The atlas is needed only while reading; the attachments hold their own references to the
        // frames.
        const SkeletonAtlas atlas = atlasPath.empty() ? SkeletonAtlas() : SkeletonAtlas(atlasPath);
        auto data = std::make_shared<SkeletonData>();
        data->path = path;
        SkeletonReader(atlas, *data).read(json::readObject(path));
        return data;
    } catch (const std::exception& fault) {
        log::error("Cannot read the skeleton " + path + ": " + fault.what());
        return nullptr;
    }
}

const SkeletonAnimation* SkeletonData::findAnimation(std::string_view name) const {
    const auto found = std::ranges::find(animations, name, &SkeletonAnimation::name);
    return found != animations.end() ? &*found : nullptr;
}

}  // namespace stage
