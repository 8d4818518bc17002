#include "stage/text/TextLayout.h"

#include <algorithm>
#include <utility>

#include "stage/core/Utf8.h"
#include "stage/text/Font.h"

namespace stage {
namespace {

bool isFigure(char32_t character) { return character >= U'0' && character <= U'9'; }

/// Sets words down one after another, starting lines as they are needed.
class Typesetter {
public:
    Typesetter(Font& font, float fontSize, float wrapWidth, TextLayout::Figures figures)
        : mFont(font), mFontSize(fontSize), mWrapWidth(wrapWidth), mFigures(figures) {}

    void addParagraph(std::string_view text) {
        mLayout.lines.emplace_back();
        mPen = mLineStart = 0;
        while (!text.empty()) {
            const std::size_t wordLength = std::min(text.find_first_of(" \t\r"), text.size());
            if (wordLength > 0) {
                addWord(text.substr(0, wordLength));
            } else if (text.front() != '\r') {
                mPen += mFont.getAdvance(' ', 0) * mFontSize;
            }
            text.remove_prefix(std::max<std::size_t>(wordLength, 1));
        }
    }

    TextLayout finish() { return std::move(mLayout); }

private:
    void addWord(std::string_view text) {
        const float wordStart = mPen;
        const std::vector<TextLayout::Letter> letters = advanceOver(text);
        mLayout.unwrappedWidth = std::max(mLayout.unwrappedWidth, mPen);

        const bool overflows = mWrapWidth > 0 && mPen - mLineStart > mWrapWidth;
        if (overflows && !mLayout.lines.back().letters.empty()) {
            mLayout.lines.emplace_back();
            mLineStart = wordStart;
        }
        TextLayout::Line& line = mLayout.lines.back();
        for (const auto& [character, x] : letters) line.letters.push_back({character, x - mLineStart});
        line.width = mPen - mLineStart;
    }

    std::vector<TextLayout::Letter> advanceOver(std::string_view word) {
        std::vector<TextLayout::Letter> letters;
        while (!word.empty()) letters.push_back({utf8::takeFirst(word)});
        for (std::size_t i = 0; i < letters.size(); ++i) {
            const char32_t next = i + 1 < letters.size() ? letters[i + 1].character : 0;
            const auto [inkShift, advance] = placeOf(letters[i].character, next);
            letters[i].x = mPen + inkShift * mFontSize;
            mPen += advance * mFontSize;
        }
        return letters;
    }

    /// How far right of the pen the character's own place moves, and how far the pen goes on, at a font size of 1.
    std::pair<float, float> placeOf(char32_t character, char32_t next) const {
        if (mFigures == TextLayout::Figures::Proportional) return {0.0f, mFont.getAdvance(character, next)};
        // Every figure kerns as a zero does, so that what stands before or after one keeps its place too.
        if (isFigure(next)) next = U'0';
        if (!isFigure(character)) return {0.0f, mFont.getAdvance(character, next)};
        return {(mFont.getAdvance(U'0', 0) - mFont.getAdvance(character, 0)) / 2, mFont.getAdvance(U'0', next)};
    }

    Font& mFont;
    float mFontSize;
    float mWrapWidth;
    TextLayout::Figures mFigures;
    TextLayout mLayout;

    // Both count from the paragraph's start, as if it were one long line.
    float mPen = 0;
    float mLineStart = 0;
};

}  // namespace

TextLayout TextLayout::of(std::string_view text, Font& font, float fontSize, float wrapWidth, Figures figures) {
    if (text.empty()) return {};
    Typesetter typesetter(font, fontSize, wrapWidth, figures);
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        typesetter.addParagraph(text.substr(start, end - start));
        start = end + 1;
    }
    return typesetter.finish();
}

}  // namespace stage
