#pragma once

#include <memory>
#include <string>

#include "engine/globals/CacheManager/Caches/BaseCache.h"

namespace stage {
struct SkeletonData;
}

namespace engine {

/// Skeletons by the stem of their files: stem + ".json", and the atlas stem + ".txt" if there is one.
class SkeletonDataCache : public BaseCache<std::shared_ptr<const stage::SkeletonData>> {
public:
    void clearUnusedItems() override { removeUnsharedEntries(); }

protected:
    std::shared_ptr<const stage::SkeletonData> createCachedObject(const std::string& stem) override;
};

}  // namespace engine
