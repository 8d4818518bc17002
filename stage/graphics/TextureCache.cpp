/*
 * Reads and decodes images and keeps the textures under their resolved paths. Synchronous loads
 * look in the cache first, then read and store. Background loads decode on another thread and
 * queue a future; `deliverLoads` later makes the textures on its caller's thread, so the decoding
 * threads do not touch the cache.
 */
#include "stage/graphics/TextureCache.h"

#include <stdexcept>

#include "stage/core/Log.h"
#include "stage/files/Files.h"

namespace stage {
namespace {

std::optional<Image> readImage(const std::string& path) {
    const auto bytes = files::readText(path);
    return bytes ? Image::decode(*bytes) : std::nullopt;
}

}  // namespace

Texture* TextureCache::find(const std::string& path) const { return mTextures.find(files::resolve(path)); }

Texture* TextureCache::load(const std::string& path) {
    const std::string resolved = files::resolve(path);
    Texture* cached = mTextures.find(resolved);
    return cached != nullptr ? cached : store(resolved, readImage(resolved));
}

Texture* TextureCache::require(const std::string& path) {
    // The writable copy is chosen before the lookup, so the cache key is the path of the file
    // actually read.
    const std::string resolved = files::resolve(files::preferWritable(path));
    if (Texture* cached = mTextures.find(resolved)) return cached;

    std::optional<Image> image = readImage(resolved);
    if (!image) throw std::runtime_error("the image \"" + path + "\" is missing or damaged");
    return store(resolved, std::move(image));
}

void TextureCache::loadAsync(const std::string& path, Completion completion) {
    const std::string resolved = files::resolve(path);
    mLoads.push_back({resolved, std::async(std::launch::async, readImage, resolved), std::move(completion)});
}

void TextureCache::remove(const std::string& path) { mTextures.remove(files::resolve(path)); }

void TextureCache::waitForLoads() const {
    for (const Load& load : mLoads) load.image.wait();
}

void TextureCache::deliverLoads() {
    // Loads that the completions request wait for a later frame.
    for (std::size_t count = mLoads.size(); count > 0; --count) {
        // Stopping at the first unfinished load keeps the order of requests, even when later ones
        // are ready.
        if (mLoads.front().image.wait_for(std::chrono::seconds::zero()) != std::future_status::ready) return;

        // Taken off the queue before the completion runs, as that may queue more loads.
        Load load = std::move(mLoads.front());
        mLoads.pop_front();
        // A texture cached since the request is kept, and the newly decoded image is dropped.
        Texture* loadedMeanwhile = mTextures.find(load.path);
        load.completion(loadedMeanwhile != nullptr ? loadedMeanwhile : store(load.path, load.image.get()));
    }
}

Texture* TextureCache::store(const std::string& resolvedPath, std::optional<Image> image) {
    if (!image) {
        log::error("Cannot read the image " + resolvedPath);
        return nullptr;
    }
    const auto texture = makeRef<Texture>(std::move(*image));
    mTextures.add(resolvedPath, texture);
    return texture;
}

}  // namespace stage
