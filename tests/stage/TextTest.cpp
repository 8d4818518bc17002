/*
 * Checks labels and edit boxes by what they measure, draw and report, in a 400 by 200 stage. Tests
 * place a label or box around (200, 100), and areaOf and inkColumns capture a frame and turn its
 * pixels into rectangles or column runs to compare. The edit box fixture builds on the label one
 * and is itself the box's delegate: taps and keys go in through the input dispatcher, and the
 * callbacks are collected in order in mHeard.
 */
#include <SDL_ttf.h>

#include "stage/files/Files.h"
#include "stage/graphics/Renderer.h"
#include "stage/input/InputDispatcher.h"
#include "stage/text/EditBox.h"
#include "stage/text/Label.h"
#include "support/Stage.h"

namespace stage {
namespace {

using support::colorAt;
using support::hitKey;
using support::IsNear;
using support::LooksLike;
using support::tapAt;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr const char* FONT = "res/fonts/default.ttf";
constexpr Color3 RED{255, 0, 0};
constexpr Color3 BLUE{0, 0, 255};

class TextTest : public support::StageTest {
protected:
    TextTest() : StageTest({400, 200}) {
        // Copies the font from the build folder into the test's resources. value() throws if it
        // cannot be read, which fails the test at once.
        resources.write(FONT, files::readText((support::buildFolder() / "resources" / FONT).string()).value());
    }

    Label* addLabel(const std::string& text, float size = 40) {
        auto* label = add<Label>();
        EXPECT_TRUE(label->setTrueTypeFont(FONT, size));
        label->setString(text);
        label->setPosition(200, 100);
        return label;
    }

    /// The world rectangle around all pixels of exactly this colour.
    Rect areaOf(Color3 color) {
        openWindow();
        const Image frame = director.capture();
        std::optional<Rect> area;
        for (int y = 0; y < frame.height; ++y) {
            for (int x = 0; x < frame.width; ++x) {
                // Exact, so blended pixels at the edges of letters do not count.
                if (frame.at(x, y).rgb() != color) continue;
                // Image rows run down and world y runs up: in a frame 200 high, row 0 becomes y
                // 199.
                const Rect pixel{{static_cast<float>(x), static_cast<float>(frame.height - 1 - y)}, {1, 1}};
                area = area.value_or(pixel).united(pixel);
            }
        }
        // No match gives an empty rectangle, which the tests read as the colour being absent.
        return area.value_or(Rect{});
    }

    /// The runs of columns, from left to right, in which the letters cover at least half of some pixel.
    std::vector<std::pair<int, int>> inkColumns() {
        openWindow();
        constexpr int HALF_COVERED = 128;
        const Image frame = director.capture();
        std::vector<std::pair<int, int>> runs;
        bool wasInk = false;
        for (int x = 0; x < frame.width; ++x) {
            bool isInk = false;
            // Looks at red alone, so the text must be white or red on a dark background.
            for (int y = 0; y < frame.height && !isInk; ++y) isInk = frame.at(x, y).r >= HALF_COVERED;
            if (isInk && !wasInk) runs.emplace_back(x, x);
            // The end is one past the last inked column: ink in 10 to 12 gives {10, 13}. The next
            // run's start minus this end is the number of empty columns between them.
            if (isInk) runs.back().second = x + 1;
            wasInk = isInk;
        }
        return runs;
    }
};

using LabelTest = TextTest;

TEST_F(LabelTest, WidthIsMeasuredBeforeWrappingAndHeightAfterIt) {
    Label* label = addLabel("wide words");
    const Size oneLine = label->getContentSize();
    EXPECT_EQ(oneLine.height, label->getLineHeight());

    // Rounded up so that "wide words" still fits on one line. The height of 10 does not limit the
    // measured height, which grows with the lines.
    label->setDimensions({std::ceil(oneLine.width), 10});
    // Trailing spaces do not wrap, a leading newline makes an empty line, and a word wider than
    // the box stays whole on its own line, so the one between two short words gives three. Empty
    // text has no lines.
    const std::vector<std::pair<std::string, int>> cases{{"wide words   ", 1},
                                                         {"wide words wide", 2},
                                                         {"wide\nwords", 2},
                                                         {"\nwide", 2},
                                                         {"unbreakable-long-word", 1},
                                                         {"a unbreakablelongword a", 3},
                                                         {"", 0}};
    for (const auto& [text, lines] : cases) {
        label->setString(text);
        EXPECT_FLOAT_EQ(label->getContentSize().height, lines * oneLine.height) << text;
    }

    label->setString("wide words wide words");
    // The content width ignores wrapping at the box and takes the longest line between newlines.
    EXPECT_GT(label->getContentSize().width, 2 * oneLine.width);
    label->setString("a\nwide words\nb");
    EXPECT_EQ(label->getContentSize().width, oneLine.width);
    label->setFontSize(20);
    EXPECT_NEAR(label->getContentSize().width, oneLine.width / 2, 0.01f);
}

TEST_F(LabelTest, PairsAreKerned) {
    EXPECT_LT(addLabel("AV")->getContentSize().width,
              addLabel("A")->getContentSize().width + addLabel("V")->getContentSize().width - 1);
}

// The packaged bold face gives its 4 bearings of 90 and 80 thousandths, where its 0 has 40 on each side, and no
// kerning closes them, so that "23:44:24" read as "23:4 4:24". Figures stand as far apart as the font's zeros do.
TEST_F(LabelTest, FiguresStandAsFarApartAsTheFontsZeros) {
    constexpr int SIZE = 48;
    // SDL_ttf gives metrics in whole pixels, so measuring at 1000 and scaling down keeps the
    // rounding error small.
    constexpr int MEASURING_SIZE = 1000;
    const std::string path = (support::buildFolder() / "resources" / FONT).string();
    TTF_Init();
    TTF_Font* const font = TTF_OpenFont(path.c_str(), MEASURING_SIZE);
    ASSERT_TRUE(font);
    TTF_SetFontHinting(font, TTF_HINTING_NONE);
    int left = 0;
    int right = 0;
    int advance = 0;
    TTF_GlyphMetrics32(font, '0', &left, &right, nullptr, nullptr, &advance);
    TTF_CloseFont(font);
    TTF_Quit();
    // Advance less ink is the space on both sides of a zero: 80 thousandths at size 48 is 3.84
    // pixels.
    const float zerosApart = static_cast<float>((advance - (right - left)) * SIZE) / MEASURING_SIZE;

    for (const std::string text : {"23:44:24", "4411", "1234567890"}) {
        Label* label = addLabel(text, SIZE);
        label->setTextColor({255, 0, 0});
        const std::vector<std::pair<int, int>> inks = inkColumns();
        // One run per character, so that an index into the text is also an index into the runs.
        ASSERT_EQ(inks.size(), text.size()) << text << ": no glyph touches another";
        for (std::size_t index = 1; index < text.size(); ++index) {
            if (!std::isdigit(text[index - 1]) || !std::isdigit(text[index])) continue;
            EXPECT_NEAR(inks[index].first - inks[index - 1].second, zerosApart, 1.5)
                << "between " << text[index - 1] << " and " << text[index] << " of " << text;
        }
        label->removeFromParent();
    }
}

// In a clock the 1 is as wide as the 0, so that nothing moves as it counts: every character stands where it stands in
// "00:00", the colon too.
TEST_F(LabelTest, InATextThatCountsEveryFigureTakesTheZerosPlace) {
    Label* label = addLabel("00:00", 48);
    label->setFigures(TextLayout::Figures::OfOneWidth);
    label->setTextColor({255, 0, 0});
    const float width = label->getContentSize().width;
    const auto centres = [this] {
        std::vector<float> middles;
        // Centres are compared and not edges, since a 1 has less ink than a 0 in a place of the
        // same width.
        for (const auto& [left, right] : inkColumns()) middles.push_back(static_cast<float>(left + right) / 2);
        return middles;
    };
    const std::vector<float> zeros = centres();
    ASSERT_EQ(zeros.size(), 5);

    for (const std::string text : {"11:11", "10:01", "23:47", "59:58"}) {
        label->setString(text);
        EXPECT_FLOAT_EQ(label->getContentSize().width, width) << text;
        const std::vector<float> shown = centres();
        ASSERT_EQ(shown.size(), zeros.size()) << text;
        for (std::size_t index = 0; index < text.size(); ++index) {
            EXPECT_NEAR(shown[index], zeros[index], 1) << text[index] << " of " << text;
        }
    }
}

TEST_F(LabelTest, TextIsAlignedInsideItsAnchoredBox) {
    Label* label = addLabel("H");
    // Anchored at its middle, the box covers x 50 to 350 and y 20 to 180. The expected edges lie a
    // little inside, because a line keeps room around the ink of its letters.
    label->setDimensions({300, 160});
    EXPECT_THAT(areaOf(WHITE).center(), IsNear({200, 100}, 3));

    label->setAlignment(HorizontalAlignment::Left, VerticalAlignment::Top);
    EXPECT_NEAR(areaOf(WHITE).minX(), 54, 3);
    EXPECT_NEAR(areaOf(WHITE).maxY(), 168, 3);
    EXPECT_NEAR(label->getBoundingBox().maxY(), 180, 0.01f);

    label->setAlignment(HorizontalAlignment::Right, VerticalAlignment::Bottom);
    EXPECT_NEAR(areaOf(WHITE).maxX(), 346, 3);
    EXPECT_NEAR(areaOf(WHITE).minY(), 30, 3);
}

TEST_F(LabelTest, TheOutlineSurroundsTheLettersAndTheNodeTintsBoth) {
    Label* label = addLabel("HOH", 60);
    // The node's colour multiplies both parts: yellow times magenta is red, cyan times magenta is
    // blue, so each part can be found by its own colour.
    label->setTextColor({255, 255, 0});
    label->setOutline({0, 255, 255}, 4);
    label->setColor({255, 0, 255});

    const Rect letters = areaOf(RED);
    const Rect outline = areaOf(BLUE);
    ASSERT_FALSE(letters.size.isEmpty());
    EXPECT_THAT(outline.origin, IsNear(letters.origin - Vec2{4, 4}, 1.5f));
    EXPECT_THAT(outline.center(), IsNear(letters.center(), 1));
}

TEST_F(LabelTest, TextAtRestIsAsSharpAtAnyScaleAndPosition) {
    openWindow();
    Label* label = addLabel("Sharp", 60);
    label->setAnchorPoint({});
    const Image direct = director.capture();

    // Size 20 at scale 3 is 60 again, and the position must snap to (200, 100). Glyphs enlarged
    // from size 20 would be blurred and differ from the direct picture.
    label->setFontSize(20);
    label->setScale(3);
    label->setPosition(200.3f, 99.8f);
    director.draw();
    EXPECT_TRUE(director.capture().pixels == direct.pixels);
}

TEST_F(LabelTest, LabelsOfAllSizesAndColoursShareADrawCall) {
    openWindow();
    // Seven sizes with outlines. A single draw call means that no size needs a texture or state of
    // its own.
    for (int size = 16; size <= 40; size += 4)
        addLabel("Score 123", static_cast<float>(size))->setOutline({9, 9, 9}, 2);
    director.draw();
    EXPECT_EQ(director.getRenderer().getDrawCallCount(), 1);
}

TEST_F(LabelTest, LabelsSurviveTheAtlasFillingUp) {
    addLabel("Stays")->setTextColor(withAlpha(RED));
    const Rect before = areaOf(RED);

    Label* flood = addLabel("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    for (int size = 250; size < 256; ++size) {
        flood->setFontSize(static_cast<float>(size));
        director.draw();
    }
    flood->removeFromParent();
    EXPECT_EQ(areaOf(RED), before);
    // A label made after the flood must cover the same area as the one from before it.
    addLabel("Stays")->setTextColor(withAlpha(BLUE));
    EXPECT_EQ(areaOf(BLUE), before);
}

TEST_F(LabelTest, ABitmapFontShowsItsOwnPictures) {
    writeImage("digits.png", Image::filled(20, 20, withAlpha(WHITE)));
    resources.write("digits.fnt", R"({"image": "digits.png", "lineHeight": 30, "glyphs": {
        "1": {"width": 10, "height": 20, "left": 2, "top": 4, "advance": 15}, " ": {"advance": 5}}})");
    Label* label = addLabel("1 ?1");
    ASSERT_TRUE(label->setBitmapFont("digits.fnt"));
    label->setAnchorPoint({});
    label->setColor(RED);

    // 15 + 5 + 0 + 15 = 35: the font has no "?", which takes no room.
    EXPECT_EQ(label->getContentSize(), (Size{35, 30}));
    // The first 1 begins at 200 + 2, the second at 220 + 2 and ends at 232. Their top is 4 below
    // the line's top at 130, so y runs from 106 to 126.
    EXPECT_EQ(areaOf(RED), (Rect{{202, 106}, {30, 20}}));
    EXPECT_THAT(colorAt({217, 115}), LooksLike(BLACK));
}

TEST_F(LabelTest, ABadFontIsRefusedOnceAndAnUnknownSystemFontGetsTheDefault) {
    Label* label = addLabel("Words");
    const Size before = label->getContentSize();
    resources.write("bad.ttf", "not a font at all");
    resources.write("bad.fnt", R"({"lineHeight": 10, "image": "torn.png"})");
    resources.write("torn.png", "no picture");

    EXPECT_FALSE(label->setTrueTypeFont("bad.ttf", 10));
    // A second try at another size fails without a second log line, and the size of 0 below fails
    // without one too.
    EXPECT_FALSE(label->setTrueTypeFont("bad.ttf", 12));
    EXPECT_FALSE(label->setTrueTypeFont("gone.ttf", 10));
    EXPECT_FALSE(label->setTrueTypeFont(FONT, 0));
    EXPECT_FALSE(label->setBitmapFont("bad.fnt"));
    EXPECT_EQ(label->getContentSize(), before);
    EXPECT_THAT(takeLoggedLines(), ElementsAre(HasSubstr("bad.ttf"), HasSubstr("gone.ttf"), HasSubstr("bad.fnt")));

    // The unknown name falls back to the default font, so the size matches, while the kind is
    // still System.
    label->setSystemFont("Arial", 40);
    EXPECT_EQ(label->getFontKind(), Label::FontKind::System);
    EXPECT_EQ(label->getContentSize(), before);
}

TEST_F(LabelTest, TextFromOutsideCannotBreakIt) {
    // The length is given because the text holds a zero byte, where a plain C string would end. FF
    // is never valid in UTF-8, and C3 lacks the byte that must follow it.
    addLabel(std::string("\xFF\xC3 \0\x01 😀 ok", 14));
    EXPECT_FALSE(areaOf(WHITE).size.isEmpty());
}

class EditBoxTest : public TextTest, private EditBoxDelegate {
protected:
    EditBoxTest() {
        mBox->setPosition(200, 100);
        mBox->setFont("Arial", 30);
        mBox->setDelegate(this);
    }
    // The box must go while this object can still be its delegate: leaving the scene during
    // editing calls editBoxEditingDidEnd, which writes to mHeard.
    ~EditBoxTest() override { director.shutDown(); }

    void type(std::string_view text) { director.getInput().textTyped(text); }

    EditBox* mBox = add<EditBox>(Size{200, 60}, nullptr);
    std::vector<std::string> mHeard;

private:
    void editBoxEditingDidBegin(EditBox*) override { mHeard.emplace_back("begin"); }
    void editBoxEditingDidEnd(EditBox*) override { mHeard.emplace_back("end"); }
    // Records what the box holds and not the argument, which shows that the text is updated before
    // the call.
    void editBoxTextChanged(EditBox* box, const std::string&) override { mHeard.push_back("=" + box->getText()); }
    void editBoxReturn(EditBox*) override { mHeard.emplace_back("return"); }
};

TEST_F(EditBoxTest, ATapBeginsTypingAndReturnEndsIt) {
    // Typing before the tap or after Enter is ignored, and Backspace in an empty field reports
    // nothing. The newline is dropped, and Backspace removes both bytes of the ë at once.
    type("early");
    tapAt({200, 100});
    hitKey(KeyCode::Backspace);
    type("Zo\në");
    hitKey(KeyCode::Backspace);
    hitKey(KeyCode::Enter);
    type("late");
    EXPECT_THAT(mHeard, ElementsAre("begin", "=Zoë", "=Zo", "end", "return"));
}

TEST_F(EditBoxTest, ItsModeAndFlagDecideWhatIsKeptAndShown) {
    using Flag = EditBox::InputFlag;
    using Mode = EditBox::InputMode;
    struct Case {
        Mode mode;
        Flag flag;
        const char* typed;
        const char* kept;
        const char* shown;
    };
    mBox->removeFromParent();  // Each case has a fresh field in its place.
    // Kept and shown differ for the password alone: one star per character, five for the six bytes
    // of "pé ss". Decimal keeps the first point and drops the second, while Numeric drops it
    // altogether.
    for (const auto& [mode, flag, typed, kept, shown] : {
             Case{Mode::SingleLine, Flag::Sensitive, "ab c.d", "ab c.d", "ab c.d"},
             Case{Mode::SingleLine, Flag::Password, "pé ss", "pé ss", "*****"},
             Case{Mode::Numeric, Flag::Sensitive, "1a2.3", "123", "123"},
             Case{Mode::Decimal, Flag::Sensitive, "1.2.3", "1.23", "1.23"},
             Case{Mode::PhoneNumber, Flag::Sensitive, "+1 (2)x-3", "+1 (2)-3", "+1 (2)-3"},
             Case{Mode::EmailAddress, Flag::Sensitive, "a b@c", "ab@c", "ab@c"},
             Case{Mode::SingleLine, Flag::InitialCapsWord, "big red bus", "Big Red Bus", "Big Red Bus"},
             Case{Mode::SingleLine, Flag::InitialCapsSentence, "hi. so it is", "Hi. So it is", "Hi. So it is"},
             Case{Mode::SingleLine, Flag::InitialCapsAllCharacters, "loud", "LOUD", "LOUD"},
             Case{Mode::SingleLine, Flag::LowercaseAllCharacters, "QUIET", "quiet", "quiet"},
         }) {
        SCOPED_TRACE(typed);
        auto* const box = add<EditBox>(Size{400, 60}, nullptr);
        box->setPosition(200, 100);
        box->setInputMode(mode);
        box->setInputFlag(flag);
        // Not the second tap of a double tap whose first went to the field before.
        director.getInput().forgetLastTap();
        tapAt({200, 100});
        type(typed);
        hitKey(KeyCode::Back);
        EXPECT_EQ(box->getText(), kept);
        const auto* const label = dynamic_cast<const Label*>(box->getChildren().back().get());
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getString(), shown);
        box->removeFromParent();
    }
}

TEST_F(EditBoxTest, OnlyAFieldOfAnyTextTakesSeveralLines) {
    // Enter adds a line in mode Any, even though the return type is Send.
    mBox->setReturnType(EditBox::KeyboardReturnType::Send);
    EXPECT_EQ(mBox->getReturnType(), EditBox::KeyboardReturnType::Send);
    mBox->setInputMode(EditBox::InputMode::Any);
    tapAt({200, 100});
    type("one");
    hitKey(KeyCode::Enter);
    type("two");
    EXPECT_EQ(mBox->getText(), "one\ntwo");
    EXPECT_TRUE(mBox->isEditing());

    // The mode may change during editing, and the next Enter follows the new one.
    mBox->setInputMode(EditBox::InputMode::SingleLine);
    hitKey(KeyCode::Enter);
    EXPECT_FALSE(mBox->isEditing());
    EXPECT_EQ(mHeard.back(), "return");
}

TEST_F(EditBoxTest, TheBackKeyATouchElsewhereAndLeavingTheSceneEndEditing) {
    // Leaving the scene must come last, since the other endings are followed by another tap on the
    // box. None of the three reports "return".
    const std::vector<std::function<void()>> endings{[] { hitKey(KeyCode::Back); },
                                                     [] {
                                                         tapAt({10, 10});
                                                     },
                                                     [this] { mBox->removeFromParent(); }};
    for (const auto& end : endings) {
        tapAt({200, 100});
        end();
        EXPECT_THAT(std::exchange(mHeard, {}), ElementsAre("begin", "end"));
        EXPECT_EQ(director.getInput().getTextFocus(), nullptr);
    }
}

TEST_F(EditBoxTest, AHiddenBoxTakesNoTap) {
    // Hides the scene and not the box, so the box must heed the visibility of its parents.
    director.getRunningScene()->setVisible(false);
    tapAt({200, 100});
    EXPECT_THAT(mHeard, IsEmpty());
}

TEST_F(EditBoxTest, ThePlaceholderGivesWayToTextThatStaysInsideTheBox) {
    mBox->setPlaceholder("Search");
    mBox->setPlaceholderColor(BLUE);
    EXPECT_FALSE(areaOf(BLUE).size.isEmpty());

    tapAt({200, 100});
    // The box spans x 100 to 300. Text too long for it must not pass the left edge and must end
    // between 260 and 300, close to the right one.
    type("A name far too long for this field");
    EXPECT_TRUE(areaOf(BLUE).size.isEmpty());
    EXPECT_GE(areaOf(WHITE).minX(), 100);
    EXPECT_NEAR(areaOf(WHITE).maxX(), 280, 20);
}

}  // namespace
}  // namespace stage
