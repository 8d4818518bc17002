#pragma once

#include <compare>
#include <map>

#include "stage/text/Font.h"

namespace stage {

struct Image;

/// Packs the glyphs of all TrueType fonts and sizes onto shared pages, so that neighbouring labels make one draw call.
/// When it has filled several pages it starts afresh; a page lives on while labels still show it.
class GlyphAtlas : public RefCounted {
public:
    static constexpr int PAGE_SIZE = 1024;

    struct Key {
        const Font* font = nullptr;
        char32_t character = 0;
        int size = 0;
        int outline = 0;

        // The check mistakes the comparison with 0 that a defaulted <=> implies for a null pointer constant.
        auto operator<=>(const Key&) const = default;  // NOLINT(modernize-use-nullptr)
    };

    /// Null when the glyph has to be drawn and added.
    const Glyph* find(const Key& key) const;

    /// `corner` is the picture's bottom left, seen from the pen. A picture too large for a page stays blank.
    Glyph add(const Key& key, const Image& picture, Vec2 corner);

private:
    void makeRoom(int width, int height);
    void startPage();

    std::map<Key, Glyph> mGlyphs;
    Ref<Texture> mPage;
    int mPageCount = 0;

    // Glyphs are set down in rows, from the top left.
    int mRowTop = 0;
    int mRowHeight = 0;
    int mRowEnd = 0;
};

}  // namespace stage
