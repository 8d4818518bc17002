/*
 * Reads atlas descriptions and keeps their frames by name. Adding goes through `requireAtlas`,
 * which skips atlases recorded as whole and leaves reading and checking to `addFrames`; `addAtlas`
 * turns its runtime errors into a log line and false. The record of whole atlases is cleared
 * whenever frames may have been taken out, so a later add reads the file again and fills the gaps.
 */
#include "stage/graphics/SpriteFrameCache.h"

#include <filesystem>
#include <stdexcept>

#include "stage/core/Log.h"
#include "stage/files/Files.h"
#include "stage/files/PropertyList.h"
#include "stage/graphics/TextureCache.h"
#include "stage/scene/Director.h"

namespace stage {
namespace {

Rect readPixelRect(const Property& frame) {
    const auto number = [&](std::string_view key) { return property(frame.asMap(), key).asFloat(); };
    return {{number("x"), number("y")}, {number("width"), number("height")}};
}

bool fitsInto(const Rect& pixels, const Texture& texture) {
    const Rect whole{{}, texture.getSize()};
    return !pixels.size.isEmpty() && whole.contains(pixels.origin) && whole.contains({pixels.maxX(), pixels.maxY()});
}

}  // namespace

bool SpriteFrameCache::addAtlas(const std::string& path) {
    // A missing file returns before `requireAtlas` could throw, which keeps it out of the log.
    if (!mWholeAtlases.contains(files::resolve(path)) && !files::exists(path)) return false;
    try {
        requireAtlas(path);
        return true;
    } catch (const std::runtime_error& fault) {
        log::error(std::string("Cannot use ") + fault.what());
        return false;
    }
}

void SpriteFrameCache::requireAtlas(const std::string& path) {
    const std::string resolved = files::resolve(path);
    if (mWholeAtlases.contains(resolved)) return;
    try {
        addFrames(resolved);
    } catch (const std::runtime_error& fault) {
        throw std::runtime_error("the atlas " + resolved + ": " + fault.what());
    }
    // Reached when `addFrames` did not throw, so a failed atlas is tried afresh next time.
    mWholeAtlases.insert(resolved);
}

void SpriteFrameCache::addFrames(const std::string& resolvedPath) {
    auto text = files::readText(resolvedPath);
    if (!text) throw std::runtime_error("the file cannot be opened");
    const PropertyMap description = parsePropertyList(std::move(*text));

    const std::string imagePath = std::filesystem::path(resolvedPath).replace_extension(".png");
    Texture* texture = Director::getInstance().getTextureCache().require(imagePath);

    const PropertyMap& frames = property(description, "frames").asMap();
    const float scale = property(description, "scale").asFloat(1.0f);
    const auto isSound = [&](const auto& frame) { return fitsInto(readPixelRect(frame.second), *texture); };
    // Every frame is checked before the first is added, so a bad one leaves the cached frames
    // unchanged. The negated comparison also rejects a NaN scale.
    if (frames.empty() || !(scale > 0.0f) || !std::ranges::all_of(frames, isSound)) {
        throw std::runtime_error("it does not describe frames of its image");
    }

    for (const auto& [name, frame] : frames) {
        // A frame that survived a sweep is in use; keeping it keeps the cache and its users in agreement.
        if (find(name) == nullptr) mFrames.add(name, makeRef<SpriteFrame>(texture, readPixelRect(frame), scale));
    }
}

void SpriteFrameCache::remove(const std::string& name) {
    mFrames.remove(name);
    // The set does not say which atlas a frame came from, so all entries go.
    mWholeAtlases.clear();
}

void SpriteFrameCache::removeUnused() {
    mFrames.removeUnused();
    mWholeAtlases.clear();
}

void SpriteFrameCache::clear() {
    mFrames.clear();
    mWholeAtlases.clear();
}

}  // namespace stage
