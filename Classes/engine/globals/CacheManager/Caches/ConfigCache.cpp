/*
 * Loads a config record from its key and names it after that key.
 */
#include "engine/globals/CacheManager/Caches/ConfigCache.h"

#include "engine/globals/Globals.h"
#include "engine/globals/SerializedFactory.h"

namespace engine {

const Serialized* ConfigCache::createCachedObject(const std::string& key) {
    auto record = globals().getSerializedFactory().createSerializedObject(CONFIG_DATA_PATH + key);
    record->setName(key);
    // `mRecords` owns the record; the base's map holds only this plain pointer.
    return mRecords.emplace_back(std::move(record)).get();
}

}  // namespace engine
