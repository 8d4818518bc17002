#pragma once

#include <SDL_ttf.h>

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "stage/files/Files.h"
#include "stage/text/Font.h"

namespace stage {

class GlyphAtlas;

/// A font file whose glyphs are drawn on demand, at any size, into the shared atlas. Figures keep their own ink but
/// stand between the bearings of the font's zero, since a face may give one of them far wider ones than the rest, and a
/// timer such as "23:44:24" would then fall apart after it.
class TrueTypeFont : public Font {
public:
    /// Throws a `std::exception` that says why the file is no font.
    TrueTypeFont(const std::string& path, GlyphAtlas* atlas);

    float getLineHeight() const override;
    float getAscent() const override;
    float getAdvance(char32_t character, char32_t next) override;
    Glyph getGlyph(char32_t character, int size, int outline) override;

private:
    /// Keeps the font library running; it counts its users.
    struct Library {
        Library() { TTF_Init(); }
        ~Library() { TTF_Quit(); }
    };
    using Face = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

    /// In thousandths of the font size: how much wider a character's advance becomes, and how far right its ink moves.
    struct Respacing {
        int advance = 0;
        int inkShift = 0;
    };

    Face openFace(int hinting) const;
    Respacing respacingOf(char32_t character) const;
    int measure(std::initializer_list<char32_t> characters) const;

    Library mLibrary;
    Bytes mFile;  ///< Both faces read from it for as long as they are open.
    Face mMeasuringFace;
    Face mDrawingFace;
    Ref<GlyphAtlas> mAtlas;
    std::map<std::pair<char32_t, char32_t>, float> mAdvances;
};

}  // namespace stage
