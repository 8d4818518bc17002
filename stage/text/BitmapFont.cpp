/*
 * Loads a table of glyphs cut from one texture and answers glyph and advance queries from it. The
 * constructor fills a map keyed by character, and the queries only look up: an unknown character
 * has no advance and an empty glyph.
 */
#include "stage/text/BitmapFont.h"

#include <stdexcept>

#include "stage/core/Utf8.h"
#include "stage/files/JsonFile.h"
#include "stage/graphics/TextureCache.h"
#include "stage/scene/Director.h"

namespace stage {
namespace {

// Throws for an empty name, a NUL, or anything left after the first character.
char32_t onlyCharacterOf(const std::string& name) {
    std::string_view rest = name;
    const char32_t character = rest.empty() ? 0 : utf8::takeFirst(rest);
    if (character == 0 || !rest.empty()) throw std::runtime_error("\"" + name + "\" is not one character");
    return character;
}

}  // namespace

BitmapFont::BitmapFont(const std::string& path) {
    const Json::Value root = json::readObject(path);
    mLineHeight = json::number(root, "lineHeight");
    if (mLineHeight <= 0) throw std::runtime_error("it has no line height");
    Texture* texture = Director::getInstance().getTextureCache().require(json::text(root, "image"));

    for (const std::string& name : root["glyphs"].getMemberNames()) {
        const Json::Value& entry = root["glyphs"][name];
        const Rect pixels{{json::number(entry, "x"), json::number(entry, "y")},
                          {json::number(entry, "width"), json::number(entry, "height")}};
        // "top" counts down from the top of the line, the corner up from its bottom: line height
        // 32, top 4 and height 20 give 8.
        const Vec2 corner{json::number(entry, "left"), mLineHeight - json::number(entry, "top") - pixels.size.height};
        // A glyph without area, such as a space, gets no texture but keeps its advance.
        const Glyph glyph{
            pixels.size.isEmpty() ? nullptr : texture, texture->toTextureCoordinates(pixels), {corner, pixels.size}};
        mCharacters[onlyCharacterOf(name)] = {glyph, json::number(entry, "advance", pixels.size.width)};
    }
}

float BitmapFont::getAdvance(char32_t character, char32_t) {
    const auto found = mCharacters.find(character);
    return found != mCharacters.end() ? found->second.advance : 0;
}

// The size is ignored, and any outline other than 0 gives an empty glyph.
Glyph BitmapFont::getGlyph(char32_t character, int, int outline) {
    const auto found = mCharacters.find(character);
    return found != mCharacters.end() && outline == 0 ? found->second.glyph : Glyph{};
}

}  // namespace stage
