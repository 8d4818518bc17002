#pragma once

#include "engine/globals/CacheManager/CacheManager.h"
#include "engine/globals/Globals.h"

namespace engine {

/// The one cache of a class: `cache<TextureCache>().get(path)`.
template <typename Cache>
Cache& cache() {
    return globals().getCacheManager().getCache<Cache>();
}

}  // namespace engine
