#include "stage/text/TextLayout.h"

#include <algorithm>

#include "stage/core/Utf8.h"
#include "stage/text/Font.h"

namespace stage {
namespace {

/// Sets words down one after another, starting lines as they are needed.
class Typesetter {
public:
    Typesetter(Font& font, float fontSize, float wrapWidth) : mFont(font), mFontSize(fontSize), mWrapWidth(wrapWidth) {}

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
            letters[i].x = mPen;
            const char32_t next = i + 1 < letters.size() ? letters[i + 1].character : 0;
            mPen += mFont.getAdvance(letters[i].character, next) * mFontSize;
        }
        return letters;
    }

    Font& mFont;
    float mFontSize;
    float mWrapWidth;
    TextLayout mLayout;

    // Both count from the paragraph's start, as if it were one long line.
    float mPen = 0;
    float mLineStart = 0;
};

}  // namespace

TextLayout TextLayout::of(std::string_view text, Font& font, float fontSize, float wrapWidth) {
    if (text.empty()) return {};
    Typesetter typesetter(font, fontSize, wrapWidth);
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        typesetter.addParagraph(text.substr(start, end - start));
        start = end + 1;
    }
    return typesetter.finish();
}

}  // namespace stage
