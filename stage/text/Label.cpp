/*
 * Turns a string into positioned glyph quads in two cached stages. The layout holds lines and
 * letter places in points and is built when a measure or a draw first needs it; the picture holds
 * glyphs on whole pixels for one screen scale and is built while drawing. Setters drop the stages
 * they affect, and a change of screen scale replaces the picture alone.
 */
#include "stage/text/Label.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "stage/graphics/Renderer.h"
#include "stage/scene/Director.h"
#include "stage/text/FontCache.h"

namespace stage {
namespace {

/// Glyphs are drawn at font sizes between these, in pixels, and stretched beyond them.
constexpr float SMALLEST_GLYPHS = 4;
constexpr float LARGEST_GLYPHS = 256;
constexpr float WIDEST_OUTLINE = 64;

FontCache& fonts() { return Director::getInstance().getFontCache(); }

/// The share of the spare room that goes before the text: none, half or all.
template <typename Alignment>
float shareOf(Alignment alignment) {
    // Left (0) gives 0, Center (1) gives 0.5 and Right (2) gives 1. The clamp holds any other
    // number within that range.
    return std::clamp(static_cast<float>(alignment) / 2, 0.0f, 1.0f);
}

/// Turning a node disturbs the last digits of its scale.
bool isSameScale(float a, float b) {
    constexpr float TOLERANCE = 1e-4f;
    // The tolerance is relative: at a scale of 2, a difference of up to 0.0002 still counts as the
    // same.
    return std::abs(a - b) <= TOLERANCE * a;
}

Vec2 rounded(Vec2 point) { return {std::round(point.x), std::round(point.y)}; }

void place(Glyph glyph, Vec2 pen, std::vector<Glyph>& glyphs) {
    // A character without ink needs no quad; the layout has already counted its width.
    if (!glyph.texture) return;
    glyph.bounds.origin += pen;
    glyphs.push_back(std::move(glyph));
}

void drawGlyphs(Renderer& renderer, const Transform& toWorld, const std::vector<Glyph>& glyphs, Color4 color) {
    for (const Glyph& glyph : glyphs) {
        renderer.draw(makeQuad(toWorld, glyph.bounds, glyph.textureCoordinates, color), {glyph.texture});
    }
}

}  // namespace

Label::Label() { setAnchorPoint({0.5f, 0.5f}); }

void Label::setString(std::string text) {
    if (text == mText) return;
    mText = std::move(text);
    invalidate();
}

bool Label::setTrueTypeFont(const std::string& path, float size) {
    Font* font = size > 0 ? fonts().loadTrueType(path) : nullptr;
    if (font) setFont(font, FontKind::TrueType, size);
    return font != nullptr;
}

bool Label::setBitmapFont(const std::string& path) {
    Font* font = fonts().loadBitmap(path);
    // Passing the current size leaves it as it was; getFontScale() ignores it for a bitmap font.
    if (font) setFont(font, FontKind::Bitmap, mFontSize);
    return font != nullptr;
}

void Label::setSystemFont(const std::string& name, float size) {
    setFont(fonts().loadSystem(name), FontKind::System, size);
}

void Label::setFontSize(float size) {
    if (size > 0) mFontSize = size;
    // This runs even when the size is refused, because setFont() relies on it to drop what was
    // made with the previous font.
    invalidate();
}

float Label::getLineHeight() const {
    const Font* font = getFont();
    return font ? font->getLineHeight() * getFontScale() : 0;
}

void Label::setDimensions(Size dimensions) {
    mDimensions = dimensions;
    invalidate();
}

void Label::setAlignment(HorizontalAlignment horizontal, VerticalAlignment vertical) {
    mHorizontalAlignment = horizontal;
    mVerticalAlignment = vertical;
    // Line breaks and widths do not depend on alignment, so the layout stays and the glyphs alone
    // are placed anew.
    mPicture.reset();
}

void Label::setOutline(Color4 color, float width) {
    mOutlineColor = color;
    mOutlineWidth = width;
    mPicture.reset();
}

void Label::setFigures(TextLayout::Figures figures) {
    if (figures == mFigures) return;
    mFigures = figures;
    invalidate();
}

Size Label::getContentSize() const {
    const TextLayout& layout = getLayout();
    if (layout.lines.empty()) return {};
    return {layout.unwrappedWidth, static_cast<float>(layout.lines.size()) * getLineHeight()};
}

Rect Label::getBoundingBox() const {
    const std::size_t lineCount = getLayout().lines.size();
    Rect text = lineCount > 0 ? getLineRect(0) : Rect{};
    for (std::size_t line = 1; line < lineCount; ++line) text = text.united(getLineRect(line));
    return getTransformToParent().applyToRect(text);
}

Size Label::getAnchorArea() const {
    const Size text = getContentSize();
    return {mDimensions.width > 0 ? mDimensions.width : text.width,
            mDimensions.height > 0 ? mDimensions.height : text.height};
}

void Label::setFont(Font* font, FontKind kind, float size) {
    mFont = font;
    mFontKind = kind;
    setFontSize(size);
}

void Label::invalidate() {
    mLayout.reset();
    mPicture.reset();
}

Font* Label::getFont() const {
    if (!mFont) mFont = fonts().loadSystem("default");
    return mFont;
}

float Label::getFontScale() const { return mFontKind == FontKind::Bitmap ? 1 : mFontSize; }

const TextLayout& Label::getLayout() const {
    if (!mLayout) {
        // An empty text opens no font, and a null font gives no lines. draw() then stops before
        // paint(), which uses mFont without a check.
        Font* font = mText.empty() ? nullptr : getFont();
        mLayout = font ? TextLayout::of(mText, *font, getFontScale(), mDimensions.width, mFigures) : TextLayout();
    }
    return *mLayout;
}

Rect Label::getLineRect(std::size_t line) const {
    const Size box = getAnchorArea();
    const Size size{getLayout().lines[line].width, getLineHeight()};
    // In a box 100 high, centred text 40 high has its top at 100 - 60 * 0.5 = 70; with lines of
    // 20, the first has its bottom at 50 and the second at 30. Text taller than the box makes the
    // spare room negative and stands out on both sides.
    const float textTop = box.height - (box.height - getContentSize().height) * shareOf(mVerticalAlignment);
    return {{(box.width - size.width) * shareOf(mHorizontalAlignment),
             textTop - static_cast<float>(line + 1) * size.height},
            size};
}

void Label::draw(Renderer& renderer, const Transform& toWorld) {
    const Color4 tint = getDisplayedColor();
    if (tint.a == 0 || getLayout().lines.empty()) return;

    const Transform& worldToPixels = renderer.getWorldToPixels();
    const Transform toPixels = worldToPixels * toWorld;
    // Under uneven scaling the larger axis decides, so glyphs are not stretched up along it.
    const float onScreen = std::max(toPixels.xAxis.length(), toPixels.yAxis.length());
    const float pixelsPerPoint = choosePixelsPerPoint(onScreen);
    if (!mPicture || !isSameScale(mPicture->pixelsPerPoint, pixelsPerPoint)) mPicture = paint(pixelsPerPoint);

    // The picture is measured in pixels, so the axes shrink to match: at 2 pixels per point, a
    // glyph 48 pixels wide covers 24 points.
    Transform pictureToWorld{toWorld.xAxis / pixelsPerPoint, toWorld.yAxis / pixelsPerPoint, toWorld.origin};
    // Glyphs that match the screen's pixels in size are sharp only if they also lie exactly on them.
    if (isSameScale(pixelsPerPoint, onScreen)) {
        // The origin is rounded in pixels and then taken back to world space. paint() has rounded
        // the pens in the same way, so both steps are needed.
        pictureToWorld.origin = worldToPixels.inverse().apply(rounded(toPixels.origin));
    }
    // The outlines of the whole text go first, so that no letter is covered by its neighbour's
    // outline.
    drawGlyphs(renderer, pictureToWorld, mPicture->outlines, modulate(mOutlineColor, tint));
    drawGlyphs(renderer, pictureToWorld, mPicture->letters, modulate(mTextColor, tint));
}

float Label::choosePixelsPerPoint(float onScreen) {
    if (mFontKind == FontKind::Bitmap) return 1;

    // A label at rest gets glyphs of exactly its size on screen. One that is growing or shrinking stretches a single
    // set instead, so as not to fill the atlas with every size on the way.
    const bool isAtRest = isSameScale(std::exchange(mLastScaleOnScreen, onScreen).value_or(onScreen), onScreen);
    // A first draw counts as at rest. If a label painted at 2 shrinks to 0.5, it keeps the set for
    // 2 while the scale changes, and gets one for 0.5 on the first draw that repeats the scale.
    const float wanted = isAtRest ? onScreen : std::max(mPicture ? mPicture->pixelsPerPoint : 1, 1.0f);
    // A font size of 24 allows about 0.17 to 10.7 pixels per point. The division relies on
    // setFontSize() refusing sizes that are not above 0.
    return std::clamp(wanted, SMALLEST_GLYPHS / mFontSize, LARGEST_GLYPHS / mFontSize);
}

Label::Picture Label::paint(float pixelsPerPoint) const {
    const auto size = static_cast<int>(std::lround(mFontSize * pixelsPerPoint));
    // The floor of 1 keeps a thin outline from rounding to 0, which would ask getGlyph() for the
    // letter itself.
    const auto outline =
        static_cast<int>(std::lround(std::clamp(mOutlineWidth * pixelsPerPoint, 1.0f, WIDEST_OUTLINE)));
    const float ascent = mFont->getAscent() * getFontScale();

    Picture picture{pixelsPerPoint, {}, {}};
    const auto& lines = getLayout().lines;
    for (std::size_t line = 0; line < lines.size(); ++line) {
        const Rect rect = getLineRect(line);
        for (const auto& [character, x] : lines[line].letters) {
            // The pen stands on the baseline, one ascent below the line's top. With a top of 70,
            // an ascent of 18 and 1.5 pixels per point, it lands at (70 - 18) * 1.5 = 78.
            const Vec2 pen = rounded(Vec2{rect.minX() + x, rect.maxY() - ascent} * pixelsPerPoint);
            place(mFont->getGlyph(character, size, 0), pen, picture.letters);
            if (mOutlineWidth > 0) place(mFont->getGlyph(character, size, outline), pen, picture.outlines);
        }
    }
    return picture;
}

}  // namespace stage
