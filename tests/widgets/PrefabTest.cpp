/*
 * Loads the shipped button, text and dialog prefabs into real scenes and checks how they look,
 * move and sound. GALLERY lays the common prefabs out for screenshots and also supplies the button
 * under test and the background of the dialog. Tests move time on by hand, since both the press
 * and the popup are animated. The dialog test runs at several screen sizes and reads colours back
 * from the rendered picture.
 */
#include "engine/components/touch/TouchComponent.h"
#include "support/GameTest.h"
#include "support/Recorder.h"
#include "support/Speakers.h"

namespace engine {
namespace {

using support::colorAt;
using support::IsNear;
using support::LooksLike;

constexpr stage::Color3 CREAM{255, 247, 228};

// Kit is anchored to the middle of the screen's width, so its children's x values count from the
// centre: Play at -80 lies left of it at any width. Names that differ just in the case of the
// first letter, such as Blue and blue, are separate objects. The button test looks up Play by
// name.
constexpr char GALLERY[] = R"({"children": {
  "Sky": {"zorder": -1, "position": [426, 568], "components": {"SpriteComponent": {"Texture": "res/art/UI/sky.png"}}},
  "Kit": {"components": {"AnchorComponent": {"ScreenWidthPercentage": 0.5}}, "children": {
    "Heading": {"base": "objects/UI/common/lightText", "position": [0, 1080], "components": {"LabelComponent": {"Text": "Welcome to Paris"}}},
    "Play": {"base": "objects/UI/common/greenButton", "position": [-80, 990], "components": {"LabelComponent": {"Text": "Play"}}},
    "Orange": {"base": "objects/UI/common/orangeButton", "position": [-80, 890], "components": {"LabelComponent": {"Text": "Try again"}}},
    "Blue": {"base": "objects/UI/common/blueButton", "position": [-80, 790], "components": {"LabelComponent": {"Text": "Ask your friends for lives"}}},
    "Coral": {"base": "objects/UI/common/coralButton", "position": [-80, 690], "components": {"LabelComponent": {"Text": "Give up"}}},
    "Teal": {"base": "objects/UI/common/tealButton", "position": [-80, 590], "components": {"LabelComponent": {"Text": "Help"}}},
    "Grey": {"base": "objects/UI/common/greyButton", "position": [-80, 490], "components": {"LabelComponent": {"Text": "Locked"}}},
    "green": {"base": "objects/UI/common/smallGreenButton", "position": [160, 990], "components": {"LabelComponent": {"Text": "$0.99"}}},
    "orange": {"base": "objects/UI/common/smallOrangeButton", "position": [160, 890], "components": {"LabelComponent": {"Text": "Later"}}},
    "blue": {"base": "objects/UI/common/smallBlueButton", "position": [160, 790], "components": {"LabelComponent": {"Text": "Send"}}},
    "coral": {"base": "objects/UI/common/smallCoralButton", "position": [160, 690], "components": {"LabelComponent": {"Text": "Quit"}}},
    "teal": {"base": "objects/UI/common/smallTealButton", "position": [160, 590], "components": {"LabelComponent": {"Text": "More"}}},
    "grey": {"base": "objects/UI/common/smallGreyButton", "position": [160, 490], "components": {"LabelComponent": {"Text": "Sent"}}},
    "Round": {"base": "objects/UI/common/roundButton", "position": [-150, 370]},
    "Glyph": {"base": "objects/UI/common/glyphButton", "position": [-50, 370]},
    "Back": {"base": "objects/UI/common/backButton", "position": [50, 370]},
    "Close": {"base": "objects/UI/common/closeButton", "position": [150, 370]},
    "Panel": {"base": "objects/UI/common/panel", "position": [0, 190], "children": {
      "Big": {"base": "objects/UI/common/titleText", "position": [0, 35], "components": {"LabelComponent": {"Text": "Level 12"}}},
      "Note": {"base": "objects/UI/common/noteText", "position": [0, -30], "components": {"LabelComponent": {"Text": "Collect 20 stamps in 15 moves"}}}}}}}}})";

// Extends the closable dialog prefab with a title, a message, a list and a button. The test finds
// the object named Dialog and checks its scale, position and colours, so that name has to match
// the prefab's.
constexpr char DIALOG[] = R"({"base": "objects/UI/common/closableDialog", "children": {
  "Dialog": {"enableChildInheritance": true, "children": {
    "Title": {"enableChildInheritance": true, "components": {"LabelComponent": {"Text": "Out of lives"}}},
    "Message": {"base": "objects/UI/common/bodyText", "position": [0, 160], "components": {"LabelComponent": {
      "Text": "A new life arrives every half hour. Ask a friend if you cannot wait that long!"}}},
    "Well": {"base": "objects/UI/common/well", "position": [0, -30], "children": {
      "First": {"base": "objects/UI/common/listCell", "position": [0, 46], "children": {
        "Name": {"base": "objects/UI/common/boldText", "components": {"LabelComponent": {"Text": "Amelia"}}}}},
      "Second": {"base": "objects/UI/common/listCell", "position": [0, -46]}}},
    "Ask": {"base": "objects/UI/common/blueButton", "position": [0, -205], "components": {"LabelComponent": {"Text": "Ask"}}}}}}})";

using PrefabTest = support::GameTest;

TEST_F(PrefabTest, AButtonDipsUnderTheFingerAndClicksOnlyWhenTapped) {
    boot();
    support::Speakers speakers;
    pushScene(GALLERY);
    auto& play = get<SceneObject>("Play");
    // Counts taps over the whole test, so the 1 expected at the end also proves that the earlier
    // drag counted for nothing.
    const support::Recorder taps(play.getComponent<TouchComponent>()->getTappedSignal());
    // Close to the right end of the button, 130 units from its centre, so the touch area has to
    // span the wide shape.
    const stage::Vec2 edge = play.getWorldPosition() + stage::Vec2{130, 0};

    touchDown(edge);
    stepSeconds(0.2f);
    EXPECT_LT(play.getScale(), 0.95f);
    // The finger slides 100 units up before it lifts. That must cancel the click, and the button
    // must return to full size in silence.
    touchMove(edge + stage::Vec2{0, 100});
    touchUp(edge + stage::Vec2{0, 100});
    stepSeconds(0.3f);
    EXPECT_FLOAT_EQ(play.getScale(), 1);
    EXPECT_TRUE(speakers.listen().isSilent());

    tap(edge);
    EXPECT_EQ(taps.count(), 1);
    EXPECT_FALSE(speakers.listen().isSilent());
}

class DialogPrefabTest : public PrefabTest, public testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(DialogPrefabTest, PopsUpCentredOverADimmedScreenAndClosesWithTheBackKey) {
    const auto [width, height] = GetParam();
    setScreenSize(width, height);
    boot();
    pushScene(GALLERY);
    screenshot("prefabs-" + std::to_string(width));
    // Remembered so that the back key can be shown to restore exactly the earlier stack.
    const std::string before = states();
    const stage::Size screen = stage::Director::getInstance().getVisibleSize();
    const stage::Vec2 middle{screen.width / 2, screen.height / 2};
    const stage::Vec2 corner{screen.width - 5, screen.height - 5};
    // Taken before the dialog opens, as the measure for how far the screen is dimmed.
    const stage::Color4 sky = colorAt(corner);

    pushScene(DIALOG);
    // The popup starts small; half a second later it must have grown to exactly 1.
    EXPECT_LT(get("Dialog").getScale(), 0.9f);
    stepSeconds(0.5f);
    screenshot("dialog-" + std::to_string(width));
    EXPECT_FLOAT_EQ(get("Dialog").getScale(), 1);
    EXPECT_THAT(get("Dialog").getWorldPosition(), IsNear(middle));
    // Left of and below the centre by 180 units, a spot where the dialog's cream background shows.
    EXPECT_THAT(colorAt(middle + stage::Vec2{-180, -180}), LooksLike(CREAM, 15));
    // Blue must drop by more than 80: a sky of 230 has to read below 150 here. The corner lies
    // outside the dialog, so it shows the dimming alone.
    EXPECT_LT(colorAt(corner).b, sky.b - 80);

    pressBack();
    stepSeconds(0.3f);
    EXPECT_EQ(states(), before);
}

// The widths have to differ, because they alone tell the screenshots of the different runs apart.
INSTANTIATE_TEST_SUITE_P(Screens, DialogPrefabTest,
                         testing::Values(std::pair(640, 1136), std::pair(768, 1024), std::pair(1080, 2400)));

}  // namespace
}  // namespace engine
