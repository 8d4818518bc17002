#pragma once

#include <memory>
#include <string>

#include "engine/globals/CacheManager/Caches/BaseCache.h"

namespace Json {
class Value;
}

namespace engine {

/// The parsed documents of "data/content/", by name without the ending.
class JsonCache : public BaseCache<std::shared_ptr<const Json::Value>> {
public:
    /// The file that stands for `name` now, after aliases, variants and patches.
    static std::string getFullFilePath(const std::string& name);
    /// Whether there is such a file. Asking `get` for a missing one is fatal.
    static bool exists(const std::string& name);

    /// Always true: afterwards there is no such entry.
    bool remove(std::string name) override;
    void clearUnusedItems() override;

protected:
    std::shared_ptr<const Json::Value> createCachedObject(const std::string& name) override;
};

}  // namespace engine
