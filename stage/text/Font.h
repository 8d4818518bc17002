#pragma once

#include "stage/core/Geometry.h"
#include "stage/core/RefCounted.h"

namespace stage {

class Texture;

/// The picture of one character.
struct Glyph {
    Ref<Texture> texture;  ///< Null for a character without ink.
    Rect textureCoordinates;
    Rect bounds;  ///< In pixels from the pen, which stands on the baseline.
};

/// The shapes and measures of a typeface. Measures are for a font size of 1, and scale evenly.
class Font : public RefCounted {
public:
    virtual float getLineHeight() const = 0;

    /// From the top of a line down to its baseline.
    virtual float getAscent() const = 0;

    /// How far the pen moves on after `character`, when `next` (or 0, for nothing) follows it.
    virtual float getAdvance(char32_t character, char32_t next) = 0;

    /// The character at a font size in pixels; with an `outline` above 0, the band of that many pixels around it.
    /// A font that has pictures of one size only gives those, and no outline.
    virtual Glyph getGlyph(char32_t character, int size, int outline) = 0;
};

}  // namespace stage
