/*
 * Looks atlas frames up in the director's cache and, on a miss, loads an atlas and looks again.
 * The inherited `mEntries` stays empty.
 */
#include "engine/globals/CacheManager/Caches/SpriteFrameCache.h"

#include "stage/graphics/SpriteFrameCache.h"
#include "stage/scene/Director.h"

namespace engine {
namespace {

stage::SpriteFrameCache& frames() { return stage::Director::getInstance().getSpriteFrameCache(); }

}  // namespace

stage::SpriteFrame* SpriteFrameCache::get(const std::string& name) {
    stage::SpriteFrame* frame = frames().find(name);
    return frame ? frame : createCachedObject(name);
}

stage::SpriteFrame* SpriteFrameCache::createCachedObject(const std::string& name) {
    // The name serves as the atlas path here, yet the lookup after it is still for a frame of that
    // name.
    frames().addAtlas(name);
    return frames().find(name);
}

bool SpriteFrameCache::remove(std::string name) {
    frames().remove(name);
    // Also true when there was no such frame to begin with.
    return !contains(name);
}

bool SpriteFrameCache::contains(const std::string& name) const { return frames().find(name) != nullptr; }

void SpriteFrameCache::clear() { frames().clear(); }

void SpriteFrameCache::clearUnusedItems() { frames().removeUnused(); }

}  // namespace engine
