#pragma once

#include <string>
#include <unordered_map>

#include "stage/text/Font.h"

namespace stage {

/// Ready-made glyphs cut from one image; a font size of 1 shows them as they are. See docs/animation-formats.md.
class BitmapFont : public Font {
public:
    /// Throws a `std::exception` that says what is wrong with the file.
    explicit BitmapFont(const std::string& path);

    float getLineHeight() const override { return mLineHeight; }
    float getAscent() const override { return mLineHeight; }
    float getAdvance(char32_t character, char32_t next) override;
    Glyph getGlyph(char32_t character, int size, int outline) override;

private:
    struct Character {
        Glyph glyph;
        float advance = 0;
    };

    float mLineHeight = 0;
    std::unordered_map<char32_t, Character> mCharacters;
};

}  // namespace stage
