#pragma once

#include <memory>
#include <string>

#include "engine/globals/CacheManager/Caches/BaseCache.h"
#include "engine/utilities/FileUtilities.h"
#include "stage/files/PropertyList.h"

namespace engine {

/// Property lists, such as particle descriptions, by path. One that cannot be read is empty.
class ValueMapCache : public BaseCache<std::shared_ptr<const stage::PropertyMap>> {
protected:
    std::shared_ptr<const stage::PropertyMap> createCachedObject(const std::string& path) override {
        const auto entries = stage::readPropertyList(FileUtilities::getWritablePathIfExists(path));
        return std::make_shared<stage::PropertyMap>(entries.value_or(stage::PropertyMap()));
    }
};

}  // namespace engine
