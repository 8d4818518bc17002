/*
 * Maps document names to files and parses each on first request, while the base class keeps the
 * shared results.
 */
#include "engine/globals/CacheManager/Caches/JsonCache.h"

#include "engine/utilities/FileUtilities.h"

namespace engine {

std::string JsonCache::getFullFilePath(const std::string& name) {
    return FileUtilities::getVariantPath("data/content/" + name + ".json");
}

bool JsonCache::exists(const std::string& name) {
    return FileUtilities::doesWritableOrResourcesPathExist(getFullFilePath(name));
}

bool JsonCache::remove(std::string name) {
    // The base's version would return false for a name that is not there.
    mEntries.erase(name);
    return true;
}

// Documents that a caller still holds stay cached.
void JsonCache::clearUnusedItems() { removeUnsharedEntries(); }

std::shared_ptr<const Json::Value> JsonCache::createCachedObject(const std::string& name) {
    return FileUtilities::getJsonFromFile(getFullFilePath(name));
}

}  // namespace engine
