/*
 * Plays small levels through the test fixture and checks what the HUD shows: goal card, counters,
 * stars, bonus meter, hangman phrase and golf track. A test describes a level with rows of letters
 * and JSON for its components, starts it, then swipes, scores or steps time and reads the scene
 * back. The helpers at the top find scene objects by the file they came from and measure how much
 * of a clipped picture is revealed. Rows are written from the top down, while board coordinates
 * count y from the bottom.
 */
#include "interface/HudTest.h"

#include "engine/utilities/UIUtilities.h"
#include "game/levelState/UI/LevelUIManagerComponent.h"
#include "game/levelState/hud/BonusTileFormationUIComponent.h"
#include "game/levelState/hud/GolfObjectiveHudComponent.h"
#include "game/levelState/hud/HangmanObjectiveHudComponent.h"
#include "stage/files/Files.h"
#include "stage/scene/ClippingNode.h"
#include "stage/scene/Director.h"
#include "support/Campaign.h"
#include "support/Folders.h"
#include "support/Json.h"

namespace support {
namespace {

using game::Direction;
using game::LevelUIManagerComponent;
using testing::ElementsAre;

const Level::Rows WORDS = {"CATS", "DOGS", "BIRD"};

constexpr char THIRTY_TILES_IN_TEN_MOVES[] = R"({"TileGameModeComponent": {"NumberOfTilesToClear": 30},
    "LevelStatusManagerComponent": {"NumberOfMoves": 10}, "BonusTileFormationComponent": {"IsEnabled": true}})";

/// The objects under a node that were built from a file of that name, back to front.
void collect(const stage::Node& node, std::string_view file, std::vector<engine::SceneObject*>& found) {
    // Children are visited depth first, each parent before its own children. The starting node
    // itself is not tested, and plain nodes that are no SceneObject are still searched for objects
    // below them.
    for (const auto& child : node.getChildren()) {
        auto* const object = dynamic_cast<engine::SceneObject*>(child.get());
        // Only the end of the name has to match, so "Line" finds both bonusTileHorizontalLine and
        // bonusTileVerticalLine.
        if (object && object->getFileName().ends_with(file)) found.push_back(object);
        collect(*child, file, found);
    }
}

std::vector<engine::SceneObject*> instancesOf(std::string_view file, const stage::Node& node) {
    std::vector<engine::SceneObject*> found;
    collect(node, file, found);
    return found;
}

/// How wide the stencil of the node's clipping node is.
float revealedWidth(const stage::Node& node) {
    for (const auto& child : node.getChildren()) {
        if (auto* clip = dynamic_cast<stage::ClippingNode*>(child.get()))
            return clip->getStencil()->getContentSize().width;
    }
    throw std::runtime_error("Nothing is clipped");
}

TEST_F(HudTest, TheGoalCardShowsForItsDurationAndTheHudFollowsAWord) {
    buildLevel(describeLevel(WORDS, THIRTY_TILES_IN_TEN_MOVES));
    showLevel();
    EXPECT_TRUE(component<LevelUIManagerComponent>().willShowPrelevelDialog());

    // The card is still up after 1.9 seconds and gone after 2.3, which brackets its duration from
    // both sides.
    stepSeconds(1.9f);
    ASSERT_EQ(currentState(), "preLevelDialog");
    EXPECT_EQ(textOf("Title"), "Goal");
    EXPECT_EQ(textOf("Description"), "Collect 30 tiles");
    EXPECT_EQ(instancesOf("tileIcon", get("Icon")).size(), 1u);
    stepSeconds(0.4f);
    // states() joins the names of the stacked states with dots, lowest first; "1" alone is the
    // level with nothing above it.
    EXPECT_EQ(states(), "1");
    EXPECT_EQ(textOf("MovesLabel"), "10");
    EXPECT_EQ(textOf("ObjectiveLabel"), "0/30");

    waitForBoard();
    // One four-letter word costs one move, adds four to the goal and puts four cells in the meter.
    playWord("BIRD");
    EXPECT_EQ(textOf("MovesLabel"), "9");
    EXPECT_EQ(textOf("ObjectiveLabel"), "4/30");
    EXPECT_EQ(instancesOf("meterCell", root()).size(), 4u);
    EXPECT_GT(status().getScore(), 0u);
    EXPECT_EQ(textOf("HudScoreLabel"), std::to_string(status().getScore()));
}

TEST_F(HudTest, TheGoalCardWaitsForAPausedLevelAndClosesOnlyItself) {
    buildLevel(describeLevel(WORDS));
    showLevel();
    root().pause();
    stepSeconds(1.0f);
    // A second passes without the card, because the level it waits for is paused.
    EXPECT_EQ(states(), "1");

    root().resume();
    waitForState("preLevelDialog");
    // Another dialog now lies on top of the card. When the card's time runs out, only the card may
    // go: closing whatever is topmost would take away the wrong dialog and leave the card behind.
    pushState("states/UI/payments/noInternetDialog");
    stepSeconds(3.0f);
    EXPECT_EQ(states(), "1.noInternetDialog");
}

TEST_F(HudTest, ATutorialTakesThePlaceOfTheGoalCard) {
    buildLevel(describeLevel(WORDS, R"({"GameboardIdleTransitionConditionComponent": {}, "TutorialComponent": {}})"));
    showLevel();
    step(10);
    EXPECT_FALSE(component<LevelUIManagerComponent>().willShowPrelevelDialog());
    EXPECT_EQ(states(), "1");
}

TEST_F(HudTest, TheDescriptionBarComesAndGoesOverOnePowerUpBar) {
    setContent("objects/description", "{}");
    startLevel(WORDS, R"({"LevelUIManagerComponent": {"PowerUpDescriptionBarPath": "objects/description"}})");
    auto& manager = component<LevelUIManagerComponent>();

    for (int round = 0; round < 2; ++round) {
        manager.setState<LevelUIManagerComponent::PowerUpDescriptionState>();
        // Entering the same state twice must not add a second bar. The second round shows that the
        // bar can also come back after it was removed.
        manager.setState<LevelUIManagerComponent::PowerUpDescriptionState>();
        EXPECT_EQ(instancesOf("description", root()).size(), 1u);
        manager.setState<LevelUIManagerComponent::PowerUpButtonState>();
        EXPECT_EQ(instancesOf("description", root()).size(), 0u);
    }
    EXPECT_EQ(instancesOf("powerUpBar", root()).size(), 1u);
}

TEST_F(HudTest, StarsFillBetweenTheirThresholds) {
    startLevel(WORDS);
    const auto widths = [this] {
        return std::array{revealedWidth(get("HudStar1")), revealedWidth(get("HudStar2")),
                          revealedWidth(get("HudStar3"))};
    };
    EXPECT_THAT(widths(), ElementsAre(0, 0, 0));
    status().addToScore(250);
    // The first star is full at 1000 points and 48 wide, so 250 points reveal a quarter of it, 12.
    // No burst plays until a star is full.
    EXPECT_THAT(widths(), ElementsAre(12, 0, 0));
    EXPECT_TRUE(instancesOf("Burst", get("Score")).empty());

    status().addToScore(750);
    // Exactly on the threshold the first star is whole and the second still empty, as each star
    // measures only the stretch from the threshold before it to its own.
    EXPECT_THAT(widths(), ElementsAre(48, 0, 0));
    EXPECT_EQ(instancesOf("Burst", get("HudStar1")).size(), 1u);
    EXPECT_EQ(instancesOf("Burst", get("Score")).size(), 1u);
    status().addToScore(1500);
    // The third star is 24 of 48 wide, so 2500 lies halfway between the second and the third
    // threshold.
    EXPECT_THAT(widths(), ElementsAre(48, 48, 24));
}

/// The shipped level's thresholds of its stars, as JSON.
std::string masteryLevelsOf(const std::string& level) {
    const auto file = buildFolder() / "resources/data/content" / (level + ".json");
    const Json::Value description = parseJson(stage::files::readText(file.string()).value());
    return jsonText(description["components"]["LevelStatusManagerComponent"]["MasteryLevels"]);
}

/// How each star of the ring looks, from the first: 'E' earned, whole; 'F' filling, in part and in the filling look;
/// '.' empty; '?' anything else.
std::string ringLooks(const Level& level) {
    std::string looks;
    for (const std::string star : {"1", "2", "3"}) {
        const stage::Node& earned = level.get("HudStarFill" + star);
        const stage::Node& filling = level.get("HudStarFilling" + star);
        const float shown = revealedWidth(level.get("HudStar" + star));
        // The full width comes from the picture of the earned star, so the comparison holds
        // whatever size the art has.
        const float whole = earned.getChildren().front()->getContentSize().width;
        if (shown == 0) {
            looks += '.';
        } else if (shown == whole && earned.isVisible() && !filling.isVisible()) {
            looks += 'E';
        } else if (shown < whole && filling.isVisible() && !earned.isVisible()) {
            looks += 'F';
        } else {
            // Reached, for instance, when a star is fully revealed but still has its filling look,
            // or when both looks are visible at once.
            looks += '?';
        }
    }
    return looks;
}

// A star looks earned once the score earns it, as the level's card counts stars, and not while it is only nearly
// full: on every shipped level a point short of each threshold leaves that star filling, and the threshold turns it.
TEST_F(HudTest, EachShippedLevelsRingLooksEarnedForJustTheStarsThatTheLevelAwards) {
    for (const auto& [number, level] : campaignLevels()) {
        SCOPED_TRACE(level);
        const std::string thresholds = masteryLevelsOf(level);
        startLevel(WORDS, R"({"LevelStatusManagerComponent": {"MasteryLevels": )" + thresholds + "}}");
        EXPECT_EQ(ringLooks(*this), "...");

        // A score given as a threshold's index and the points missing to it, with the looks
        // expected there. The steps must rise, since the score is only ever added to.
        struct Step {
            int threshold;
            int short_;
            const char* looks;
        };
        for (const Step& step : {Step{0, 1, "F.."}, Step{0, 0, "E.."}, Step{1, 1, "EF."}, Step{1, 0, "EE."},
                                 Step{2, 1, "EEF"}, Step{2, 0, "EEE"}}) {
            const unsigned score = parseJson(thresholds)[step.threshold].asUInt() - step.short_;
            // addToScore takes a difference. With a threshold of 1000, the first step adds 999 and
            // the second adds the last point.
            status().addToScore(score - status().getScore());
            EXPECT_EQ(ringLooks(*this), step.looks) << score;
            // Ties the ring to the level's own count of stars, so the two cannot drift apart.
            EXPECT_EQ(std::ranges::count(ringLooks(*this), 'E'), status().getMasteryLevelAchieved()) << score;
        }
    }
}

// Paris's first level won at 2380 earns one star, with the second 92 % full: the ring shows one earned star, and its
// second looks unlike the first, as the card shows one.
TEST_F(HudTest, TheFirstLevelWonAt2380ShowsOneEarnedStarInTheRingAsOnItsCard) {
    constexpr unsigned SCORE = 2380;
    // Depends on the scoring rules as well as on the letter values set below. If those rules
    // change, the check of the final score fails and this number has to be adapted.
    constexpr unsigned POINTS_FOR_CAT = 93;  ///< With every letter worth 1.
    setConfig("gameboard/tileScoreData", R"({"TileScoreData": {"TileScoreValues": [1]}})");
    // Three tiles to clear and a single move, so that "CAT" alone wins the level.
    buildLevel(describeLevel(WORDS, R"({"TileGameModeComponent": {"NumberOfTilesToClear": 3},
        "LevelStatusManagerComponent": {"NumberOfMoves": 1, "MasteryLevels": )" +
                                        masteryLevelsOf(LEVEL) + "}}"));
    showLevel();
    waitForBoard();
    // Starts the score at 2380 - 93 = 2287, which leaves the word to bring it to exactly 2380.
    status().addToScore(SCORE - POINTS_FOR_CAT);
    playWord("CAT");
    screenshot("paris-1-ring-at-2380");
    const stage::Color4 first = colorAt(get("HudStar1").getWorldPosition());
    const stage::Color4 second = colorAt(get("HudStar2").getWorldPosition());
    // Adds up the differences of the three colour channels, so a change of hue counts as much as
    // one of brightness.
    EXPECT_GT(std::abs(first.r - second.r) + std::abs(first.g - second.g) + std::abs(first.b - second.b), 90)
        << "the middles of the earned star and of the filling one look alike";

    waitForDialog("levelWonDialog");
    stepSeconds(1.0f);
    ASSERT_EQ(status().getScore(), SCORE);
    screenshot("paris-1-won-at-2380");
    EXPECT_TRUE(isShown("StarOn1"));
    EXPECT_FALSE(isShown("StarOn2"));
    EXPECT_EQ(ringLooks(*this), "EF.");
}

TEST_F(HudTest, TheMeterPreviewsASwipeAndKeepsItsCellsWhileTheWordClears) {
    setContent("objects/levels/HUD/tileLevelHud", R"json({"children": {"BonusMeter": {
        "base": "objects/levels/HUD/bonusMeter/bonusMeter", "position": [320, 1000], "components": {
            "BonusTileFormationUIComponent": {"UnfilledColor": [1, 0.5, 0], "FilledColor": [0, 1, 0]}}}}})json");
    startLevel({"QQQQ", "CATS", "DOGS"},
               R"({"BonusTileFormationComponent": {"IsEnabled": true, "TilesToClearToEarnBonusTile": 6}})");
    const auto cells = [this] { return instancesOf("meterCell", root()); };
    const auto picture = [this] { return instancesOf("Line", get("BonusImage")).at(0)->getFileName(); };
    // Two end pieces and these four middle ones make the six places of the meter.
    EXPECT_EQ(instancesOf("meterBackgroundMiddle", root()).size(), 4u);

    press(0, 1);
    sweep({{1, 1}, {2, 1}});
    ASSERT_EQ(cells().size(), 3u);
    // Three of six places are taken, so the colour is halfway between unfilled and filled: red
    // falls from 255 to 128 and green rises from 128 to 191.
    EXPECT_EQ(cells()[0]->getColor(), (stage::Color3{128, 191, 0}));
    EXPECT_THAT(picture(), testing::EndsWith("bonusTileHorizontalLine"));

    // The swipe turns upwards into the row of Qs. The cells go because the letters no longer form
    // a word, but the picture still follows the direction of the last step.
    sweep({{2, 2}});
    EXPECT_TRUE(cells().empty()) << "CATQ is no word";
    EXPECT_THAT(picture(), testing::EndsWith("bonusTileVerticalLine"));

    // Going back to the tile before drops the Q from the swipe, which makes it "CAT" again.
    sweep({{2, 1}});
    release();
    // Waits for the count to differ from three and expects that this never happens, so even one
    // frame without the cells, between the swipe and the clearing, would fail.
    EXPECT_FALSE(stepUntil([&] { return cells().size() != 3; }, 2.0f));

    // Six pieces of 28 and the socket of 64 are centred together.
    const auto& meter = *object("BonusMeter").getComponent<game::BonusTileFormationUIComponent>();
    // The whole is 6 * 28 + 64 = 232 wide, so it starts 116 left of 320. Three cells are filled,
    // and the middle of the fourth lies 3.5 * 28 = 98 further on, at 302.
    EXPECT_THAT(meter.getAbsoluteCenterPositionOfNextCell(0), IsNear(stage::Vec2{320 - 116 + 3.5f * 28, 1000}));
}

TEST_F(HudTest, AFullMeterGlowsAndHandsAllItsCellsOnToTheNextLevel) {
    startLevel(WORDS, R"({"BonusTileFormationComponent": {"IsEnabled": true, "TilesToClearToEarnBonusTile": 4}})");
    const auto glow = [this] { return get("Glow").getChildren().at(0)->getOpacity(); };
    press(0, 0);
    // The bottom row spells "BIRD", whose four letters fill the meter of four.
    sweep({{1, 0}, {2, 0}, {3, 0}});
    stepSeconds(0.5f);
    EXPECT_EQ(glow(), 255);
    const auto cells = instancesOf("meterCell", root());
    // Weak pointers, because the next level may destroy the cells; a plain pointer could not tell
    // whether its cell still exists.
    const std::vector<engine::WeakPtr<engine::SceneObject>> watched(cells.begin(), cells.end());

    // Shortens the swipe to three letters, so the meter is no longer full and its glow fades out.
    sweep({{2, 0}});
    stepSeconds(0.5f);
    EXPECT_EQ(glow(), 0);
    release();

    startLevel(WORDS);
    EXPECT_FALSE(isShown("BonusMeter")) << "this level has no bonus tiles";
    EXPECT_THAT(watched,
                testing::AllOf(testing::SizeIs(4),
                               testing::Each(testing::Truly([](const auto& cell) { return !cell.hasExpired(); }))));
}

TEST_F(HudTest, ThePhraseWrapsBetweenWordsAndReadsOnHoweverTheDeviceIsHeld) {
    startLevel(WORDS, R"({"HangmanGameModeComponent": {"PhraseToSolve": "A BIG JOURNEY WEST"}})");
    const auto& phrase = *object("Phrase").getComponent<game::HangmanObjectiveHudComponent>();
    // Measured from the phrase's own node, so the expected places do not depend on where the HUD
    // puts it.
    const auto place = [&](int index) {
        return phrase.getWorldPositionForPhraseIndex(index) - get("Phrase").getWorldPosition();
    };

    // "A BIG" stands over "JOURNEY WEST", whose twelve columns of 40 are centred.
    struct Case {
        Direction gravity;
        stage::Vec2 first, secondLine, last;
    };
    // Twelve columns of 40 span 480, so the outer letters are centred 220 from the middle, and the
    // two lines lie 20 above and below it. Each direction uses the same corners but starts the
    // phrase at a different one.
    for (const Case& turn : {Case{Direction::Down, {-220, 20}, {-220, -20}, {220, -20}},
                             Case{Direction::Right, {-220, -20}, {-220, 20}, {220, 20}},
                             Case{Direction::Up, {220, -20}, {220, 20}, {-220, 20}},
                             Case{Direction::Left, {220, 20}, {220, -20}, {-220, -20}}}) {
        SCOPED_TRACE(static_cast<int>(turn.gravity));
        tilt(turn.gravity);
        EXPECT_THAT(place(0), IsNear(turn.first));
        // Spaces count in the index: 6 is the J of "JOURNEY" and 17 the final T of "WEST".
        EXPECT_THAT(place(6), IsNear(turn.secondLine));
        EXPECT_THAT(place(17), IsNear(turn.last));
    }
}

TEST_F(HudTest, ClearedLettersAppearInThePhrase) {
    startLevel(WORDS, R"({"HangmanGameModeComponent": {"PhraseToSolve": "BY AIR"}})");
    playWord("BIRD");

    std::string shown;
    for (const engine::SceneObject* slot : instancesOf("fullHangmanTile", root())) {
        shown += slot->isVisible() ? slot->getComponent<engine::LabelComponent>()->getString() : "_";
    }
    // The space has no slot, so five slots stand for the six characters. Y and A were not cleared
    // and stay hidden, and the D of "BIRD" matches nothing.
    EXPECT_EQ(shown, "B__IR");
}

/// Two goals on a straight track of 400.
class GolfHudTest : public HudTest {
protected:
    GolfHudTest() {
        // The scales of the two lines are in the ratio 150 to 250, so A covers the track up to
        // 150, where B begins, and B the rest up to 400.
        setContent("objects/levels/HUD/golfLevelHud", R"({"base": "objects/levels/HUD/hudFrame", "components": {
            "GolfObjectiveHudComponent": {"AnimationDuration": 0.5, "View": "Track", "GoalIconFrame": "Frame",
                "CheckmarkImagePath": "objects/levels/HUD/golf/checkmark",
                "GoalSceneObjectPath": "objects/levels/HUD/golf/goalIcon",
                "ProgressTrackerIcon": "Tracker", "ProgressLineContainer": "Lines", "ProgressLines": ["A", "B"]}},
            "children": {"Track": {"children": {"Tracker": {}, "Frame": {"components": {"SlicedSpriteComponent": {}}},
                "Lines": {"children": {
                    "A": {"base": "objects/levels/HUD/golf/line", "scale": [12.5, 1]},
                    "B": {"base": "objects/levels/HUD/golf/line", "scale": [20.833333, 1], "position": [150, 0]}}}}}}})");
        defineTile('o', R"({"base": "objects/levels/tiles/golfToken"})");
        // The first goal sits at half the track, 200. The second gives no position and is expected
        // at the end, 400.
        defineTile('1', R"({"base": "objects/levels/tiles/golfGoal",
                            "components": {"GoalTileComponent": {"HudPositionPercent": 0.5}}})");
        defineTile('2', R"({"base": "objects/levels/tiles/golfGoal"})");
        refillWith("Q");
    }

    void startGolf(const Rows& rows) { startLevel(rows, R"({"GolfGameModeComponent": {}})"); }

    /// Where the tracker comes to rest after that word.
    float trackerAfter(const Path& word) {
        playPath(word);
        // Long enough to outlast the tracker's animation of 0.5 seconds.
        stepSeconds(1.1f);
        // The line must be revealed exactly as far as the tracker has come, or the two would
        // visibly part.
        EXPECT_NEAR(revealedWidth(get("Track")), get("Tracker").getPositionX(), 0.01f);
        return std::round(get("Tracker").getPositionX());
    }

    std::vector<bool> visibilityOf(std::string_view file) const {
        std::vector<bool> visible;
        for (const engine::SceneObject* icon : instancesOf(file, get("Track"))) visible.push_back(icon->isVisible());
        return visible;
    }
};

TEST_F(GolfHudTest, TheTrackerFollowsTheTokenFromGoalToGoal) {
    startGolf({"o##C", "A##A", "T##T", "IT##", "1###", "T###", "O###", "2###"});
    const auto& hud = *component<LevelUIManagerComponent>().getHud()->getComponent<game::GolfObjectiveHudComponent>();

    // The token starts four rows above the first goal, and clearing "AT" drops it by two. Half the
    // way to 200 is 100, a quarter of the whole track.
    EXPECT_EQ(trackerAfter({{0, 6}, {0, 5}}), 100);
    EXPECT_FLOAT_EQ(hud.getPercentPathCompleted(), 0.25f);
    EXPECT_THAT(visibilityOf("checkmark"), ElementsAre(false, false));

    EXPECT_EQ(trackerAfter({{0, 4}, {1, 4}}), 200);
    EXPECT_THAT(visibilityOf("checkmark"), ElementsAre(true, false));
    // On reaching a goal its checkmark takes the place of its icon.
    EXPECT_THAT(visibilityOf("goalIcon"), ElementsAre(false, true));

    EXPECT_EQ(trackerAfter({{0, 2}, {0, 1}}), 400);
    EXPECT_THAT(visibilityOf("checkmark"), ElementsAre(true, true));
}

TEST_F(GolfHudTest, AGoalThatFollowsTheActiveOneInTheGroupIsFollowedToo) {
    // The first goal lies in the lower row, so it joins the group first; and no way leads to the second.
    startGolf({"##2#", "o###", "A###", "T###", "1###", "#CAT"});
    // Clearing "AT" brings the token down to the first goal, so the tracker must stop at 200
    // although the second goal lies in a higher row.
    EXPECT_EQ(trackerAfter({{0, 3}, {0, 2}}), 200);
    EXPECT_THAT(visibilityOf("checkmark"), ElementsAre(true, false));
}

struct Screen {
    int width;
    int height;
};

class ScreenTest : public HudTest, public testing::WithParamInterface<Screen> {};

TEST_P(ScreenTest, EveryModesHudStaysOnTheScreenAndUpright) {
    // The size must be set before a level starts, so that its HUD is laid out for this screen.
    setScreenSize(GetParam().width, GetParam().height);
    for (const std::string mode : {"tile", "collection", "hangman", "golf", "tower"}) {
        SCOPED_TRACE(mode);
        startLevelFile("states/levels/samples/" + mode);
        status().addToScore(1400);
        stepSeconds(1.0f);
        const std::string name = "hud-" + mode + "-" + std::to_string(GetParam().width);
        screenshot(name);

        const stage::Rect screen{{}, stage::Director::getInstance().getVisibleSize()};
        for (const char* widget : {"Moves", "Score", "Socket", "LevelSettingsButton"}) {
            const stage::Rect bounds = engine::UIUtilities::getBounds(get(widget).getChildren().front(), false);
            // The part of a widget on the screen is as large as the widget only if nothing sticks
            // out.
            EXPECT_EQ(bounds.intersection(screen).size, bounds.size) << widget;
        }
        // Neighbouring columns are one tile apart, so half that distance is the least room the
        // middle of the first column needs from the left edge.
        const float tileRadius = pointOf({1, 2}).distanceTo(pointOf({0, 2})) / 2;
        EXPECT_GE(pointOf({0, 2}).x, tileRadius) << "the first column is cut off";
        EXPECT_EQ(isShown("Moves"), mode != "tower") << "a tower never runs out of moves";
        // The turning check below reads the moves widget, which a tower does not show.
        if (mode == "tower") continue;

        tilt(Direction::Left);
        stepSeconds(0.5f);
        screenshot(name + "-turned");
        EXPECT_FLOAT_EQ(get("Moves").getRotation(), 90.0f);
        // Turned back so that the next mode starts from the usual position.
        tilt(Direction::Down);
    }
}

// The shapes range from a squat 4:3 to a tall 20:9, so both narrow and low layouts are covered.
INSTANTIATE_TEST_SUITE_P(Phones, ScreenTest, testing::Values(Screen{640, 1136}, Screen{768, 1024}, Screen{720, 1600}));

}  // namespace
}  // namespace support
