/*
 * Measures and draws characters with SDL_ttf through two faces opened on the same bytes. The
 * unhinted one stays at the measuring size and gives advances that scale evenly; the lightly
 * hinted one is resized for each glyph that the atlas lacks. A new glyph is rendered, trimmed to
 * its ink, placed relative to the pen and added to the atlas. Figures are respaced, and their
 * advance and ink shift must come from the same calculation to agree.
 */
#include "stage/text/TrueTypeFont.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <stdexcept>

#include "stage/core/Utf8.h"
#include "stage/graphics/Image.h"
#include "stage/text/GlyphAtlas.h"

namespace stage {
namespace {

/// The library measures in whole pixels, so measuring this large leaves no rounding to speak of.
constexpr int MEASURING_SIZE = 1000;

// A blended surface has 32-bit ARGB pixels, with alpha in the top byte.
constexpr int ALPHA_SHIFT = 24;

bool isFigure(char32_t character) { return character >= U'0' && character <= U'9'; }

/// A glyph's coverage, cut down to where there is any.
struct Ink {
    Image picture;
    int left = 0;  ///< Where it lay in the surface.
    int top = 0;
};

Ink trim(const SDL_Surface& surface) {
    const auto alphaAt = [&surface](int x, int y) {
        // The pitch is in bytes and may include padding, so rows are stepped by it and not by the
        // width.
        const auto* row = static_cast<const Uint32*>(surface.pixels) + y * (surface.pitch / sizeof(Uint32));
        return static_cast<std::uint8_t>(row[x] >> ALPHA_SHIFT);
    };

    // Left and top start at the far edges and move inwards; right and bottom lie one past the last
    // inked pixel.
    Ink ink{{}, surface.w, surface.h};
    int right = 0;
    int bottom = 0;
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            if (alphaAt(x, y) == 0) continue;
            ink.left = std::min(ink.left, x);
            ink.top = std::min(ink.top, y);
            right = std::max(right, x + 1);
            bottom = y + 1;
        }
    }
    // Right is still 0 only if no pixel had any alpha. The empty picture then makes a blank glyph.
    if (right == 0) return {};

    // White pixels that differ only in alpha let the label's colour tint the glyph.
    ink.picture = Image::filled(right - ink.left, bottom - ink.top, withAlpha(WHITE));
    for (int y = ink.top; y < bottom; ++y) {
        for (int x = ink.left; x < right; ++x) ink.picture.at(x - ink.left, y - ink.top).a = alphaAt(x, y);
    }
    return ink;
}

Ink drawGlyph(TTF_Font* face, char32_t character, int outline) {
    constexpr SDL_Color INK_COLOR{255, 255, 255, 255};
    // The face keeps its outline setting between calls, so it is set for every drawing, 0
    // included.
    TTF_SetFontOutline(face, outline);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        TTF_RenderGlyph32_Blended(face, character, INK_COLOR), &SDL_FreeSurface);
    return surface ? trim(*surface) : Ink{};
}

/// The ink's bottom left corner, seen from the pen.
Vec2 cornerOf(const Ink& ink, TTF_Font* face, char32_t character) {
    // The library widens its surface for a glyph that reaches left of the pen or above the line.
    int minX = 0;
    int maxY = 0;
    TTF_GlyphMetrics32(face, character, &minX, nullptr, nullptr, &maxY, nullptr);
    // A glyph reaching 3 pixels left of the pen has minX = -3, so the pen lies 3 pixels into the
    // surface, and ink starting at 0 gets a corner at -3.
    const int pen = std::max(0, -minX);
    const int baseline = std::max(TTF_FontAscent(face), maxY);
    return {static_cast<float>(ink.left - pen), static_cast<float>(baseline - ink.top - ink.picture.height)};
}

}  // namespace

// Members are initialised in the order the class declares them, so mFile must be declared before
// the two faces, which are opened from its bytes.
TrueTypeFont::TrueTypeFont(const std::string& path, GlyphAtlas* atlas)
    : mFile(files::readBytes(path).value_or(Bytes())),
      mMeasuringFace(openFace(TTF_HINTING_NONE)),
      mDrawingFace(openFace(TTF_HINTING_LIGHT)),
      mAtlas(atlas) {}

float TrueTypeFont::getLineHeight() const {
    return static_cast<float>(TTF_FontHeight(mMeasuringFace.get())) / MEASURING_SIZE;
}

float TrueTypeFont::getAscent() const {
    return static_cast<float>(TTF_FontAscent(mMeasuringFace.get())) / MEASURING_SIZE;
}

float TrueTypeFont::getAdvance(char32_t character, char32_t next) {
    // The spaces that measure() adds cancel out in the subtraction. If a pair measures 1250 more
    // than the spaces and its second character 680 more, the first advances by 570, or 0.57 at a
    // font size of 1.
    const auto [entry, isNew] = mAdvances.try_emplace({character, next});
    if (isNew) {
        // Only shaped text shows a modern font's kerning, so see how much this character adds to the next one.
        const int width = next == 0 ? measure({character}) - measure({}) : measure({character, next}) - measure({next});
        entry->second = static_cast<float>(width + respacingOf(character).advance) / MEASURING_SIZE;
    }
    return entry->second;
}

Glyph TrueTypeFont::getGlyph(char32_t character, int size, int outline) {
    const GlyphAtlas::Key key{this, character, size, outline};
    if (const Glyph* known = mAtlas->find(key)) return *known;

    TTF_Font* face = mDrawingFace.get();
    TTF_SetFontSize(face, size);
    // The plain body is drawn even when an outline is wanted, because the band is placed from it.
    const Ink body = drawGlyph(face, character, 0);
    // Whole pixels, so that the glyph stays as sharp as the others.
    const float shift = std::round(static_cast<float>(respacingOf(character).inkShift * size) / MEASURING_SIZE);
    const Vec2 corner = cornerOf(body, face, character) + Vec2{shift, 0};
    if (outline == 0) return mAtlas->add(key, body.picture, corner);

    const Ink band = drawGlyph(face, character, outline);
    // The band surrounds the body evenly: 26 pixels against 20 leaves 3 on each side, so the
    // corner moves 3 to the left.
    const int marginX = (band.picture.width - body.picture.width) / 2;
    const int marginY = (band.picture.height - body.picture.height) / 2;
    return mAtlas->add(key, band.picture, corner - Vec2{static_cast<float>(marginX), static_cast<float>(marginY)});
}

TrueTypeFont::Face TrueTypeFont::openFace(int hinting) const {
    if (mFile.empty()) throw std::runtime_error("the file is missing or empty");
    // The source reads straight from mFile without copying it, so the bytes must stay unchanged
    // for as long as the face is open.
    SDL_RWops* source = SDL_RWFromConstMem(mFile.data(), static_cast<int>(mFile.size()));
    // SDL_TRUE hands the source to the library, which closes it.
    Face face(TTF_OpenFontRW(source, SDL_TRUE, MEASURING_SIZE), &TTF_CloseFont);
    if (!face) throw std::runtime_error(TTF_GetError());
    TTF_SetFontHinting(face.get(), hinting);
    return face;
}

TrueTypeFont::Respacing TrueTypeFont::respacingOf(char32_t character) const {
    if (!isFigure(character)) return {};
    const auto inkOf = [this](char32_t glyph) -> std::optional<std::array<int, 3>> {
        int left = 0;
        int right = 0;
        int advance = 0;
        if (TTF_GlyphMetrics32(mMeasuringFace.get(), glyph, &left, &right, nullptr, nullptr, &advance) != 0) {
            return std::nullopt;
        }
        return std::array{left, right, advance};
    };
    const auto zero = inkOf(U'0');
    const auto figure = inkOf(character);
    if (!zero || !figure) return {};
    const auto [zeroLeft, zeroRight, zeroAdvance] = *zero;
    const auto [left, right, advance] = *figure;
    // The figure keeps its ink width but takes the zero's margins. Suppose the zero's ink runs
    // from 50 to 550 with an advance of 600, and a one's from 100 to 350 with 400. The advance
    // changes by 250 + 100 - 400 = -50 and the ink moves by 50 - 100 = -50, leaving 50 on both
    // sides.
    return {(right - left) + (zeroAdvance - (zeroRight - zeroLeft)) - advance, zeroLeft - left};
}

int TrueTypeFont::measure(std::initializer_list<char32_t> characters) const {
    // The spaces keep overhanging ink out of the width.
    std::string text = "  ";
    for (const char32_t character : characters) utf8::append(text, character);
    text += "  ";
    int width = 0;
    TTF_SizeUTF8(mMeasuringFace.get(), text.c_str(), &width, nullptr);
    return width;
}

}  // namespace stage
