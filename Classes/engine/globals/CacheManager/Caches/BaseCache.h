#pragma once

#include <string>
#include <unordered_map>

#include "engine/globals/CacheManager/Caches/ICache.h"
#include "engine/utilities/Logger.h"

namespace engine {

/// A cache that makes each entry from its key when it is first asked for.
template <class T>
class BaseCache : public ICache {
public:
    virtual T get(const std::string& key) {
        if (!contains(key)) {
            mEntries.insert_or_assign(key, createCachedObject(key));
        }
        return mEntries.at(key);
    }

    /// The key is a copy, since callers may pass the entry's own.
    virtual bool remove(std::string key) { return mEntries.erase(key) > 0; }

    virtual bool contains(const std::string& key) const { return mEntries.contains(key); }

    void clear() override {
        const std::size_t infiniThreshold = mEntries.size() + 1;
        std::size_t infiniCounter = 0;
        while (!mEntries.empty() && remove(mEntries.begin()->first)) {
            ENGINE_ASSERT(++infiniCounter <= infiniThreshold,
                          "BaseCache: Infinite Loop on clear, remove is not working correctly");
        }
    }

    /// Keeps everything: only some caches can tell what is in use.
    void clearUnusedItems() override {}

protected:
    virtual T createCachedObject(const std::string& key) = 0;

    /// For caches of shared pointers: drops what nobody else holds.
    void removeUnsharedEntries() requires requires(T entry) { entry.use_count(); }
    {
        std::erase_if(mEntries, [](const auto& entry) { return entry.second.use_count() <= 1; });
    }

    std::unordered_map<std::string, T> mEntries;
};

}  // namespace engine
