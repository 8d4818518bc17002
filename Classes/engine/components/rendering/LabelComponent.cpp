/*
 * Sets up a text node with a TrueType, bitmap or system font, then makes the font smaller and
 * breaks the text into lines until it fits its box. The font kind that setUpFont settles on
 * decides the units of all later steps, and getNodeUnitsPerPoint converts wherever points meet
 * node units. Text is measured by putting it into the label itself, so the fitting code works on
 * copies and writes the final text back at the end.
 */
#include "engine/components/rendering/LabelComponent.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/components/rendering/AppearanceMessages.h"
#include "engine/utilities/Overload.h"
#include "engine/utilities/StringUtilities.h"
#include "stage/scene/Director.h"

namespace engine {
namespace {

constexpr int FONT_SIZE_STEP = 2;
constexpr char WORD_SEPARATORS[] = "- \t";

/// How many times `room` it takes to hold `length`.
int countNeeded(float length, float room) {
    // With no room, a text that has length needs endlessly many, which keeps the shrinking loops
    // going until canShrink stops them. Otherwise the count is rounded up: 250 in 100 gives 3, and
    // 100 in 100 gives 1.
    if (room <= 0) return length > 0 ? std::numeric_limits<int>::max() : 0;
    return static_cast<int>(std::ceil(length / room));
}

std::size_t lengthOf(const std::string& word) { return word.size(); }

}  // namespace

REGISTER_SERIALIZED_TYPE(LabelComponent);

LabelComponent::LabelComponent() : mLabel(stage::makeRef<stage::Label>()) {}

LabelComponent::LabelComponent(stage::Label* label) : mLabel(label) {}

void LabelComponent::onRegisterSerializedMembers() {
    RenderingComponent::onRegisterSerializedMembers();
    // The text reaches the node at once, but fitting waits for onInitialize, because setString
    // shrinks only after initialization.
    registerReadOnlyMember<&LabelComponent::setText>("Text");
    registerMember<&LabelComponent::mTextColor>("Color");
    registerMember<&LabelComponent::mFontName>("FontName");
    registerReadOnlyMember<&LabelComponent::setFontSizeMember>("FontSize");
    registerMember<&LabelComponent::mMinimumFontSize>("MinimumFontSize");
    registerMember<&LabelComponent::mOutlineSize>("OutlineSize");
    registerMember<&LabelComponent::mOutlineColor>("OutlineColor");
    registerReadOnlyMember<&LabelComponent::setDimensions>("Dimensions");
    registerReadOnlyMember<&LabelComponent::setHorizontalAlignment>("HTextAlignment");
    registerReadOnlyMember<&LabelComponent::setVerticalAlignment>("VTextAlignment");
    // Kept as a plain member because setScale divides by a factor that depends on the font, which
    // is not set up until onInitialize.
    registerMember<&LabelComponent::mLabelScale>("LabelScale");
    registerAnchorMember();
}

void LabelComponent::onInitialize() {
    using namespace appearanceMessages;
    registerScaleMessage();
    registerOpacityMessages();
    registerMessage<&LabelComponent::setStringFromMessage>(SET_STRING);
    registerMessage<overload<float, float, float, float>(&LabelComponent::setTextColor)>(SET_TEXT_COLOR);

    // The order matters. The font kind decides the units of the scale, the box and the outline,
    // and the box must have its final size before the text is fitted to it.
    setUpFont();
    setScale(mLabelScale);
    // Content gives the box in points: at a factor of 2, 100 by 40 becomes 200 by 80. The result
    // overwrites mDimensions, so a second pass would enlarge it again.
    if (hasTTFConfig()) setDimensions(mDimensions * getNodeUnitsPerPoint());
    shrinkAndWrapTextToFitDimensions();
    refreshOutline();
}

void LabelComponent::setUpFont() {
    const std::string extension = StringUtilities::getFileExtension(mFontName);
    if (extension == ".ttf" && setTTFConfig()) return;
    if (extension == ".fnt" && setBMConfig()) return;
    // Reached for other extensions and also when a font file could not be used, so the label still
    // gets a font.
    mLabel->setSystemFont(mFontName, static_cast<float>(mFontSize));
    mLabel->setTextColor(mTextColor);
    if (!mHasVerticalAlignment) mLabel->setAlignment(mLabel->getHorizontalAlignment(), stage::VerticalAlignment::Top);
}

bool LabelComponent::setTTFConfig() {
    const auto size = static_cast<float>(mFontSize * calculateResolutionScaleFactor());
    if (!mLabel->setTrueTypeFont(mFontName, size)) return false;
    mLabel->setColor(stage::WHITE);
    mLabel->setTextColor(mTextColor);
    return true;
}

bool LabelComponent::setBMConfig() {
    if (!mLabel->setBitmapFont(mFontName)) return false;
    // A bitmap font is coloured through the node's own colour instead of the text colour, and the
    // alpha of mTextColor is left out.
    mLabel->setColor(mTextColor.rgb());
    return true;
}

// Compares the height of the frame with the height of the visible area: 1920 over 1080 is about
// 1.78 and gives 2, while 540 over 1080 gives 1.
int LabelComponent::calculateResolutionScaleFactor() const {
    const stage::View* const view = stage::Director::getInstance().getView();
    // At least 1: a window of no height yet must neither shrink its labels to nothing nor divide by zero.
    return view ? std::max(1, countNeeded(view->getFrameSize().height, view->getVisibleSize().height)) : 1;
}

float LabelComponent::getNodeUnitsPerPoint() const {
    return hasTTFConfig() ? static_cast<float>(calculateResolutionScaleFactor()) : 1.0f;
}

int LabelComponent::getFontSize() const {
    // A TrueType node holds the enlarged size, so 24 points at a factor of 2 are stored as 48 and
    // read back as 24. setFontSize does not update mFontSize for such a font, so the node has to
    // be asked.
    return hasTTFConfig() ? static_cast<int>(mLabel->getFontSize()) / calculateResolutionScaleFactor() : mFontSize;
}

void LabelComponent::setFontSize(int size) {
    if (hasTTFConfig()) {
        mLabel->setFontSize(static_cast<float>(size) * getNodeUnitsPerPoint());
    } else {
        mFontSize = size;
        mLabel->setSystemFont(mFontName, static_cast<float>(size));
    }
    refreshOutline();
}

// Undoes the enlargement of a TrueType node: a scale of 1 at a factor of 2 puts 0.5 on the node,
// and getScale turns that back into 1.
void LabelComponent::setScale(float scale) { mLabel->setScale(scale / getNodeUnitsPerPoint()); }

float LabelComponent::getScale() const { return mLabel->getScale() * getNodeUnitsPerPoint(); }

void LabelComponent::setTextColor(float red, float green, float blue, float alpha) {
    setTextColor(stage::withAlpha(toColor(red, green, blue), toChannel(alpha)));
}

void LabelComponent::refreshOutline() {
    if (mOutlineSize > 0) mLabel->setOutline(mOutlineColor, static_cast<float>(mOutlineSize) * getNodeUnitsPerPoint());
}

void LabelComponent::setHorizontalAlignment(stage::HorizontalAlignment alignment) {
    mLabel->setAlignment(alignment, mLabel->getVerticalAlignment());
}

void LabelComponent::setVerticalAlignment(stage::VerticalAlignment alignment) {
    // Tells setUpFont, which runs later for a value from content, not to replace the alignment
    // with its default.
    mHasVerticalAlignment = true;
    mLabel->setAlignment(mLabel->getHorizontalAlignment(), alignment);
}

void LabelComponent::setDimensions(stage::Size dimensions) {
    mDimensions = dimensions;
    // Only the node gets whole numbers. For a width of 100.7 it is given 100, while mDimensions
    // keeps 100.7 for the fitting.
    mLabel->setDimensions({std::trunc(dimensions.width), std::trunc(dimensions.height)});
}

void LabelComponent::setString(const std::string& text, bool shrink) {
    mLabel->setString(text);
    if (shrink && hasBeenInitialized()) shrinkAndWrapTextToFitDimensions();
}

void LabelComponent::setCount(const std::string& text, bool shrink) {
    // Comes before setString, which may measure the text, so that the fitting sees the figures at
    // their final width. Nothing in this class switches it back.
    mLabel->setFigures(stage::TextLayout::Figures::OfOneWidth);
    setString(text, shrink);
}

stage::Size LabelComponent::measure(const std::string& text) {
    mLabel->setString(text);
    // The size is that of the current font, so the same text has to be measured again after each
    // shrink.
    return mLabel->getContentSize() / getNodeUnitsPerPoint();
}

int LabelComponent::getNumberOfLinesNeededToFitLabelWidth(float width, const std::string& text) {
    return countNeeded(getWidthForString(text), width);
}

int LabelComponent::getNumberOfLinesNeededToFitLabelHeight(float height, const std::string& text) {
    return countNeeded(getHeightForString(text), height);
}

void LabelComponent::shrinkAndWrapTextToFitDimensions() {
    // setFontSize knows only TrueType and system fonts and would call setSystemFont here, so a
    // bitmap label keeps its size and its line breaks.
    if (hasBMConfig()) return;

    // mDimensions is in node units and the measures are in points, so the box is brought to points
    // first.
    const stage::Size box = mDimensions / getNodeUnitsPerPoint();
    if (box.width == 0) {
        LOG(Trace) << "Max width for label with string\"" << getString()
                   << "\" is not set! This is probably going to cause font to disappear!\n"
                      "Check that the dimensions have been set for the label component!";
    }

    // Must be a copy: getString refers to the label's own string, which each measurement below
    // replaces.
    std::string text = getString();
    StringUtilities::trimWhitespace(text);
    const std::vector<std::string> words = StringUtilities::split(text, WORD_SEPARATORS);
    const bool canWrap = words.size() > 1;
    // Text that can wrap needs only its longest word to fit the width, while a single word must
    // fit whole. Length here is the size of the string, not the drawn width.
    const std::string& longest = canWrap ? *std::ranges::max_element(words, {}, lengthOf) : text;

    while (canShrink() && getNumberOfLinesNeededToFitLabelWidth(box.width, longest) > 1) shrink();
    while (canShrink() && getNumberOfLinesNeededToFitLabelHeight(box.height, text) > 1) shrink();
    // Replaces whatever the last measurement left in the label.
    mLabel->setString(canWrap ? wrapToFit(words, box) : text);
}

// A size of 0 would be ignored by the node, and shrinking would never end.
bool LabelComponent::canShrink() const { return getFontSize() > std::max(mMinimumFontSize, FONT_SIZE_STEP); }

void LabelComponent::shrink() { setFontSize(getFontSize() - FONT_SIZE_STEP); }

// The step that reaches the minimum keeps the breaks of the size before.
std::string LabelComponent::wrapToFit(const std::vector<std::string>& words, stage::Size box) {
    std::vector<std::string> lines;
    do {
        // Broken anew at each size, since a smaller font fits more words on a line. Three lines of
        // 20 need 60, so in a box 50 high the font shrinks and the next round may need only two.
        lines = breakIntoLines(words, box.width);
        const float lineHeight = mLabel->getLineHeight() / getNodeUnitsPerPoint();
        if (static_cast<float>(lines.size()) * lineHeight <= box.height) break;
        if (canShrink()) shrink();
    } while (canShrink());
    return StringUtilities::join(lines, "\n");
}

std::vector<std::string> LabelComponent::breakIntoLines(const std::vector<std::string>& words, float width) {
    // Starts with one empty line so that back() is valid from the first word.
    std::vector<std::string> lines(1);
    for (const std::string& word : words) {
        // Fills each line as far as it goes. If every character were 1 wide, "one two three" in a
        // width of 8 would keep "one two" together at 7 and move "three" down, as 13 is too much.
        // A word wider than the box is not split.
        if (getWidthForString(lines.back() + word) > width) lines.emplace_back();
        lines.back() += word + ' ';
    }
    return lines;
}

}  // namespace engine
