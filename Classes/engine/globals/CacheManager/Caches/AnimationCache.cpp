/*
 * Builds frame animations from numbered sprite frames and stores them in the director's cache, not
 * in the inherited `mEntries`. That is why each method that reads or changes entries is overridden
 * here.
 */
#include "engine/globals/CacheManager/Caches/AnimationCache.h"

#include "engine/globals/CacheManager/CacheManager.h"
#include "engine/globals/CacheManager/Caches/SpriteFrameCache.h"
#include "engine/globals/Globals.h"
#include "stage/graphics/NamedCache.h"
#include "stage/graphics/SpriteFrame.h"
#include "stage/scene/Director.h"

namespace engine {
namespace {

stage::NamedCache<stage::FrameAnimation>& animations() { return stage::Director::getInstance().getAnimationCache(); }

}  // namespace

stage::FrameAnimation* AnimationCache::get(const std::string& name, float framesPerSecond) {
    // The rate matters only on this path; a stored animation is returned whatever rate is passed.
    if (!contains(name)) animations().add(name, createCachedObject(name, framesPerSecond));
    return animations().find(name);
}

stage::FrameAnimation* AnimationCache::createCachedObject(const std::string& name, float framesPerSecond) {
    auto& frameCache = globals().getCacheManager().getCache<SpriteFrameCache>();
    std::vector<stage::Ref<stage::SpriteFrame>> frames;
    // The number is the count so far plus one, and the first gap ends the animation: with
    // "spark_1.png", "spark_2.png" and "spark_4.png" it gets two frames. The failed lookup for
    // "spark_3.png" also tries that name as an atlas.
    while (stage::SpriteFrame* frame = frameCache.get(name + "_" + std::to_string(frames.size() + 1) + ".png")) {
        frames.emplace_back(frame);
    }
    return frames.empty() ? nullptr : stage::make<stage::FrameAnimation>(std::move(frames), 1.0f / framesPerSecond);
}

bool AnimationCache::remove(std::string name) {
    animations().remove(name);
    return !contains(name);
}

bool AnimationCache::contains(const std::string& name) const { return animations().find(name) != nullptr; }

void AnimationCache::clear() { animations().clear(); }

}  // namespace engine
