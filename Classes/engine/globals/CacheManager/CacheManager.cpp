/*
 * Creates the four standard caches up front and finds any cache by its class. Clearing and
 * destruction go through the `ICache` interface, in an order that follows creation.
 */
#include "engine/globals/CacheManager/CacheManager.h"

#include "engine/globals/CacheManager/Caches/AnimationCache.h"
#include "engine/globals/CacheManager/Caches/GLProgramCache.h"
#include "engine/globals/CacheManager/Caches/SpriteFrameCache.h"
#include "engine/globals/CacheManager/Caches/TextureCache.h"

namespace engine {

// The order counts: `clearAllUnusedItems` walks it backwards, so textures, added first, are
// cleared last.
CacheManager::CacheManager() {
    addCache<TextureCache>();
    addCache<SpriteFrameCache>();
    addCache<AnimationCache>();
    addCache<GLProgramCache>();
}

CacheManager::~CacheManager() { removeAllCaches(); }

void CacheManager::clearAllCaches() {
    for (const auto& cache : mCaches) cache->clear();
}

void CacheManager::clearAllUnusedItems() {
    // Newest first: skeletons and frames hold textures, which count as unused only once those have gone.
    for (auto cache = mCaches.rbegin(); cache != mCaches.rend(); ++cache) (*cache)->clearUnusedItems();
}

void CacheManager::removeAllCaches() {
    // Some caches keep their items in the director, so destroying the cache objects alone would
    // leave those items there.
    clearAllCaches();
    mCaches.clear();
}

ICache* CacheManager::findCache(const std::type_info& type) const {
    for (const auto& entry : mCaches) {
        ICache& cache = *entry;
        // Compares the exact dynamic class, so a derived cache is not found under its base.
        if (typeid(cache) == type) return &cache;
    }
    return nullptr;
}

}  // namespace engine
