#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/globals/CacheManager/Caches/BaseCache.h"
#include "engine/serialization/Serialized.h"

namespace engine {

/// The config records, by key. Removing one makes the next `get` load it afresh, but the old record
/// lives as long as the cache, so callers may keep pointers to records.
class ConfigCache : public BaseCache<const Serialized*> {
public:
    static inline const std::string CONFIG_DATA_PATH = "configData/";

protected:
    const Serialized* createCachedObject(const std::string& key) override;

private:
    std::vector<std::unique_ptr<const Serialized>> mRecords;
};

}  // namespace engine
