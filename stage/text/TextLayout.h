#pragma once

#include <string_view>
#include <vector>

namespace stage {

class Font;

/// A text broken into lines, with each character's place along its line. Spaces that end a line take up no width.
struct TextLayout {
    struct Letter {
        char32_t character = 0;
        float x = 0;
    };

    struct Line {
        std::vector<Letter> letters;  ///< Without the spaces.
        float width = 0;
    };

    /// How figures stand. In running text each keeps its own width; in a text that counts, such as a clock, each takes
    /// the zero's, with its ink in the middle, so that nothing moves as the figures change.
    enum class Figures { Proportional, OfOneWidth };

    /// Breaks at line feeds and, with a `wrapWidth` above 0, at the spaces before a word that would not fit. A word is
    /// never split.
    static TextLayout of(std::string_view text, Font& font, float fontSize, float wrapWidth,
                         Figures figures = Figures::Proportional);

    std::vector<Line> lines;   ///< None for an empty text.
    float unwrappedWidth = 0;  ///< The widest line, were it broken only at line feeds.
};

}  // namespace stage
