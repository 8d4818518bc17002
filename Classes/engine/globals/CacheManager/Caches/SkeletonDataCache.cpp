/*
 * Loads a skeleton from its two files, with the atlas being optional.
 */
#include "engine/globals/CacheManager/Caches/SkeletonDataCache.h"

#include "engine/utilities/FileUtilities.h"
#include "stage/skeleton/SkeletonData.h"

namespace engine {

std::shared_ptr<const stage::SkeletonData> SkeletonDataCache::createCachedObject(const std::string& stem) {
    const std::string atlasPath = FileUtilities::getWritablePathIfExists(stem + ".txt");
    // An empty atlas path stands for "no atlas". The check is needed because `atlasPath` is filled
    // in whether or not the file exists.
    auto skeletonData = stage::SkeletonData::load(FileUtilities::getWritablePathIfExists(stem + ".json"),
                                                  FileUtilities::doesFileExist(atlasPath) ? atlasPath : "");
    ENGINE_ASSERT(skeletonData, "Error reading skeleton data.");
    return skeletonData;
}

}  // namespace engine
