/*
 * Resolves config keys through the cache manager: the existence test puts the config data path
 * before the key, while the lookup hands `ConfigCache` the bare key.
 */
#include "engine/globals/Config.h"

#include "engine/globals/CacheManager/CacheManager.h"
#include "engine/globals/CacheManager/Caches/ConfigCache.h"
#include "engine/globals/CacheManager/Caches/JsonCache.h"
#include "engine/globals/Globals.h"

namespace engine {

bool hasConfig(const std::string& key) { return JsonCache::exists(ConfigCache::CONFIG_DATA_PATH + key); }

const Serialized& configRecord(const std::string& key) {
    return *globals().getCacheManager().getCache<ConfigCache>().get(key);
}

}  // namespace engine
