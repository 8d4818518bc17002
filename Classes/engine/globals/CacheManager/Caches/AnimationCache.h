#pragma once

#include <string>

#include "engine/globals/CacheManager/Caches/BaseCache.h"

namespace stage {
class FrameAnimation;
}

namespace engine {

/// The director's frame animations. The one called "spark" is the loaded frames "spark_1.png", "spark_2.png" and so on.
class AnimationCache : public BaseCache<stage::FrameAnimation*> {
public:
    static constexpr float DEFAULT_FRAMES_PER_SECOND = 30.0f;

    /// Null when there is no first frame. An animation keeps the rate with which it was first asked for.
    stage::FrameAnimation* get(const std::string& name, float framesPerSecond);
    stage::FrameAnimation* get(const std::string& name) override { return get(name, DEFAULT_FRAMES_PER_SECOND); }
    bool remove(std::string name) override;
    bool contains(const std::string& name) const override;
    void clear() override;

protected:
    stage::FrameAnimation* createCachedObject(const std::string& name, float framesPerSecond);
    stage::FrameAnimation* createCachedObject(const std::string& name) override {
        return createCachedObject(name, DEFAULT_FRAMES_PER_SECOND);
    }
};

}  // namespace engine
