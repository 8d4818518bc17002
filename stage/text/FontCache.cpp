/*
 * Opens fonts on request and hands out borrowed pointers, while the map keeps the references. The
 * loaders share one routine keyed by resolved path, and TrueType fonts also share one atlas,
 * created on the first such request.
 */
#include "stage/text/FontCache.h"

#include "stage/core/Log.h"
#include "stage/files/Files.h"
#include "stage/text/BitmapFont.h"
#include "stage/text/GlyphAtlas.h"
#include "stage/text/TrueTypeFont.h"

namespace stage {

Font* FontCache::loadTrueType(const std::string& path) {
    if (!mAtlas) mAtlas = makeRef<GlyphAtlas>();
    return load(path, [this](const std::string& fullPath) { return makeRef<TrueTypeFont>(fullPath, mAtlas); });
}

Font* FontCache::loadBitmap(const std::string& path) {
    return load(path, [](const std::string& fullPath) { return makeRef<BitmapFont>(fullPath); });
}

Font* FontCache::loadSystem(const std::string& name) {
    const std::string packaged = "res/fonts/" + name + ".ttf";
    return loadTrueType(files::exists(packaged) ? packaged : "res/fonts/default.ttf");
}

void FontCache::clear() {
    mFonts.clear();
    mAtlas.reset();
}

Font* FontCache::load(const std::string& path, const std::function<Ref<Font>(const std::string&)>& open) {
    // The entry goes in before the file is opened. When opening throws, the null stays under that
    // key, so a later request returns it without another try or log line.
    const auto [entry, isNew] = mFonts.try_emplace(files::resolve(path));
    if (isNew) {
        try {
            entry->second = open(entry->first);
        } catch (const std::exception& fault) {
            log::error("Cannot read the font " + path + ": " + fault.what());
        }
    }
    return entry->second;
}

}  // namespace stage
