#pragma once

#include <string>
#include <vector>

#include "engine/components/rendering/RenderingComponent.h"
#include "stage/text/Label.h"

namespace engine {

/// Shows text on its owner, and can shrink and wrap it to fit a box.
///
/// A TrueType node is larger by the resolution factor and scaled back; scales, font sizes and measures here are not.
class LabelComponent : public RenderingComponent {
public:
    using Builder = RenderingComponentBuilder<LabelComponent, stage::Label>;

    LabelComponent();
    explicit LabelComponent(stage::Label* label);

    stage::Label* getLabel() const { return mLabel; }
    stage::Node* getContentRoot() const override { return mLabel; }

    const std::string& getString() const { return mLabel->getString(); }
    void setString(const std::string& text, bool shrink);
    void setStringFromMessage(std::string text, bool shrink) { setString(text, shrink); }
    /// For a text that counts, such as a clock, a score or the moves left: its figures take one width, so that it does
    /// not jump as it changes.
    void setCount(const std::string& text, bool shrink = true);

    /// The font never grows back. Wrapping turns hyphens and tabs into spaces, and ends each line with one.
    void shrinkAndWrapTextToFitDimensions();

    void setHorizontalAlignment(stage::HorizontalAlignment alignment);
    void setVerticalAlignment(stage::VerticalAlignment alignment);

    /// In the node's own units: after initialization, multiply by the resolution factor for a TrueType font.
    void setDimensions(stage::Size dimensions);

    /// Pixels per point, rounded up.
    int calculateResolutionScaleFactor() const;

    /// These two return false when the font file cannot be used.
    bool setTTFConfig();
    bool setBMConfig();
    bool hasTTFConfig() const { return mLabel->getFontKind() == stage::Label::FontKind::TrueType; }
    bool hasBMConfig() const { return mLabel->getFontKind() == stage::Label::FontKind::Bitmap; }

    int getFontSize() const;
    void setFontSize(int size);

    void setScale(float scale) override;
    float getScale() const override;

    void setTextColor(stage::Color4 color) { mLabel->setTextColor(color); }
    void setTextColor(float red, float green, float blue, float alpha);
    void refreshOutline();

    /// Each of these four leaves `text` in the label.
    float getWidthForString(const std::string& text) { return measure(text).width; }
    float getHeightForString(const std::string& text) { return measure(text).height; }
    int getNumberOfLinesNeededToFitLabelWidth(float width, const std::string& text);
    int getNumberOfLinesNeededToFitLabelHeight(float height, const std::string& text);

protected:
    void onRegisterSerializedMembers() override;
    void onInitialize() override;

private:
    void setText(const std::string& text) { setString(text, true); }
    void setFontSizeMember(float size) { mFontSize = static_cast<int>(size); }
    void setUpFont();
    float getNodeUnitsPerPoint() const;
    stage::Size measure(const std::string& text);

    bool canShrink() const;
    void shrink();
    std::string wrapToFit(const std::vector<std::string>& words, stage::Size box);
    std::vector<std::string> breakIntoLines(const std::vector<std::string>& words, float width);

    stage::Ref<stage::Label> mLabel;
    std::string mFontName;
    int mFontSize = 0;
    int mMinimumFontSize = 12;
    stage::Size mDimensions;
    stage::Color4 mTextColor = stage::withAlpha(stage::WHITE);
    stage::Color4 mOutlineColor = stage::withAlpha(stage::BLACK);
    int mOutlineSize = 0;
    float mLabelScale = 1.0f;
    /// A system font's text hangs from the top of its box unless "VTextAlignment" says otherwise.
    bool mHasVerticalAlignment = false;
};

}  // namespace engine
