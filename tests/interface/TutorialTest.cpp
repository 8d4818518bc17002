/*
 * Plays small made-up lessons and a few shipped ones on a running level, and checks what a lesson
 * allows, when its steps end and what it leaves behind. A test lays its steps as content with
 * stepOf(), hands their names to startTutorial(), then touches, tilts or waits and looks at the
 * root's children to see which step is up. Content has to be laid before the level that names it
 * starts. Progress and item counts live in the game's globals, outside the level, so a second
 * start within one test sees what the first one left there.
 */
#include "engine/components/rendering/DisplayNodes.h"
#include "engine/components/touch/TouchComponent.h"
#include "engine/globals/Globals.h"
#include "engine/globals/TrackManager.h"
#include "engine/globals/orientationManager/OrientationManager.h"
#include "engine/utilities/StringUtilities.h"
#include "game/globals/GameGlobals.h"
#include "game/globals/ItemManager.h"
#include "game/globals/TutorialProgressionManager.h"
#include "game/levelState/LevelStatusManagerComponent.h"
#include "game/levelState/gameboard/GameboardInformationComponent.h"
#include "game/levelState/gameboard/GameboardStates.h"
#include "game/levelState/tutorial/TutorialComponent.h"
#include "game/levelState/tutorial/TutorialStepComponent.h"
#include "game/levelState/tutorial/TutorialStepEndConditions.h"
#include "stage/scene/Director.h"
#include "support/Json.h"
#include "support/LevelTest.h"
#include "support/Stage.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

// The root's child carries its scene file's path as its name, so this finds the button through
// shown().
const std::string SKIP_BUTTON = "objects/tutorial/skipTutorialButton";
const std::string HAMMER = "items/powerUps/HammerPowerUp";

class TutorialTest : public support::LevelTest {
protected:
    // With the tilt unlocked beforehand, a test that finds it disabled can put that down to the
    // lesson.
    TutorialTest() { unlockTilt(); }

    /// Starts a small level whose tutorial has these steps; `components` joins the root's.
    void startTutorial(const std::vector<std::string>& steps, std::string_view components = "{}") {
        // The caller's components are parsed first and the lesson's own keys are set into them, so
        // a caller's TutorialComponent keeps keys such as MarkAsCompleteAtStep. "Name" and
        // "TutorialSteps" are the two keys there that this method fills.
        Json::Value root = support::parseJson(components);
        root["OverlayComponent"]["LayerName"] = GameboardComponent::OVERLAY_LAYER_3;
        root["GameboardIdleTransitionConditionComponent"] = Json::objectValue;
        root["TutorialComponent"]["Name"] = "lesson";
        for (const std::string& step : steps) root["TutorialComponent"]["TutorialSteps"].append(step);
        refillWith("E");
        // Cells are {column, row} with row 0 at the bottom: ECATS is row 2, so {1, 2}, {2, 2}, {3,
        // 2} is CAT, and DOGEA is row 1, so {0, 1}, {1, 1}, {2, 1} is DOG. The tests' paths depend
        // on these letters.
        startLevel({"STONE", "RAINS", "ECATS", "DOGEA", "TEAMS"}, support::jsonText(root));
    }

    /// Lays a step of these components, and gives its name.
    std::string stepOf(const std::string& name, const std::string& components) {
        // The components come as bare JSON members without their outer braces, which are added
        // here; so a caller can join several with commas.
        setContent(name, R"({"base": "objects/tutorial/step", "components": {)" + components + "}}");
        return name;
    }

    bool isOver() { return component<TutorialComponent>().isTutorialOver(); }

    /// Boots with three hammers, and starts a lesson that shows none until the player gets one more.
    ItemManager& holdThreeHammersShownAsNone() {
        // The manager is asked for only after boot(), and the three hammers are in hand before the
        // level starts to hide them.
        boot();
        ItemManager& items = gameGlobals().getItemManager();
        items.setQuantity(HAMMER, 3, "test");
        const std::string buy = stepOf("buy", R"("ItemQuantityChangedTutorialStepEndConditionComponent": {
            "ItemName": ")" + HAMMER + R"(", "MinAmount": 1})");
        // The lesson's one step waits for a gain of at least one hammer, so it stays up until a
        // test adds one.
        startTutorial({buy}, R"({"ZeroTutorialItemComponent": {"ItemName": ")" + HAMMER + R"("}})");
        step(2);
        return items;
    }

    /// The root's child that was built from this scene file, or null.
    stage::Node* shown(const std::string& sceneName) const {
        // Only direct children of the root are searched, by exact name; a node deeper down gives
        // null.
        const auto& children = root().getChildren();
        const auto found = std::ranges::find(children, sceneName, &stage::Node::getName);
        return found == children.end() ? nullptr : found->get();
    }

    // The names of the lesson steps that the server was told of, in the order of its events. Time
    // is moved on by 121 seconds first, and the events are read after things settle.
    std::vector<std::string> milestones() {
        skip(121s);
        settle();
        std::vector<std::string> names;
        for (const Json::Value& event : server.events()) {
            const std::string text = support::jsonText(event);
            // Cuts the name out of the event's text, from "ftue_" up to the next quote, and takes
            // one per event. An event without that prefix adds nothing.
            if (const auto start = text.find("ftue_"); start != std::string::npos) {
                names.push_back(text.substr(start, text.find('"', start) - start));
            }
        }
        return names;
    }

    /// A word of three letters or more that the board offers, in capitals, and where it lies.
    std::pair<std::string, Path> aWordOnTheBoard() const {
        // Goes from the shortest length up and returns the first word that findPath() can also lay
        // on the board. A length may have no list, which counts as an empty one. When nothing
        // fits, both text and path are empty, so a caller checks the path.
        const WordList& words = component<GameboardInformationComponent>().getAvailableWordList();
        for (int length = 3; length <= static_cast<int>(WordList::MAX_WORD_LENGTH); ++length) {
            const std::vector<WordList::Word>* const found = words.getWordsOfLength(length);
            for (const WordList::Word& word : found ? *found : std::vector<WordList::Word>{}) {
                std::string text = word.text;
                engine::StringUtilities::convertToUpper(text);
                if (Path path = findPath(text); !path.empty()) return {text, path};
            }
        }
        return {};
    }

    /// Whether a lesson's card waits for the tap that closes it.
    bool isCardWaiting() const {
        // A child may be a plain node, hence the cast. The step must also be in its InStepState: a
        // card that is present but in another state does not count as waiting.
        const auto& children = root().getChildren();
        return std::ranges::any_of(children, [](const stage::Node* child) {
            const auto* const step = dynamic_cast<const engine::SceneObject*>(child);
            return step && step->getComponent<RemoveOnTapAnywhereTutorialStepEndCondition>() &&
                   step->getComponent<TutorialStepComponent>()->isInState<TutorialStepComponent::InStepState>();
        });
    }

    const std::vector<std::string> firstLesson{"objects/tutorial/level1/intro", "objects/tutorial/level1/swipe"};
};

// Plays the lesson through once with wrong words tried on the way, then starts it again to find
// the skip button that the first run did not offer.
TEST_F(TutorialTest, TheFirstLessonLeadsThroughOneWordAndCanBeSkippedOnAReplay) {
    startTutorial(firstLesson);
    stepSeconds(0.5f);
    screenshot("tutorial-intro");
    EXPECT_EQ(states().find("preLevelDialog"), std::string::npos);
    EXPECT_FALSE(status().isTiltEnabled());
    EXPECT_FALSE(shown(SKIP_BUTTON));

    tapCell(0, 0);
    ASSERT_TRUE(stepUntil([&] { return selectedLetters() == "CAT"; })) << "the hand traces the word";
    screenshot("tutorial-swipe");
    // DOG and then AT are swiped while the lesson asks for CAT. Neither may be played, and the
    // tilt stays held.
    playPath({{0, 1}, {1, 1}, {2, 1}});
    playPath({{2, 2}, {3, 2}});
    EXPECT_THAT(playedWords(), IsEmpty());
    EXPECT_FALSE(status().isTiltEnabled());

    playPath({{1, 2}, {2, 2}, {3, 2}});
    EXPECT_TRUE(isOver());
    EXPECT_TRUE(status().isTiltEnabled());
    // DOG still lies in row 1, since clearing CAT from row 2 moves only the tiles above it. Now
    // that the lesson is over, the word counts.
    playPath({{0, 1}, {1, 1}, {2, 1}});
    EXPECT_THAT(playedWords(), ElementsAre("CAT", "DOG"));
    EXPECT_THAT(milestones(), ElementsAre("ftue_step_complete_level1_intro", "ftue_step_complete_level1_swipe"));

    startTutorial(firstLesson);
    stepSeconds(0.5f);
    screenshot("tutorial-skip");
    ASSERT_TRUE(shown(SKIP_BUTTON));
    tap(shown(SKIP_BUTTON)->getWorldPosition());
    EXPECT_TRUE(isOver());
}

// The shipped lessons of levels 2 and 3 end with cards that a tap anywhere closes, and a player taps where the first
// word is to start and swipes it from there at once. Only a tap is kept from what the tap uncovered: the swipe plays
// its word, however soon after the tap it begins.
TEST_F(TutorialTest, ASwipeRightAfterTheTapThatClosedALessonsCardPlaysItsWord) {
    // Each level comes with the number of cards to tap away before its board is free.
    const std::pair<const char*, int> lessons[] = {{"paris/2", 3}, {"paris/3", 1}};
    for (const auto& [level, cards] : lessons) {
        for (const int framesAfterTheTap : {6, 18, 30}) {
            SCOPED_TRACE(std::string(level) + ", " + std::to_string(framesAfterTheTap) + " frames after the tap");
            // Each round plays the same lesson anew, so the progress of the round before has to go
            // first.
            gameGlobals().getTutorialProgressionManager().reset();
            startLevelFile(std::string("states/levels/") + level);
            const auto [word, path] = aWordOnTheBoard();
            ASSERT_FALSE(path.empty()) << "the board offers no word";

            for (int card = 0; card < cards; ++card) {
                ASSERT_TRUE(stepUntil([&] { return isCardWaiting(); }, 5.0f)) << "card " << card;
                // Read for longer than a double tap, so that the tap is not the second of the tap before.
                stepSeconds(0.7f);
                // The tap lands on the very tile where the word starts, so the swipe that follows
                // begins where the card was closed.
                support::touchDown(pointOf(path.front()));
                step();
                support::touchUp(pointOf(path.front()));
                step();
            }
            // The frame stepped after the lift is already the first: for 6, five more follow here.
            step(framesAfterTheTap - 1);
            ASSERT_FALSE(isCardWaiting());
            playPath(path);
            EXPECT_THAT(playedWords(), ElementsAre(word));
        }
    }
}

// A step that holds every tile off may end while a finger rests on the board: by a delay at rest, or by the tilt that
// it teaches, with the thumb left on a tile. The tiles then come back on under the next card, which never heard that
// finger; the rest of it spells nothing.
TEST_F(TutorialTest, AFingerThatCameDownOnABoardHeldOffSpellsNothingOnceTheStepEnds) {
    // Ends in a comma so that the end condition can be appended directly.
    const std::string heldOff = R"("ConstrainGameboardInteractionComponent": {"AlwaysConstrainBoard": true}, )";
    // The second step ends when the test tilts the board to Direction::Left, the first by itself
    // after a second.
    const std::pair<const char*, std::string> ends[] = {
        {"delay", R"("RemoveAfterDelayTutorialStepEndCondition": {"Delay": 1.0})"},
        {"tilt", R"("GravityTutorialStepEndConditionComponent": {"Direction": 6})"},
    };
    for (const auto& [endName, end] : ends) {
        const std::string name = endName;
        SCOPED_TRACE(name);
        startTutorial(
            {stepOf(name, heldOff + end), stepOf("card", R"("RemoveOnTapAnywhereTutorialStepEndCondition": {})")});
        ASSERT_TRUE(stepUntil([&] { return shown(name); }, 1.0f));
        // The finger comes down on the C of ECATS while the step still holds the board off, and
        // stays down until release().
        press(1, 2);
        step();
        if (name == "tilt") tilt(Direction::Left);
        ASSERT_TRUE(stepUntil([&] { return shown("card"); }, 2.0f));
        // An idle board with its row unmoved rules out other reasons for an empty selection. The
        // sweep goes over A, T and S, which would make CATS if the C had counted.
        ASSERT_TRUE(board().isIdle());
        ASSERT_EQ(rows()[2], "ECATS");
        sweep({{2, 2}, {3, 2}, {4, 2}});
        step();
        EXPECT_EQ(selectedLetters(), "");
        release();
        waitForBoard();
        EXPECT_THAT(playedWords(), IsEmpty());

        // Closes the card. The same four cells then spell CATS with a new finger, so the board has
        // not been left switched off.
        support::tapAt({10, 10});
        step(2);
        playPath({{1, 2}, {2, 2}, {3, 2}, {4, 2}});
        EXPECT_THAT(playedWords(), ElementsAre("CATS"));
    }
}

// A lesson that ends in the middle of such a step leaves the board as it is without lessons: a finger that came down
// while it was busy still spells nothing once it rests.
TEST_F(TutorialTest, ALessonEndedWhileAStepHeldTheBoardOffLeavesItAsWithoutLessons) {
    // Ten seconds is far longer than the wait below, so the step is still running when
    // endTutorial() cuts it short.
    startTutorial({stepOf("held", R"("ConstrainGameboardInteractionComponent": {"AlwaysConstrainBoard": true},
                                     "RemoveAfterDelayTutorialStepEndCondition": {"Delay": 10.0})")});
    ASSERT_TRUE(stepUntil([&] { return shown("held"); }, 1.0f));
    component<TutorialComponent>().endTutorial();
    step(3);
    ASSERT_TRUE(isOver());
    // CATS makes the board busy, and the next finger lands on the T of TEAMS before it rests.
    // Sweeping on over E, A and M would give TEAM if that press had counted. Row 0 lies below the
    // cleared tiles, so its letters have not moved.
    swipeCells({{1, 2}, {2, 2}, {3, 2}, {4, 2}});
    step();
    ASSERT_FALSE(board().isIdle());
    press(0, 0);
    waitForIdle();
    sweep({{1, 0}, {2, 0}, {3, 0}});
    step();
    EXPECT_EQ(selectedLetters(), "");
    release();
    waitForBoard();
    EXPECT_THAT(playedWords(), ElementsAre("CATS"));
}

// Turns the device to either side and back, and compares the bubble and its hint with the screen's
// angle and edges each time.
TEST_F(TutorialTest, ABubbleStaysUprightAndWholeOnTheScreenAsTheDeviceTurns) {
    // The golf lesson's bubble sits low, further down than a device on its side is high.
    startTutorial({"objects/tutorial/lessons/golf"});
    ASSERT_TRUE(stepUntil([&] { return shown("objects/tutorial/lessons/golf"); }, 1.0f));
    const stage::Rect screen{{}, stage::Director::getInstance().getVisibleSize()};
    // Down comes last, so that the check after the loop can tell whether the bubble returned to
    // its place.
    for (const Direction gravity : {Direction::Left, Direction::Right, Direction::Down}) {
        SCOPED_TRACE(static_cast<int>(gravity));
        turnDevice(gravity);
        step(2);
        screenshot("tutorial-bubble-" + std::to_string(static_cast<int>(gravity)));
        for (const char* part : {"Bubble", "TapToContinue"}) {
            const auto& object = get<engine::SceneObject>(part);
            EXPECT_FLOAT_EQ(object.getRotation(), engine::globals().getOrientationManager().getScreenRotationAngle())
                << part;
            // Two opposite corners are enough: at quarter turns the image's sides stay parallel to
            // the screen's, so the other two corners lie within the same bounds.
            const stage::Node& image = *engine::findDisplayNode(object);
            const stage::Size size = image.getContentSize();
            EXPECT_TRUE(screen.contains(image.convertToWorldSpace({})) &&
                        screen.contains(image.convertToWorldSpace({size.width, size.height})))
                << part;
        }
    }
    // The expected y is the screen's height less 750, to within 1: a screen 1000 high would give
    // 250.
    EXPECT_NEAR(get("Bubble").getWorldPosition().y, screen.size.height - 750, 1.0f) << "back in its place";
}

// The first start reaches the marking step at once but still runs its lesson; the second start
// finds the mark and is over without a tap.
TEST_F(TutorialTest, ATutorialMarkedAsCompleteEndsAtOnceTheNextTime) {
    const auto start = [&] { startTutorial(firstLesson, R"({"TutorialComponent": {"MarkAsCompleteAtStep": 0}})"); };
    start();
    EXPECT_FALSE(isOver());
    start();
    EXPECT_TRUE(isOver());
    EXPECT_TRUE(status().isTiltEnabled());
}

// The board already points down, which ends the first step at once. The second must wait for its
// own direction, and the third is a pause that shows the lesson did not run on past it.
TEST_F(TutorialTest, AConditionThatAlreadyHoldsEndsItsStepAndNoOther) {
    startTutorial({stepOf("down", R"("GravityTutorialStepEndConditionComponent": {"Direction": 4})"),
                   stepOf("left", R"("GravityTutorialStepEndConditionComponent": {"Direction": 6},
                                     "ConstrainGameboardInteractionComponent": {"AlwaysConstrainBoard": true})"),
                   stepOf("pause", R"("RemoveAfterDelayTutorialStepEndCondition": {"Delay": 5.0})")});
    ASSERT_TRUE(stepUntil([&] { return shown("left"); }, 1.0f));
    // CAT is refused because the step holds the whole board off, which also shows that the step
    // has not ended yet.
    playPath({{1, 2}, {2, 2}, {3, 2}});
    EXPECT_THAT(playedWords(), IsEmpty());

    tilt(Direction::Left);
    step(2);
    EXPECT_TRUE(shown("pause"));
    // Just longer than the pause's delay of 5 seconds.
    stepSeconds(5.1f);
    EXPECT_TRUE(isOver());
}

// The device stays on its side from here to the lost dialog. If the end of the lesson let the tilt
// go, gravity would no longer be Down or the rows would differ.
TEST_F(TutorialTest, ALessonEndsWithItsLevelAndLeavesTheBoardAsItStandsUnderTheDialog) {
    startTutorial(firstLesson);
    turnDevice(Direction::Left);
    step(2);
    const Rows before = rows();
    ASSERT_EQ(board().getGravity(), Direction::Down) << "the lesson holds the tiles";

    pressBack();  // which closes the lesson's first card, and only that
    waitForRest();
    pressBack();
    waitForRest();
    tap("QuitButton");
    waitForRest();
    tap("ButtonOne");
    waitForState("levelLostDialog");
    stepSeconds(1.0f);
    EXPECT_TRUE(isOver());
    EXPECT_EQ(board().getGravity(), Direction::Down);
    EXPECT_EQ(rows(), before);
}

// The word that ends the last step can also end the level, on the very board that would have moved the lesson on.
TEST_F(TutorialTest, ALessonWhoseLastWordEndsTheLevelCountsAsDone) {
    // CAT has three letters and costs one move, so it meets the goal of three tiles in the first
    // case and uses up the only move in the second.
    const std::pair<const char*, const char*> endings[] = {
        {"won", R"("TileGameModeComponent": {"NumberOfTilesToClear": 3})"},
        {"lost", R"("LevelStatusManagerComponent": {"NumberOfMoves": 1})"},
    };
    TutorialProgressionManager& progression = gameGlobals().getTutorialProgressionManager();
    for (const auto& [ending, goal] : endings) {
        SCOPED_TRACE(ending);
        // Without this the second round would find "lesson" done by the first and end at once.
        progression.reset();
        // The goal is a bare member, placed between the opening brace in the first string and the
        // closing one at the end.
        startTutorial(firstLesson, std::string(R"({"TutorialComponent": {"MarkAsCompleteAtStep": 2}, )") + goal + "}");
        stepSeconds(0.5f);
        tapCell(0, 0);
        ASSERT_TRUE(stepUntil([&] { return shown("objects/tutorial/level1/swipe"); }, 1.0f));

        playPath({{1, 2}, {2, 2}, {3, 2}});
        stepSeconds(1.0f);
        ASSERT_THAT(playedWords(), ElementsAre("CAT"));
        EXPECT_TRUE(isOver());
        EXPECT_FALSE(progression.shouldShow("lesson")) << "shown again on the next try";
        EXPECT_TRUE(progression.shouldAllowSkip("lesson"));
    }
}

// The tap ends the first step, and the board is then put into its idle state by hand. A third step
// is there so that advancing twice would show "third" instead of "second".
TEST_F(TutorialTest, AnIdleBoardRightAfterAStepsEndAdvancesOnlyOnce) {
    const std::string tapping = R"("RemoveOnTapAnywhereTutorialStepEndCondition": {})";
    startTutorial({stepOf("first", tapping), stepOf("second", tapping), stepOf("third", tapping)});
    support::tapAt({10, 10});
    board().setState<GameboardComponent::IdleState>();
    step(3);
    EXPECT_TRUE(shown("second"));
}

// A step with a length takes only words of that length, and gives back at its end only the buttons
// that it switched off itself.
TEST_F(TutorialTest, AStepMayAskForALengthWhileItHoldsButtonsOff) {
    setContent("button", R"({"components": {"GroupsComponent": {"Groups": ["Buttons"]},
        "TouchComponent": {"Bounds": {"CircleBounds": {}}}}})");
    // "Unknown" names a group with no button in it here, which must do no harm. The "Off" button
    // is disabled from the start, so it must still be so after the step.
    setContent("four", R"({"base": "objects/tutorial/step",
        "components": {"PlayWordTutorialStepEndCondition": {"Length": 4}, "ConstrainGroupsInteractionComponent": {"Groups": ["Buttons", "Unknown"]}},
        "children": {"On": {"base": "button"}, "Off": {"base": "button", "components": {"TouchComponent": {"IsEnabled": false}}}}})");
    startTutorial({"four"});
    step(2);
    const auto touchOf = [&](const char* name) {
        return get<engine::SceneObject>(name).getComponent<engine::TouchComponent>();
    };
    const auto *on = touchOf("On"), *off = touchOf("Off");
    // CAT has three letters where four are asked for, so it is not played and the button stays
    // held off. CATS then ends the step.
    playPath({{1, 2}, {2, 2}, {3, 2}});
    EXPECT_FALSE(on->isEnabled());

    swipeCells({{1, 2}, {2, 2}, {3, 2}, {4, 2}});
    EXPECT_THAT(playedWords(), ElementsAre("CATS"));
    EXPECT_TRUE(on->isEnabled());
    EXPECT_FALSE(off->isEnabled());
}

// Three hammers are held but none is shown. One more ends the step, and the count becomes 3 + 1 =
// 4.
TEST_F(TutorialTest, AnItemShowsAsNoneUntilThePlayerGetsOne) {
    ItemManager& items = holdThreeHammersShownAsNone();
    EXPECT_EQ(items.getQuantityWithTemporaryItems(HAMMER), 0u);
    EXPECT_FALSE(isOver());

    items.addToQuantity(HAMMER, 1, "test");
    step(2);
    EXPECT_EQ(items.getQuantityWithTemporaryItems(HAMMER), 4u);
    EXPECT_TRUE(isOver());

    // The four hammers now held meet the quantity of 4, so this lesson is over as soon as it
    // starts.
    startTutorial(firstLesson,
                  R"({"SkipTutorialWithItemComponent": {"Quantity": 4, "ItemName": ")" + HAMMER + R"("}})");
    EXPECT_TRUE(isOver());
}

// The lesson is never finished here: starting another level takes it away, and the count must be
// back at 3 straight away and still be 3 two frames later.
TEST_F(TutorialTest, AnItemShownAsNoneCountsInFullOnceItsLevelHasGone) {
    ItemManager& items = holdThreeHammersShownAsNone();
    ASSERT_EQ(items.getQuantityWithTemporaryItems(HAMMER), 0u);

    startLevel({"CATS"});
    EXPECT_EQ(items.getQuantityWithTemporaryItems(HAMMER), 3u);
    step(2);
    EXPECT_EQ(items.getQuantityWithTemporaryItems(HAMMER), 3u);
}

}  // namespace
}  // namespace game
