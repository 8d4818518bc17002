#include "support/TrapWatch.h"

#include "engine/globals/Globals.h"
#include "engine/globals/StateManager.h"
#include "engine/globals/blobStorageManager/BlobStorageManager.h"
#include "engine/utilities/UIUtilities.h"
#include "stage/input/InputDispatcher.h"
#include "stage/scene/Director.h"
#include "support/GameTest.h"
#include "support/LevelTest.h"

namespace support {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr float JUST_SHORT_SECONDS = TrapWatch::PATIENCE.count() - 0.5f;
constexpr float JUST_OVER_SECONDS = TrapWatch::PATIENCE.count() + 0.5f;
constexpr const char* CONNECTING = "states/UI/fbConnect/fbConnectConnecting";
constexpr const char* BACK = "back";

/// A dialog over the landing page, and the way out of it if there is one: a node to tap, or the back key.
struct Screen {
    const char* name;
    std::string scene;
    const char* wayOut = nullptr;

    friend std::ostream& operator<<(std::ostream& out, const Screen& screen) { return out << screen.name; }
};

std::string dialog(const std::string& children, const std::string& components = "") {
    return R"({"components": {)" + components + R"(}, "children": {"Message": {"base": "objects/UI/common/boldText",
        "position": [320, 700], "components": {"LabelComponent": {"Text": "One moment..."}}})" +
           (children.empty() ? "" : ", " + children) + "}}";
}

/// A button that closes its dialog, in the middle of the screen unless the extra members say otherwise.
std::string button(const std::string& members = R"("position": [320, 568])") {
    return R"("Button": {"base": "objects/UI/common/roundButton", )" + members +
           R"(, "components": {"PopStateButtonComponent": {}}})";
}

std::string cover(bool blocks) {
    return R"("Cover": {"zorder": 1, "components": {"TouchComponent": {"BlockTouches": )" +
           std::string(blocks ? "true" : "false") +
           R"(, "Bounds": {"RectangleBounds": {"Rectangle": [0, 0, 640, 1136]}}}}})";
}

constexpr const char* CLOSES_ON_BACK = R"("KeyboardComponent": {"KeyCode": 6}, "PopStateButtonComponent": {})";

const Screen SCREENS[] = {
    {"TheConnectingDialog", CONNECTING},
    {"AMessageAlone", dialog("")},
    {"AButton", dialog(button()), "Button"},
    {"AHiddenButton", dialog(button(R"("position": [320, 568], "visible": false)"))},
    {"AButtonOffTheScreen", dialog(button(R"("position": [320, 1300])"))},
    {"AButtonUnderACover", dialog(button() + ", " + cover(true))},
    {"AButtonUnderACoverThatLetsTouchesThrough", dialog(button() + ", " + cover(false)), "Button"},
    {"ATouchableSpriteThatNobodyHears", dialog(R"("Picture": {"position": [320, 568], "components": {
         "SpriteComponent": {"Atlas": "res/art/UI/general/general.plist", "Texture": "button_close.png"},
         "TouchComponent": {}}})")},
    {"TheBackKey", dialog("", CLOSES_ON_BACK), BACK},
    {"ABackKeyThatNobodyHears", dialog("", R"("KeyboardComponent": {"KeyCode": 6})")},
    {"ASwitchedOffBackKey",
     dialog("", R"("KeyboardComponent": {"KeyCode": 6, "IsEnabled": false}, "PopStateButtonComponent": {})")},
    {"AnotherKey", dialog("", R"("KeyboardComponent": {"KeyCode": 8}, "PopStateButtonComponent": {})")},
    {"ADialogThatLetsTouchesThroughToThePage",
     dialog("", R"("SceneStateSettingsComponent": {"SwallowTouches": false})"), "PlayButton"},
};

class TrapWatchTest : public GameTest, public testing::WithParamInterface<Screen> {
protected:
    void pushScreen(const std::string& scene) { scene.starts_with("{") ? pushScene(scene) : pushState(scene); }
};

INSTANTIATE_TEST_SUITE_P(Screens, TrapWatchTest, testing::ValuesIn(SCREENS),
                         [](const auto& info) { return std::string(info.param.name); });

// A screen without a way out is reported once it has stood for the patience, and a way out that the watch sees is one
// that a touch or the back key takes.
TEST_P(TrapWatchTest, ADialogWithoutAWayOutIsATrap) {
    const Screen& screen = GetParam();
    boot();
    pushScreen(screen.scene);
    const std::string states = this->states();
    TrapWatch watch(*this);
    stepSeconds(JUST_SHORT_SECONDS);
    EXPECT_THAT(watch.takeTraps(), IsEmpty());
    stepSeconds(1.0f);
    if (!screen.wayOut) {
        EXPECT_THAT(watch.takeTraps(), ElementsAre(HasSubstr("for 30 s in " + states)));
        return;
    }
    EXPECT_THAT(watch.takeTraps(), IsEmpty());
    std::string_view(screen.wayOut) == BACK ? pressBack() : tap(screen.wayOut);
    stepSeconds(1.0f);
    EXPECT_NE(this->states(), states) << "The way out leads nowhere";
}

class TrapWatchOnItsOwnTest : public GameTest {
protected:
    /// Shows the scene on a window where nothing else is open.
    void showAlone(std::string_view scene) {
        engine::globals().getStateManager().popAllStates();
        pushScene(scene);
    }
};

TEST_F(TrapWatchOnItsOwnTest, NoStateOpenIsATrapAtOnce) {
    boot();
    TrapWatch watch(*this);
    engine::globals().getStateManager().popAllStates();
    step();
    EXPECT_THAT(watch.takeTraps(), ElementsAre("No state is open, after landingPageState"));
}

// A cover over the whole screen answers every touch. However little is drawn under it, the player sees a way on; when
// nothing is, the window is black.
TEST_F(TrapWatchOnItsOwnTest, AWindowWithNothingDrawnIsATrapThoughATouchWouldBeAnswered) {
    boot();
    showAlone(dialog("", R"("PopStateButtonComponent": {},
        "TouchComponent": {"Bounds": {"RectangleBounds": {"Rectangle": [0, 0, 640, 1136]}}})"));
    ASSERT_TRUE(TrapWatch::somethingAnswers());
    TrapWatch watch(*this);
    stepSeconds(JUST_OVER_SECONDS);
    EXPECT_THAT(watch.takeTraps(), IsEmpty());

    get("Message").setVisible(false);
    stepSeconds(JUST_SHORT_SECONDS);
    EXPECT_THAT(watch.takeTraps(), IsEmpty());
    stepSeconds(TrapWatch::DRAWING_INTERVAL.count() + 1.0f);
    EXPECT_THAT(watch.takeTraps(), ElementsAre(HasSubstr("Nothing is drawn for 30 s")));
}

TEST_F(TrapWatchOnItsOwnTest, TimeWithARequestInFlightDoesNotCount) {
    boot();
    server.fail("PUT /storage", Fault::Held);
    engine::globals().getBlobStorageManager().saveBlob();
    pushState(CONNECTING);
    TrapWatch watch(*this);
    stepSeconds(2 * JUST_OVER_SECONDS);
    EXPECT_THAT(watch.takeTraps(), IsEmpty());

    server.heal();
    stepSeconds(JUST_OVER_SECONDS);
    EXPECT_THAT(watch.takeTraps(), ElementsAre(HasSubstr("fbConnectConnecting")));
}

// On any screen the game sends its analytics, and the host polls and syncs on its own clock, so a wait must not start
// the count again: the time on either side of it adds up.
TEST_F(TrapWatchOnItsOwnTest, TheTimeOnEitherSideOfAWaitAddsUp) {
    boot();
    pushState(CONNECTING);
    TrapWatch watch(*this);
    stepSeconds(JUST_SHORT_SECONDS);
    server.fail("PUT /storage", Fault::Held);
    engine::globals().getBlobStorageManager().saveBlob();
    stepSeconds(1.0f);
    ASSERT_TRUE(isWorkInFlight());
    EXPECT_THAT(watch.takeTraps(), IsEmpty());

    server.heal();
    stepSeconds(1.0f);
    EXPECT_THAT(watch.takeTraps(), ElementsAre(HasSubstr("fbConnectConnecting")));
}

TEST_F(TrapWatchOnItsOwnTest, InputLeftOffTrapsAnyScreen) {
    boot();
    TrapWatch watch(*this);
    engine::UIUtilities::disableAllInput();
    stepSeconds(JUST_OVER_SECONDS);
    EXPECT_THAT(watch.takeTraps(), ElementsAre(HasSubstr("landingPageState")));
    engine::UIUtilities::enableAllInput();
    stepSeconds(JUST_OVER_SECONDS);
    EXPECT_THAT(watch.takeTraps(), IsEmpty());
}

TEST_F(TrapWatchOnItsOwnTest, ATrapCountsOnceUntilSomethingAnswers) {
    boot();
    pushState(CONNECTING);
    TrapWatch watch(*this);
    stepSeconds(3 * JUST_OVER_SECONDS);
    EXPECT_THAT(watch.takeTraps(), ElementsAre(HasSubstr("fbConnectConnecting")));
    EXPECT_FALSE(watch.waitForAnswer());
    EXPECT_THAT(watch.takeTraps(), IsEmpty());
}

// A lesson's "tap anywhere" has no control of its own: the touch goes to a listener of the step, and ends the step.
TEST_F(TrapWatchOnItsOwnTest, ALessonsTapAnywhereAnswers) {
    boot();
    pushScene(dialog(R"("Step": {"components": {"RemoveOnTapAnywhereTutorialStepEndCondition": {}}})"));
    TrapWatch watch(*this);
    stepSeconds(JUST_OVER_SECONDS);
    EXPECT_THAT(watch.takeTraps(), IsEmpty());
}

// A text field that has the focus takes the back key, to give the focus up.
TEST_F(TrapWatchOnItsOwnTest, AFocusedTextFieldAnswersTheBackKey) {
    boot();
    pushScene(dialog(R"("Field": {"position": [320, 568], "components": {"TextBoxComponent": {}}})"));
    tapAt({470, 568});
    ASSERT_TRUE(stage::Director::getInstance().getInput().getTextFocus());
    TrapWatch watch(*this);
    stepSeconds(JUST_OVER_SECONDS);
    EXPECT_THAT(watch.takeTraps(), IsEmpty());
    pressBack();
    EXPECT_FALSE(stage::Director::getInstance().getInput().getTextFocus());
}

class TrapWatchInALevelTest : public LevelTest {};

// The screens of ordinary play, each left alone for longer than the patience.
TEST_F(TrapWatchInALevelTest, OrdinaryScreensAnswer) {
    boot();
    TrapWatch watch(*this);
    const auto standStill = [&] {
        EXPECT_TRUE(TrapWatch::somethingAnswers()) << states();
        stepSeconds(JUST_OVER_SECONDS);
    };
    standStill();
    tap("PlayButton");
    waitForState("paris");
    standStill();
    startLevelFile("states/levels/paris/1");
    standStill();
    EXPECT_TRUE(watch.waitForAnswer());
    EXPECT_THAT(watch.takeTraps(), IsEmpty());
}

// While the window follows the device, a screen over the level that stands upright in the window lies on its side for
// the player, though every button answers. Here a card turns with the device, and a note beside it does not.
TEST_F(TrapWatchInALevelTest, ATextOverATurnedLevelThatDoesNotTurnWithTheDeviceIsFound) {
    unlockTilt();
    startLevel({"CATS", "DOGS"});
    TrapWatch watch(*this);
    tilt(game::Direction::Right);
    stepSeconds(JUST_OVER_SECONDS);
    EXPECT_THAT(watch.takeTraps(), IsEmpty()) << "the level itself, on its side";

    pushScene(dialog(button()));
    stepSeconds(3.0f);
    EXPECT_THAT(watch.takeTraps(), IsEmpty()) << "a dialog that turns";
    tap("Button");

    const std::string halfTurning = dialog(R"("Card": {"position": [320, 568], "components": {
        "RotateOnDeviceOrientationChangeComponent": {"ShouldIgnoreExperiment": true}}, "children": {)" +
                                           button(R"("position": [0, 0])") + "}}");
    pushScene(halfTurning);
    stepSeconds(TrapWatch::DRAWING_INTERVAL.count() / 2.0f);
    EXPECT_THAT(watch.takeTraps(), IsEmpty()) << "drawn once before it could turn";
    stepSeconds(3.0f);
    EXPECT_THAT(watch.takeTraps(),
                ElementsAre(AllOf(HasSubstr("drawn askew for the device"), HasSubstr("\"One moment..."))));
    stepSeconds(3.0f);
    EXPECT_THAT(watch.takeTraps(), IsEmpty()) << "once for each screen";

    pushScene(halfTurning);
    stepSeconds(3.0f);
    EXPECT_THAT(watch.takeTraps(), ElementsAre(HasSubstr("\"One moment..."))) << "another screen, with the same text";
}

}  // namespace
}  // namespace support
