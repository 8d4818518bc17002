#pragma once

namespace engine {

/// What the cache manager asks of every cache.
class ICache {
public:
    ICache() = default;
    ICache(const ICache&) = delete;
    ICache& operator=(const ICache&) = delete;
    virtual ~ICache() = default;

    virtual void clear() = 0;
    virtual void clearUnusedItems() = 0;
};

}  // namespace engine
