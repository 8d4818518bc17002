/*
 * Serves textures from the director's cache, loading them at once through `get` or in the
 * background through `loadAsync`. The set of paths still loading ties a background request to
 * `onImageLoaded`, which announces the result.
 */
#include "engine/globals/CacheManager/Caches/TextureCache.h"

#include "engine/utilities/FileUtilities.h"
#include "stage/graphics/TextureCache.h"
#include "stage/scene/Director.h"

namespace engine {
namespace {

stage::TextureCache& textures() { return stage::Director::getInstance().getTextureCache(); }

}  // namespace

stage::Texture* TextureCache::get(const std::string& path) {
    stage::Texture* texture = textures().find(path);
    return texture ? texture : createCachedObject(path);
}

stage::Texture* TextureCache::createCachedObject(const std::string& path) { return textures().load(path); }

bool TextureCache::remove(std::string path) {
    textures().remove(path);
    return !contains(path);
}

bool TextureCache::contains(const std::string& path) const { return textures().find(path) != nullptr; }

void TextureCache::clear() { textures().clear(); }

void TextureCache::clearUnusedItems() { textures().removeUnused(); }

bool TextureCache::loadAsync(const std::string& imagePath) {
    ENGINE_ASSERT(FileUtilities::doesWritableOrResourcesPathExist(imagePath), "File not found:" + imagePath);
    // False means that the texture is there already, and this call brings no finished signal.
    if (contains(imagePath)) return false;

    // A second request for a path that is still loading starts nothing new but returns true as
    // well; both callers share the one finished signal.
    if (mImagesLoadingAsynchronously.insert(imagePath).second) {
        textures().loadAsync(
            imagePath, whileAlive([this, imagePath](stage::Texture* texture) { onImageLoaded(texture, imagePath); }));
    }
    return true;
}

void TextureCache::onImageLoaded(stage::Texture*, const std::string& imagePath) {
    ENGINE_ASSERT(
        mImagesLoadingAsynchronously.count(imagePath) >= 1,
        "Something went wrong, we loaded the image " + imagePath + " without it being in mImagesLoadingAsynchronously");
    // Erased before the signal, so that a handler which asks for the same path again is not taken
    // to be waiting for this load.
    mImagesLoadingAsynchronously.erase(imagePath);
    mFinishedLoadingImageSignal(getNumberOfLoadingImages(), imagePath);
}

}  // namespace engine
