#pragma once

#include <functional>
#include <string>
#include <unordered_map>

#include "stage/core/RefCounted.h"

namespace stage {

class Font;
class GlyphAtlas;

/// Opens each font file once. One that is missing or damaged is logged once, and gives null.
class FontCache {
public:
    Font* loadTrueType(const std::string& path);
    Font* loadBitmap(const std::string& path);

    /// The packaged "res/fonts/" + name + ".ttf" when there is one, else the packaged default font.
    Font* loadSystem(const std::string& name);

    /// Forgets every font and glyph. Labels keep the ones they use.
    void clear();

private:
    Font* load(const std::string& path, const std::function<Ref<Font>(const std::string& fullPath)>& open);

    std::unordered_map<std::string, Ref<Font>> mFonts;
    Ref<GlyphAtlas> mAtlas;
};

}  // namespace stage
