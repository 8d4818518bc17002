/*
 * Packs glyph pictures in rows onto texture pages and remembers where they lie. A caller looks a
 * glyph up first and adds its picture on a miss.
 */
#include "stage/text/GlyphAtlas.h"

#include <algorithm>

#include "stage/graphics/Texture.h"

namespace stage {
namespace {

constexpr int MAX_PAGES = 4;

/// Each glyph's quad takes in a clear border, so that filtering softens its edges and never reaches a neighbour.
constexpr int BORDER = 1;

}  // namespace

const Glyph* GlyphAtlas::find(const Key& key) const {
    const auto found = mGlyphs.find(key);
    return found != mGlyphs.end() ? &found->second : nullptr;
}

Glyph GlyphAtlas::add(const Key& key, const Image& picture, Vec2 corner) {
    const int width = picture.width + 2 * BORDER;
    const int height = picture.height + 2 * BORDER;
    // A blank is stored too, so the next lookup finds it and nothing is redrawn. The largest side
    // that fits is 1022, since 1022 + 2 = 1024.
    if (picture.pixels.empty() || width > PAGE_SIZE || height > PAGE_SIZE) return mGlyphs[key] = {};

    makeRoom(width, height);
    mPage->paste(picture, mRowEnd + BORDER, mRowTop + BORDER);
    const Rect cell{{static_cast<float>(mRowEnd), static_cast<float>(mRowTop)},
                    {static_cast<float>(width), static_cast<float>(height)}};
    mRowEnd += width;
    mRowHeight = std::max(mRowHeight, height);
    return mGlyphs[key] = {mPage, mPage->toTextureCoordinates(cell), {corner - Vec2{BORDER, BORDER}, cell.size}};
}

void GlyphAtlas::makeRoom(int width, int height) {
    // With the row at 1000, a width of 30 would reach 1030, so a new row starts below the tallest
    // glyph of this one.
    if (mRowEnd + width > PAGE_SIZE) {
        mRowTop += mRowHeight;
        mRowHeight = mRowEnd = 0;
    }
    if (!mPage || mRowTop + height > PAGE_SIZE) startPage();
}

void GlyphAtlas::startPage() {
    if (mPageCount == MAX_PAGES) {
        // Pointers that find() returned end here.
        mGlyphs.clear();
        mPageCount = 0;
    }
    ++mPageCount;
    mPage = makeRef<Texture>(Image::filled(PAGE_SIZE, PAGE_SIZE, withAlpha(BLACK, 0)));
    mRowTop = mRowHeight = mRowEnd = 0;
}

}  // namespace stage
