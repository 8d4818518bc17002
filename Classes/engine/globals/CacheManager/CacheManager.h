#pragma once

#include <memory>
#include <typeinfo>
#include <vector>

#include "engine/globals/BaseGlobal.h"
#include "engine/globals/CacheManager/Caches/ICache.h"

namespace engine {

/// Owns one cache for each kind of resource.
class CacheManager : public BaseGlobal {
public:
    CacheManager();
    ~CacheManager() override;

    /// False when there is a cache of this class already.
    template <class Cache>
    bool addCache() {
        if (findCache(typeid(Cache))) {
            return false;
        }
        mCaches.push_back(std::make_unique<Cache>());
        return true;
    }

    /// Creates the cache on first use.
    template <class Cache>
    Cache& getCache() {
        addCache<Cache>();
        return static_cast<Cache&>(*findCache(typeid(Cache)));
    }

    /// After new content has arrived.
    void clearAllCaches();
    /// Between scenes.
    void clearAllUnusedItems();
    void removeAllCaches();

private:
    ICache* findCache(const std::type_info& type) const;

    std::vector<std::unique_ptr<ICache>> mCaches;
};

}  // namespace engine
