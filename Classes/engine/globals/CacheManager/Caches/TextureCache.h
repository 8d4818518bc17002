#pragma once

#include <set>
#include <string>

#include "engine/globals/CacheManager/Caches/BaseCache.h"
#include "engine/messages/SignalDispatcher.h"
#include "engine/utilities/Liveness.h"

namespace stage {
class Texture;
}

namespace engine {

/// The director's textures by image path, and the images that are loading in the background.
class TextureCache : public BaseCache<stage::Texture*>, public virtual Liveness {
public:
    /// Null for an image that cannot be read.
    stage::Texture* get(const std::string& path) override;
    bool remove(std::string path) override;
    bool contains(const std::string& path) const override;
    void clear() override;
    void clearUnusedItems() override;

    /// True when the finished signal will follow; false when the image is there already. A missing file is fatal.
    bool loadAsync(const std::string& imagePath);
    unsigned getNumberOfLoadingImages() const { return static_cast<unsigned>(mImagesLoadingAsynchronously.size()); }
    /// Carries the number of images that are still loading, and the path of the one that has finished.
    const SignalDispatcher<unsigned, const std::string&>& getFinishedLoadingImageSignal() const {
        return mFinishedLoadingImageSignal;
    }

protected:
    stage::Texture* createCachedObject(const std::string& path) override;

private:
    void onImageLoaded(stage::Texture* texture, const std::string& imagePath);

    std::set<std::string> mImagesLoadingAsynchronously;
    SignalDispatcher<unsigned, const std::string&> mFinishedLoadingImageSignal;
};

}  // namespace engine
