#pragma once

#include <string>

#include "engine/globals/CacheManager/Caches/BaseCache.h"

namespace stage {
class SpriteFrame;
}

namespace engine {

/// The director's atlas frames, by name.
class SpriteFrameCache : public BaseCache<stage::SpriteFrame*> {
public:
    /// A name that no frame has is taken for the path of an atlas, which is loaded. Null when there is still no such
    /// frame.
    stage::SpriteFrame* get(const std::string& name) override;
    bool remove(std::string name) override;
    bool contains(const std::string& name) const override;
    void clear() override;
    void clearUnusedItems() override;

protected:
    stage::SpriteFrame* createCachedObject(const std::string& name) override;
};

}  // namespace engine
