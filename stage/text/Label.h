#pragma once

#include <optional>
#include <string>
#include <vector>

#include "stage/scene/Node.h"
#include "stage/text/Font.h"
#include "stage/text/TextLayout.h"

namespace stage {

/// The numbers are what scene files write.
enum class HorizontalAlignment { Left = 0, Center = 1, Right = 2 };
enum class VerticalAlignment { Top = 0, Center = 1, Bottom = 2 };

/// Shows UTF-8 text in a box. At first it is anchored at its centre, centres its text both ways, and uses the system
/// font in white. Every measure is current right after any change.
class Label : public Node {
public:
    enum class FontKind { System, TrueType, Bitmap };

    Label();

    const std::string& getString() const { return mText; }
    void setString(std::string text);

    /// These two return false, and change nothing, when the file cannot be used or the size is not above 0.
    bool setTrueTypeFont(const std::string& path, float size);
    bool setBitmapFont(const std::string& path);

    /// A name that the game does not package, such as "Arial", gets the default font.
    void setSystemFont(const std::string& name, float size);

    FontKind getFontKind() const { return mFontKind; }

    /// A size that is not above 0 is ignored. A bitmap font has one size only.
    float getFontSize() const { return mFontSize; }
    void setFontSize(float size);

    /// From one line's top to the next one's.
    float getLineHeight() const;

    /// The box that the text is aligned in and that the anchor refers to. Text wraps at its width, and may stand out of
    /// it. A side of 0 fits the text.
    void setDimensions(Size dimensions);

    HorizontalAlignment getHorizontalAlignment() const { return mHorizontalAlignment; }
    VerticalAlignment getVerticalAlignment() const { return mVerticalAlignment; }
    void setAlignment(HorizontalAlignment horizontal, VerticalAlignment vertical);

    /// The colour of the letters. The node's colour and opacity multiply it, and the outline's too.
    void setTextColor(Color4 color) { mTextColor = color; }

    /// For a text that counts, such as a clock or a score, figures of one width keep it from jumping as it changes.
    void setFigures(TextLayout::Figures figures);

    /// A width of 0 is no outline. It changes no measure, and bitmap fonts have none.
    void setOutline(Color4 color, float width);
    float getOutlineWidth() const { return mOutlineWidth; }

    /// The width of the widest line before wrapping and the height of the text after it; neither is the box.
    Size getContentSize() const override;

    /// Around the lines as they are shown.
    Rect getBoundingBox() const override;

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;
    Size getAnchorArea() const override;

private:
    static constexpr float DEFAULT_FONT_SIZE = 24;

    /// The glyphs, placed on whole pixels for showing at one scale.
    struct Picture {
        float pixelsPerPoint = 1;
        std::vector<Glyph> outlines;
        std::vector<Glyph> letters;
    };

    void setFont(Font* font, FontKind kind, float size);
    void invalidate();
    Font* getFont() const;
    float getFontScale() const;
    const TextLayout& getLayout() const;
    Rect getLineRect(std::size_t line) const;

    float choosePixelsPerPoint(float onScreen);
    Picture paint(float pixelsPerPoint) const;

    std::string mText;
    mutable Ref<Font> mFont;  ///< The default font is opened only if no other has been set by the first use.
    FontKind mFontKind = FontKind::System;
    float mFontSize = DEFAULT_FONT_SIZE;
    Size mDimensions;
    HorizontalAlignment mHorizontalAlignment = HorizontalAlignment::Center;
    VerticalAlignment mVerticalAlignment = VerticalAlignment::Center;
    Color4 mTextColor = withAlpha(WHITE);
    Color4 mOutlineColor;
    float mOutlineWidth = 0;
    TextLayout::Figures mFigures = TextLayout::Figures::Proportional;

    mutable std::optional<TextLayout> mLayout;
    std::optional<Picture> mPicture;
    std::optional<float> mLastScaleOnScreen;
};

}  // namespace stage
