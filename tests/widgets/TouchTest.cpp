/*
 * Checks touch bounds, taps, swipes and the back key by feeding finger and key input to the game
 * and comparing what its components report. The fixture defines a pad 100 units square, and scenes
 * place copies of it so that expected results follow from simple sums on the pads' edges. TouchLog
 * gathers a component's signals as words in order, while Recorder counts calls or keeps their
 * arguments. Time matters as much as place, since a tap soon after another is judged differently;
 * tests call skip() where they need an unhurried tap. Pushing a second scene covers the first,
 * which changes who hears a tap or a key.
 */
#include "engine/components/bounds/CircleBounds.h"
#include "engine/components/bounds/PolygonBounds.h"
#include "engine/components/bounds/RectangleBounds.h"
#include "engine/components/gesture/SwipeComponent.h"
#include "engine/components/touch/KeyboardComponent.h"
#include "engine/components/touch/TouchComponent.h"
#include "engine/globals/Globals.h"
#include "engine/globals/SceneFactory.h"
#include "engine/globals/StateManager.h"
#include "engine/scenesCore/SceneState.h"
#include "engine/utilities/UIUtilities.h"
#include "engine/utilities/conditionals/BaseConditional.h"
#include "stage/core/Clock.h"
#include "support/GameTest.h"
#include "support/Json.h"
#include "support/Recorder.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using stage::Vec2;
using support::Recorder;
using testing::ElementsAre;

// The circle's limit is a distance of 10: the point 7, 7 is about 9.90 from the centre and 7.1,
// 7.1 about 10.04. The triangle's slanted side is x + y = 10, so 6, 6 is outside although it lies
// within the triangle's width and height.
TEST(BoundsTest, ShapesContainTheirEdgesAndScaleFromTheirFirstSize) {
    CircleBounds circle({0, 0}, 10);
    RectangleBounds rectangle({{0, 0}, {10, 10}});
    PolygonBounds triangle;
    // Numbers pair up as x and y, giving three corners; the 99 at the end has no partner and adds
    // none.
    triangle.setSerializedVertices({0, -10, 0, 10, 10, 0, 99});

    EXPECT_TRUE(circle.containsPoint({7, 7}));
    EXPECT_FALSE(circle.containsPoint({7.1f, 7.1f}));
    EXPECT_FALSE(triangle.containsPoint({6, 6}));
    for (IBounds* shape : std::initializer_list<IBounds*>{&circle, &rectangle, &triangle}) {
        // Two scales in a row show that each starts from the first size. The second leaves the
        // shapes at half, with an edge at x = 5; had they multiplied to 2 * 0.5 = 1, the point at
        // 5.1 would still be inside.
        shape->setScale(2.0f);
        shape->setScale(0.5f);
        EXPECT_TRUE(shape->containsPoint({5, 0}));
        EXPECT_FALSE(shape->containsPoint({5.1f, 0}));
    }
}

// Both shapes are the same square with opposite winding. The clockwise one answers whether the
// segment comes in, the counter-clockwise one whether it goes out, so a segment that ends inside
// counts for the first alone.
TEST(BoundsTest, ASegmentPassesThroughByEnteringAClockwiseOutline) {
    const RectangleBounds clockwise({{0, 0}, {10, 10}});
    const PolygonBounds counterClockwise({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    // The last three rows lie on the line of an edge: beyond the square neither shape reports a
    // pass, along the edge from 2 to 8 both do, and a segment of no length beyond the corner gives
    // none.
    const std::tuple<Vec2, Vec2, bool, bool> cases[] = {
        {{-5, 5}, {15, 5}, true, true},   {{-5, 5}, {5, 5}, true, false}, {{5, 5}, {15, 5}, false, true},
        {{50, 0}, {90, 0}, false, false}, {{2, 0}, {8, 0}, true, true},   {{0, 70}, {0, 70}, false, false},
    };
    for (const auto& [from, to, enters, leaves] : cases) {
        EXPECT_EQ(clockwise.doesLineSegmentPassThroughBounds(from, to), enters) << from.x << " to " << to.x;
        EXPECT_EQ(counterClockwise.doesLineSegmentPassThroughBounds(from, to), leaves) << from.x << " to " << to.x;
    }
}

/// The names of the signals that a touch component has fired, less those that fire for every sample.
class TouchLog : public virtual Liveness {
public:
    explicit TouchLog(const TouchComponent& touch) {
        listen(touch.getTouchBeganInsideSignal(), "began-inside");
        listen(touch.getTouchMovedIntoSignal(), "moved-into");
        listen(touch.getTouchMovedOutOfSignal(), "moved-out");
        listen(touch.getTouchTunnelledThroughSignal(), "tunnelled");
        listen(touch.getTouchEndedInsideSignal(), "ended-inside");
        listen(touch.getTappedSignal(), "tapped");
        listen(touch.getTapCancelledSignal(), "cancelled");
    }

    // Clears the text too, so that the next check starts from nothing.
    std::string take() { return std::exchange(mText, ""); }

private:
    struct Entry : virtual Liveness {
        Entry(std::string& text, const char* name) : text(text), name(name) {}
        // Puts a space before a name unless it is the first, which gives text such as
        // "began-inside moved-out".
        void write() { text += (text.empty() ? "" : " ") + std::string(name); }
        std::string& text;
        const char* name;
    };

    void listen(const TouchComponent::Signal& signal, const char* name) {
        // The signal is given the address of the entry, which a deque does not move as it grows;
        // the entry in turn refers to mText, so the log has to stay in place as well.
        signal.connect<&Entry::write>(&mEntries.emplace_back(mText, name));
    }

    std::string mText;
    std::deque<Entry> mEntries;
};

class TouchTest : public support::GameTest {
protected:
    // The rectangle runs from -50 to 50 both ways, so a pad at x = 100 covers 50 to 150. Scenes
    // build on this content through "base": "pad" and may add to it.
    void SetUp() override {
        setContent("pad", R"({"components": {"TouchComponent": {
            "Bounds": {"RectangleBounds": {"Rectangle": [-50, -50, 100, 100]}}}}})");
        boot();
    }

    TouchComponent& touchOf(std::string_view name) { return *get<SceneObject>(name).getComponent<TouchComponent>(); }

    /// How many taps the pad "Second" takes of a tap there.
    int tapsThatSecondTakes(Vec2 place) {
        // Connected just for this one tap, so earlier taps do not count. The pad is looked up at
        // the call, after the scene may have changed.
        Recorder taken(touchOf("Second").getTappedSignal());
        tap(place);
        return taken.count();
    }
};

// The tiles cover x from 50 to 150, 150 to 250 and 250 to 350. The single move from 100 to 300 has
// no sample in the middle one, which therefore reports neither an entry nor an exit, only the
// tunnelling. The finger ends in C, but as it began in A, C reports no tap.
TEST_F(TouchTest, AFastFingerTunnelsThroughTheTileThatItJumps) {
    setContent("tile", R"({"base": "pad",
        "components": {"TouchComponent": {"BlockTouches": false, "DetectsTunnelling": true}}})");
    pushScene(
        R"({"children": {"A": {"base": "tile", "position": [100, 500]}, "B": {"base": "tile", "position": [200, 500]},
                               "C": {"base": "tile", "position": [300, 500]}}})");
    TouchLog a(touchOf("A")), b(touchOf("B")), c(touchOf("C"));
    touchDown({100, 500});
    touchMove({300, 500});
    EXPECT_EQ(a.take(), "began-inside moved-out cancelled");
    EXPECT_EQ(b.take(), "tunnelled");
    EXPECT_EQ(c.take(), "moved-into");
    touchUp({300, 500});
    EXPECT_EQ(a.take() + b.take() + c.take(), "ended-inside");
}

TEST_F(TouchTest, ATapStraysLittleAndDoesNotFollowAnotherTooSoon) {
    pushScene(R"({"children": {"Pad": {"base": "pad", "position": [100, 500]}}})");
    TouchLog log(touchOf("Pad"));

    // A stray of exactly 50 is still a tap, even though the finger has left the pad, whose edge is
    // at 150.
    swipe({{140, 500}, {190, 500}});
    EXPECT_EQ(log.take(), "began-inside moved-out tapped");
    // Follows the last tap at once, so it is cancelled although it does not stray at all.
    tap("Pad");
    EXPECT_EQ(log.take(), "began-inside ended-inside cancelled");
    skip(600ms);
    // The stray is 50.5, just over the limit, so the tap is cancelled while the finger is still
    // inside the pad.
    swipe({{60, 500}, {110.5f, 500}});
    EXPECT_EQ(log.take(), "began-inside cancelled ended-inside");

    // The clock now reads an hour before the earlier taps. Such a step back must not make the next
    // tap count as too soon.
    stage::clock::freeze(stage::clock::wallTime() - 1h);
    tap("Pad");
    EXPECT_EQ(log.take(), "began-inside ended-inside tapped");
}

// A double tap is one tap, for whatever took the first: what it brought or moved under the finger takes none.
TEST_F(TouchTest, TheSecondTapOfADoubleTapGoesOnlyToWhatLayUnderTheFirst) {
    const auto openAScreenUnderTheFinger = [this] {
        pushScene(R"({"children": {"Second": {"base": "pad", "position": [140, 500]}}})");
    };
    // First covers x from 50 to 150 and Second from 150 to 250, so the first tap at 140 belongs to
    // First. In the opening case Second already lay under 160 at that time, so it may take the
    // second tap at once.
    const struct {
        const char* meanwhile;
        std::function<void()> change;
        Vec2 secondTap;
        bool isTapped;
    } cases[] = {
        {"nothing, and a neighbour is tapped", [] {}, {160, 500}, true},
        {"a pad moves under the finger",
         [this] {
             get("First").removeFromParent();
             get("Second").setPosition(140, 500);
         },
         {140, 500},
         false},
        {"a screen opens under the finger", openAScreenUnderTheFinger, {140, 500}, false},
        {"a screen opens, and the finger waits",
         [&] {
             openAScreenUnderTheFinger();
             skip(600ms);
         },
         {140, 500},
         true},
        {"a screen opens, and the finger lands further than a tap strays", openAScreenUnderTheFinger, {185, 545}, true},
    };
    for (const auto& [meanwhile, change, secondTap, isTapped] : cases) {
        SCOPED_TRACE(meanwhile);
        // Keeps the last tap of one case from counting as the first of a double tap in the next.
        skip(1s);
        pushScene(R"({"children": {"First": {"base": "pad", "position": [100, 500]},
                                   "Second": {"base": "pad", "position": [200, 500]}}})");
        Recorder first(touchOf("First").getTappedSignal());
        tap(Vec2{140, 500});
        // Without a first tap that was really taken, silence from Second would prove nothing.
        ASSERT_EQ(first.count(), 1);
        change();
        EXPECT_EQ(tapsThatSecondTakes(secondTap), isTapped ? 1 : 0);
    }
}

// The rule holds for every tap, whatever heard it: a control, a list's row, a lesson's card or its hand. What heard it
// may have slipped a little since, as a float's error or a slow drift would have it.
TEST_F(TouchTest, TheSecondTapOfADoubleTapIsOneRuleForWhateverHeardTheFirst) {
    setContent("card", R"({"components": {"RemoveOnTapAnywhereTutorialStepEndCondition": {}}})");
    setContent("hand", R"({"components": {"TileSelectorComponent": {}}})");
    setContent("rows", R"({"position": [250, 750], "components": {"TableViewComponent": {
        "DataSource": {"TableRows": {"Count": 3}}, "Size": [300, 150]}}})");
    // The taps are 35 apart, within the 50 that a tap may stray, so the second is judged as part
    // of a double tap. The first falls on First, which ends at 390, and the second on Second,
    // which starts at 400.
    const Vec2 firstTap{385, 800};
    const Vec2 secondTap{420, 800};
    constexpr const char* PADS = R"({"First": {"base": "pad", "position": [340, 800]},
                                     "Second": {"base": "pad", "position": [450, 800]}})";
    // Both pads lie under both taps, with Front above. Front takes the first tap and switches its
    // touch component off, so the second would reach Second, which was covered at the first. The
    // delimiter x is needed because the text itself contains a bracket followed by a quote.
    constexpr const char* COVERED = R"x({"Second": {"base": "pad", "position": [420, 800]},
        "Front": {"base": "pad", "position": [400, 800], "zorder": 1, "components": {"TouchTriggerComponent":
            {"TappedTriggers": ["SetComponentEnabled(\"TouchComponent\", false)"]}}}})x";
    const auto padComesUnderTheFinger = [this] {
        pushScene(R"({"children": {"Second": {"base": "pad", "position": [450, 800]}}})");
    };
    const auto moveTheSecondPadBy = [this](Vec2 by) {
        return [this, by] { get("Second").setPosition(get("Second").getPosition() + by); };
    };
    // In the first two rows the slip is about 3.2 and then 5, so the tolerance lies between them.
    // Where a pad comes, it covers x from 400 to 500, which takes in the second tap but not the
    // first.
    const struct {
        const char* firstHeardBy;
        const char* scene;
        std::function<void()> meanwhile;
        bool isSecondTapped;
    } cases[] = {
        {"a pad beside one that then slips by less than a finger's width", PADS, moveTheSecondPadBy({3, 1}), true},
        {"a pad beside one that then moves by more", PADS, moveTheSecondPadBy({5, 0}), false},
        {"a list's row, and then a pad comes", R"({"Rows": {"base": "rows"}})", padComesUnderTheFinger, false},
        {"a lesson's tap-anywhere card, and then a pad comes", R"({"Card": {"base": "card"}})", padComesUnderTheFinger,
         false},
        {"a lesson's hand, and then a pad comes", R"({"Hand": {"base": "hand"}})", padComesUnderTheFinger, false},
        {"a pad under another that took it, which then switches itself off", COVERED, [] {}, false},
    };
    for (const auto& [firstHeardBy, scene, meanwhile, isSecondTapped] : cases) {
        SCOPED_TRACE(firstHeardBy);
        skip(1s);
        pushScene(R"({"children": )" + std::string(scene) + "}");
        tap(firstTap);
        meanwhile();
        EXPECT_EQ(tapsThatSecondTakes(secondTap), isSecondTapped ? 1 : 0);
    }
}

// A lesson's card that came under the finger after the first tap waits for a tap of its own.
TEST_F(TouchTest, ATapAnywhereCardThatCameUnderTheFingerStaysAtTheSecondTap) {
    setContent("card", R"({"components": {"RemoveOnTapAnywhereTutorialStepEndCondition": {}}})");
    pushScene(R"({"children": {"Pad": {"base": "pad", "position": [100, 500]}}})");
    tap(Vec2{100, 500});
    pushScene(R"({"children": {"Card": {"base": "card"}}})");
    // The condition is found through its base class, whose signal tells that the card has been
    // dismissed.
    Recorder dismissed(get<SceneObject>("Card").getComponentDynamic<BaseConditional>()->getConditionMetSignal());
    tap(Vec2{100, 500});
    EXPECT_EQ(dismissed.count(), 0);
    skip(600ms);
    tap(Vec2{100, 500});
    EXPECT_EQ(dismissed.count(), 1);
}

// The pads share one place and no z-order is given; the one listed second is in front. The pad
// behind hears the end of a touch whose beginning was kept from it, and so reports no tap.
TEST_F(TouchTest, TheFrontmostBlockerKeepsTheTouchButAllHearItEnd) {
    pushScene(R"({"position": [100, 500], "children": {"Back": {"base": "pad"}, "Front": {"base": "pad"}}})");
    TouchLog back(touchOf("Back")), front(touchOf("Front"));
    tap("Front");
    EXPECT_EQ(front.take(), "began-inside ended-inside tapped");
    EXPECT_EQ(back.take(), "ended-inside");

    // Later than a double tap, which the pad behind, covered at the first, would not take.
    touchOf("Front").setBlocksTouches(false);
    skip(600ms);
    tap("Front");
    EXPECT_EQ(back.take(), "began-inside ended-inside tapped");
}

// The pad covers x from 50 to 150 and the exit circle 10 to 190. A finger at 180 is thus outside
// when it arrives, but still inside once it has been at 140. It gets no tap, as it did not begin
// on the pad.
TEST_F(TouchTest, ExitBoundsHoldAFingerThatIsAlreadyInside) {
    pushScene(R"({"children": {"Pad": {"base": "pad", "position": [100, 500],
        "components": {"TouchComponent": {"ExitBounds": {"CircleBounds": {"Radius": 90}}}}}}})");
    TouchLog log(touchOf("Pad"));
    swipe({{180, 500}, {140, 500}, {180, 500}});
    EXPECT_EQ(log.take(), "moved-into ended-inside");
}

// The first 1 comes from the touch whose release falls while input is off, so no 2 follows it. The
// tap after "Off" adds nothing, and the one after "On" adds 1 and 2.
TEST_F(TouchTest, DisablingInputOrTheComponentSilencesIt) {
    pushScene(R"x({"children": {"Pad": {"base": "pad", "position": [100, 500], "components": {
        "TouchSetDisabledDelegateComponent": {"MessageName": "Off"}, "TouchSetEnabledDelegateComponent": {"MessageName": "On"},
        "TouchTriggerComponent": {"TouchBeganInsideTriggers": ["Say(1)"], "TappedTriggers": ["Say(2)"]}}}}})x");
    auto& pad = get<SceneObject>("Pad");
    Recorder<int> said(pad, "Say");

    touchDown({100, 500});
    UIUtilities::disableAllInput();
    touchUp({100, 500});
    UIUtilities::enableAllInput();
    pad.sendMessage("Off");
    tap("Pad");
    pad.sendMessage("On");
    tap("Pad");
    EXPECT_THAT(said.calls(), ElementsAre(1, 1, 2));
}

TEST_F(TouchTest, AQuickLongStrokeIsOneSwipe) {
    using enum SwipeComponent::SwipeDirection;
    const auto state = pushScene(R"({"base": "pad", "position": [300, 500], "components": {"SwipeComponent": {}}})");
    Recorder swipes(state->getRoot()->getComponent<SwipeComponent>()->getOnSwipeSignal());
    const Vec2 start{300, 500};
    // A swipe needs a length of 100: the stroke of 99 is dropped, while the diagonals measure
    // about 113. An exact diagonal goes to the direction clockwise of it, so up-right is Right and
    // down-right is Down.
    for (const Vec2 stroke : {Vec2{100, 0}, {99, 0}, {80, -80}, {-80, -80}, {-80, 80}, {80, 80}}) {
        swipe({start, start + stroke});
    }
    touchDown(start);
    // Long enough at 150, but 250 ms is too slow, so nothing is added to the list.
    skip(250ms);
    touchUp(start + Vec2{150, 0});
    EXPECT_THAT(swipes.calls(), ElementsAre(Right, Down, Left, Up, Right));
}

// Of three presses, the first meets a covering scene and the second finds input off. The third
// alone is heard, and gives 1 for the press and 2 for the release.
TEST_F(TouchTest, AKeyReachesOnlyTheTopStateWhileInputIsOn) {
    const auto state = pushScene(R"x({"components": {"KeyboardComponent": {
        "KeyCode": 6, "OnKeyPressTriggers": ["Say(1)"], "OnKeyReleaseTriggers": ["Say(2)"]}}})x");
    Recorder<int> said(*state->getRoot(), "Say");
    Recorder released(state->getRoot()->getComponent<KeyboardComponent>()->getKeyReleasedSignal());

    pushScene("{}");
    pressBack();
    globals().getStateManager().popState();
    UIUtilities::disableAllInput();
    pressBack();
    UIUtilities::enableAllInput();
    pressBack();
    EXPECT_THAT(said.calls(), ElementsAre(1, 2));
    EXPECT_EQ(released.count(), 1);
}

// A screen that is covered may still build something with a back key, as a level builds its next lesson card: it
// hears the key only once its screen is on top again.
TEST_F(TouchTest, AKeyBuiltOnACoveredStateWaitsUntilThatStateIsOnTopAgain) {
    const auto covered = pushScene("{}");
    pushScene("{}");
    SceneObject* const card = globals().getSceneFactory().createSceneObjectFromJson(support::parseJson(
        R"x({"components": {"KeyboardComponent": {"KeyCode": 6, "OnKeyReleaseTriggers": ["Say(1)"]}}})x"));
    // The card joins its scene while another state is on top, which is the moment that must not
    // make it hear the key.
    covered->getRoot()->addChild(card);
    Recorder<int> said(*card, "Say");

    pressBack();
    EXPECT_EQ(said.count(), 0) << "while covered";
    globals().getStateManager().popState();
    pressBack();
    EXPECT_THAT(said.calls(), ElementsAre(1)) << "once on top";
}

// A popup that opens over a screen closes at the back key before the screen hears it.
TEST_F(TouchTest, TheBackKeyGoesToTheFrontmostKeyboardComponentThatDoesSomethingWithIt) {
    const auto state = pushScene(R"x({
        "components": {"KeyboardComponent": {"KeyCode": 6, "OnKeyReleaseTriggers": ["Say(1)"]}},
        "children": {
            "Popup": {"components": {"KeyboardComponent": {"KeyCode": 6, "OnKeyReleaseTriggers": ["Say(2)"]}}},
            "Idle": {"components": {"KeyboardComponent": {"KeyCode": 6}}}}})x");
    Recorder<int> screen(*state->getRoot(), "Say");
    Recorder<int> popup(get<SceneObject>("Popup"), "Say");
    KeyboardComponent& popupKey = *get<SceneObject>("Popup").getComponent<KeyboardComponent>();
    KeyboardComponent& idleKey = *get<SceneObject>("Idle").getComponent<KeyboardComponent>();

    popupKey.setEnabled(false);
    pressBack();
    popupKey.setEnabled(true);
    // Makes the component without triggers the last one to be switched on. It must not swallow the
    // key, which still goes to the popup.
    idleKey.setEnabled(false);
    idleKey.setEnabled(true);
    pressBack();
    popupKey.setEnabled(false);
    pressBack();
    EXPECT_THAT(screen.calls(), ElementsAre(1, 1));
    EXPECT_THAT(popup.calls(), ElementsAre(2));
}

// What lies in front decides, not what was switched on last: a screen may switch its own key off and on again while a
// popup is open over it, as it does its buttons.
TEST_F(TouchTest, TheBackKeyGoesToThePopupInFrontOfAScreenWhoseOwnKeyWasSwitchedOnAgain) {
    // The popup is listed before its sibling, so its z-order is what puts it in front.
    const auto state = pushScene(R"x({
        "components": {"KeyboardComponent": {"KeyCode": 6, "OnKeyReleaseTriggers": ["Say(1)"]}},
        "children": {
            "Popup": {"zorder": 1, "components": {"KeyboardComponent": {"KeyCode": 6, "OnKeyReleaseTriggers": ["Say(2)"]}}},
            "Screen": {"components": {"KeyboardComponent": {"KeyCode": 6, "OnKeyReleaseTriggers": ["Say(3)"]}}}}})x");
    Recorder<int> said(*state->getRoot(), "Say");
    Recorder<int> popup(get<SceneObject>("Popup"), "Say");
    Recorder<int> screen(get<SceneObject>("Screen"), "Say");
    // Both keys behind the popup are switched on after the popup's own, so a rule of "last
    // switched on" would pick one of them and fail here.
    for (SceneObject* const object : {static_cast<SceneObject*>(state->getRoot()), &get<SceneObject>("Screen")}) {
        KeyboardComponent& key = *object->getComponent<KeyboardComponent>();
        key.setEnabled(false);
        key.setEnabled(true);
    }

    pressBack();
    EXPECT_THAT(popup.calls(), ElementsAre(2));
    EXPECT_EQ(said.count() + screen.count(), 0);
}

}  // namespace
}  // namespace engine
