#include <gmock/gmock.h>

#include <cstdlib>
#include <functional>
#include <optional>
#include <span>
#include <thread>

#include "engine/globals/Globals.h"
#include "engine/globals/blobStorageManager/BlobStorageManager.h"
#include "game/globals/GameGlobals.h"
#include "game/globals/LevelProgressionManager.h"
#include "journeys/WindowJourney.h"
#include "stage/files/Files.h"
#include "stage/graphics/Image.h"
#include "support/Folders.h"
#include "support/Game.h"
#include "support/GameWindow.h"
#include "support/Json.h"
#include "support/Process.h"

using namespace support;
using testing::HasSubstr;
using testing::Not;

namespace {

constexpr int NARROW_SCREEN_WIDTH = 1280;  ///< Narrower than the window is long.
/// As long as a window close may take to save and end the game.
constexpr auto A_FEW_SECONDS = std::chrono::seconds(10);

// The landing page's settings and quit dialogs.
constexpr WindowPoint SETTINGS_ON_LANDING_PAGE{56, 1078};
constexpr WindowPoint MUSIC_TOGGLE{472, 238};
constexpr WindowPoint OK_IN_QUIT_GAME{150, 684};  ///< Beside its word.
constexpr stage::Color3 TOGGLE_ON{110, 192, 81};
constexpr stage::Color3 TOGGLE_OFF{150, 150, 150};
constexpr stage::Color3 CORAL_BUTTON{230, 70, 70};
/// Of the first lesson's board: dimmed under its greeting, lit once the lesson shows the word.
constexpr WindowPoint FACE_OF_C{215, 650};

// The map's tokens and the token store.
namespace store {

constexpr WindowPoint TOKENS_ON_MAP{392, 46};  ///< Its "+".
constexpr WindowPoint FIRST_PRICE{454, 372};
constexpr WindowPoint LAST_PRICE{400, 790};        ///< Left of its words.
constexpr WindowPoint FREE_TOKENS{350, 276};       ///< Left of its words.
constexpr WindowPoint OK_AFTER_A_VIDEO{220, 741};  ///< Left of its word.
constexpr stage::Color3 PRICE_GREEN{110, 192, 81};

}  // namespace store

/// The launcher's window on a display of 1400 × 1400, or of the width given.
class RealWindowJourneyTest : public WindowJourney {
protected:
    using WindowJourney::WindowJourney;

    /// The purchases that the game has told the install tracker of.
    std::size_t purchases() const { return count("install", "purchase"); }

    /// The videos that the video network has played.
    std::size_t videos() const { return count("videos", "video"); }

    /// How often a stand-in's outbox names the event.
    std::size_t count(const std::string& outbox, const std::string& event) const {
        const std::string events = stage::files::readText(path("phone/outbox/" + outbox + ".jsonl")).value_or("");
        const std::string quoted = '"' + event + '"';
        std::size_t count = 0;
        for (std::size_t at = events.find(quoted); at != std::string::npos; at = events.find(quoted, at + 1)) ++count;
        return count;
    }
};

/// The same on a display that is narrower than the window is long, with the window where it opens, for a new player
/// whose first level turns.
class NarrowDisplayJourneyTest : public RealWindowJourneyTest {
protected:
    NarrowDisplayJourneyTest()
        : RealWindowJourneyTest(NARROW_SCREEN_WIDTH,
                                [](const std::filesystem::path& data) { catLevel::lay(data, 1, true); }) {}

    void SetUp() override {
        window = display.windowOf(game);
        screen.emplace(display, window);
    }

    /// Fails unless the window lies wholly on the screen, and keeps the whole screen as screenshots/screen-NAME.png.
    void expectOnScreen(const std::string& name) const {
        const VirtualDisplay::Place place = display.placeOf(window);
        EXPECT_TRUE(place.x >= 0 && place.y >= 0 && place.x + place.width <= NARROW_SCREEN_WIDTH &&
                    place.y + place.height <= SCREEN_SIDE)
            << name << ": " << place.width << "x" << place.height << " at " << place.x << "," << place.y;
        const std::filesystem::path file = buildFolder() / ("screenshots/screen-" + name + ".png");
        std::filesystem::create_directories(file.parent_path());
        display.picture().savePng(file);
    }
};

/// A phone whose player has won the first seven levels of Paris with a star each, as the game leaves it when it stops.
void winFirstSevenLevels(const std::filesystem::path& data) {
    keepAPhoneAfter(data, [] {
        auto& progression = game::gameGlobals().getLevelProgressionManager();
        for (int number = 1; number <= 7; ++number) {
            const std::string level = "states/levels/paris/" + std::to_string(number);
            progression.setScoreForLevel(level, 1000);
            progression.setNumberOfMasteryEarnedForLevel(level, 1);
        }
        progression.setHighestUnlockedLevelName("states/maps/progression/paris", "states/levels/paris/8");
    });
}

/// Where level 8 of Paris, and the way to it, show on the screen for that player.
namespace paris8 {

constexpr WindowPoint DAILY_GIFT_BUTTON{200, 820};  ///< "Claim", and then "Continue" in its place.
constexpr WindowPoint NODE_ON_MAP{180, 681};
constexpr WindowPoint NODE_FACE{150, 680};       ///< Beside its number.
constexpr WindowPoint HAMMER_BUTTON{215, 1062};  ///< And the hammer's description bar, once it is picked.
constexpr WindowPoint CRATE{160, 878};           ///< Of three hits, in the bottom row.
constexpr WindowPoint CRATE_EDGE{135, 853};      ///< Where no letter reaches on the tile that takes its place.

constexpr stage::Color3 NODE_CORAL{240, 108, 101};
constexpr WindowPoint CORNER_CRATE{80, 878};        ///< Which the hammer leaves, and which never falls.
constexpr stage::Color3 DIMMED_BAR{135, 131, 121};  ///< Under a lesson.
constexpr stage::Color3 BAR{17, 73, 76};
constexpr stage::Color3 CRATE_TURNED_RIGHT{200, 146, 105};  ///< Where the corner crate shows its boards.
constexpr stage::Color3 TILE_FACE{255, 247, 231};

}  // namespace paris8

class ReturningPlayerJourneyTest : public RealWindowJourneyTest {
protected:
    ReturningPlayerJourneyTest() : RealWindowJourneyTest(SCREEN_SIDE, winFirstSevenLevels) {}

    /// From the landing page to level 8's first lesson.
    void startLevelEight() {
        waitFor(shipped::PLAY_ON_LANDING_PAGE, shipped::ORANGE_BUTTON);
        screen->click(shipped::PLAY_ON_LANDING_PAGE);
        // A new day brings a gift first. On a busy machine it may come long after the map, and its button lies where
        // the start card's Play will, so the map is not touched until the gift has come and gone.
        if (screen->becomes(paris8::DAILY_GIFT_BUTTON, shipped::GREEN_BUTTON, true, PATIENCE)) {
            screen->click(paris8::DAILY_GIFT_BUTTON);
            waitFor(paris8::DAILY_GIFT_BUTTON, shipped::ORANGE_BUTTON);
            screen->click(paris8::DAILY_GIFT_BUTTON);
        }
        waitFor(paris8::NODE_FACE, paris8::NODE_CORAL);
        screen->click(paris8::NODE_ON_MAP);
        waitFor(shipped::PLAY_IN_LEVEL_START, shipped::GREEN_BUTTON);
        screen->click(shipped::PLAY_IN_LEVEL_START);
        waitFor(shipped::TAP_TO_CONTINUE, shipped::TAP_TO_CONTINUE_TEXT);
    }
};

TEST_F(ReturningPlayerJourneyTest, TheHammerThatLevelEightGivesSmashesACrate) {
    // The lessons on crates and on the hammer that they give each wait for a tap: anywhere, and then on the hammer.
    startLevelEight();
    const auto continueAndPickTheHammer = [&] {
        // The lesson on the hammer lights its button.
        clickAndWatch(shipped::TAP_TO_CONTINUE, paris8::HAMMER_BUTTON);
        screen->click(paris8::HAMMER_BUTTON);
    };
    repeatUntil(continueAndPickTheHammer, paris8::HAMMER_BUTTON, paris8::DIMMED_BAR);

    // The last lesson asks for a tile or a crate.
    screen->click(paris8::CRATE);
    waitFor(paris8::CRATE_EDGE, paris8::TILE_FACE);
    look("hammered-crate");

    display.close(window);
    EXPECT_EQ(game.wait(), 0) << game.output();
    EXPECT_THAT(stage::files::readText(path("phone/lexiroam.log")).value(), Not(HasSubstr("\nE/")));
}

// Level 8 tilts, and its lessons hold the tilt: the arrow turns nothing while a card is up, neither the window nor the
// board, the HUD and the lesson in it. Once the lessons are over, the whole level turns with the window.
TEST_F(ReturningPlayerJourneyTest, TheArrowTurnsNothingWhileLevelEightsHammerLessonIsUp) {
    startLevelEight();
    // The card on crates ends on a tap once it offers to continue; the hammer's card offers nothing over the bar.
    waitFor(shipped::TAP_TO_CONTINUE, shipped::TAP_TO_CONTINUE_TEXT);
    repeatUntil([&] { screen->click(shipped::TAP_TO_CONTINUE); }, shipped::TAP_TO_CONTINUE, paris8::BAR);
    press("Right");
    // The bubble stands where it stood, and the window takes the clicks below after the arrow.
    waitFor(shipped::TUTORIAL_BUBBLE, stage::WHITE);
    look("hammer-lesson-right");
    EXPECT_EQ(windowSize(), "640x1136") << "after Right on the hammer's card";
    repeatUntil([&] { screen->click(paris8::HAMMER_BUTTON); }, paris8::HAMMER_BUTTON, paris8::DIMMED_BAR);

    press("Right");
    screen->click(paris8::CRATE);
    waitFor(paris8::CRATE_EDGE, paris8::TILE_FACE);
    EXPECT_EQ(windowSize(), "640x1136") << "after Right on the card that asks for a crate";
    look("hammer-lesson-right-smashed");

    turn("Right", true);
    waitFor(turnedRight(paris8::CORNER_CRATE), paris8::CRATE_TURNED_RIGHT);
    look("level-8-turned-after-its-lessons");
}

TEST_F(RealWindowJourneyTest, ANewPlayerSwipesAWordInALevelThatDoesNotTurnAndClosesTheWindow) {
    ASSERT_EQ(windowSize(), "640x1136");
    waitFor(shipped::PLAY_ON_LANDING_PAGE, shipped::ORANGE_BUTTON);
    look("landing");
    screen->click(shipped::PLAY_ON_LANDING_PAGE);
    waitFor(shipped::FIRST_LEVEL_ON_MAP, shipped::CORAL_NODE);
    look("map");
    screen->click(shipped::FIRST_LEVEL_ON_MAP);
    waitFor(shipped::PLAY_IN_LEVEL_START, shipped::GREEN_BUTTON);
    screen->click(shipped::PLAY_IN_LEVEL_START);

    // The first lesson greets the player, and then waits for the word that its hand shows. Its bubble goes with the
    // word; until then a drag is ignored, and so is a tap once the greeting has gone.
    waitFor(shipped::TAP_TO_CONTINUE, shipped::TAP_TO_CONTINUE_TEXT);
    // The greeting's card leaves the letters of the word lit.
    const auto greetAndSwipe = [&] {
        clickAndWatch(shipped::TAP_TO_CONTINUE, FACE_OF_C);
        drag(shipped::LETTERS_OF_CAT);
    };
    repeatUntil(greetAndSwipe, shipped::TUTORIAL_BUBBLE, stage::WHITE, false);

    // The first level does not follow the device, so the window takes the arrow and stays as it is, and so does the
    // last picture, which the close draws once the arrow has been taken.
    press("Left");
    display.close(window);
    EXPECT_EQ(game.wait(), 0) << game.output();
    EXPECT_THAT(game.output(), HasSubstr("states: 1\n")) << "the level is still open";
    const stage::Image last = stage::Image::decode(stage::files::readText(path("last.png")).value()).value();
    EXPECT_EQ(last.width * WINDOW_HEIGHT, last.height * WINDOW_WIDTH) << "the last picture is upright";
    EXPECT_THAT(stage::files::readText(path("phone/lexiroam.log")).value(), Not(HasSubstr("\nE/")));
}

TEST_F(RealWindowJourneyTest, OkOnQuitGameEndsTheGameInOrderAndTheNextStartFindsWhatThePlayerChanged) {
    // The player turns the music off, so that the next start has something to find.
    waitFor(shipped::PLAY_ON_LANDING_PAGE, shipped::ORANGE_BUTTON);
    const auto openSettings = [&] { screen->click(SETTINGS_ON_LANDING_PAGE); };
    repeatUntil(openSettings, MUSIC_TOGGLE, TOGGLE_ON);
    screen->click(MUSIC_TOGGLE);
    waitFor(MUSIC_TOGGLE, TOGGLE_OFF);
    press("Escape");
    waitFor(MUSIC_TOGGLE, TOGGLE_OFF, false);

    repeatUntil([&] { press("Escape"); }, OK_IN_QUIT_GAME, CORAL_BUTTON);
    look("quit-game");
    screen->click(OK_IN_QUIT_GAME);
    const auto deadline = Clock::now() + A_FEW_SECONDS;
    while (game.isRunning() && Clock::now() < deadline) std::this_thread::sleep_for(POLL);
    ASSERT_FALSE(game.isRunning()) << "Ok leaves the game running";
    EXPECT_EQ(game.wait(), 0) << game.output();
    // The game ends in the frame of the press, as a window close would end it, with the landing page under the dialog.
    EXPECT_THAT(game.output(), HasSubstr("states: landingPageState"));
    EXPECT_THAT(stage::files::readText(path("phone/lexiroam.log")).value(), Not(HasSubstr("\nE/")));

    Process next(launcher());
    window = display.windowOf(next);
    display.perform("windowmove --sync " + window + " 0 0");
    screen.emplace(display, window);
    waitFor(shipped::PLAY_ON_LANDING_PAGE, shipped::ORANGE_BUTTON);
    repeatUntil(openSettings, MUSIC_TOGGLE, TOGGLE_OFF);
    look("settings-after-quit");
    display.close(window);
    EXPECT_EQ(next.wait(), 0) << next.output();
}

// The local store answers within a few frames, so the second click of a double click on a price can come once the
// first purchase is over and the store is leaving. The gaps are those of a quick player on a quiet machine and on a
// busy one.
TEST_F(RealWindowJourneyTest, ADoubleClickOnAPriceBuysOnceAndTheMapIsDrawnAfterIt) {
    using namespace std::chrono_literals;
    waitFor(shipped::PLAY_ON_LANDING_PAGE, shipped::ORANGE_BUTTON);
    screen->click(shipped::PLAY_ON_LANDING_PAGE);
    waitFor(shipped::FIRST_LEVEL_ON_MAP, shipped::CORAL_NODE);

    const std::chrono::milliseconds gaps[] = {10ms, 40ms, 60ms, 90ms};
    for (const auto gap : gaps) {
        SCOPED_TRACE(std::to_string(gap.count()) + " ms between the clicks");
        repeatUntil([&] { screen->click(store::TOKENS_ON_MAP); }, store::FIRST_PRICE, store::PRICE_GREEN);
        // The store stands whole once its list shows down to the last price.
        waitFor(store::LAST_PRICE, store::PRICE_GREEN);
        if (gap == gaps[0]) look("store");
        screen->doubleClick(store::FIRST_PRICE, gap);
        waitFor(store::FIRST_PRICE, store::PRICE_GREEN, false);
        waitFor(shipped::FIRST_LEVEL_ON_MAP, shipped::CORAL_NODE);
        if (HasFailure()) return;
    }
    look("map-after-double-clicks");
    EXPECT_EQ(purchases(), std::size(gaps));

    display.close(window);
    EXPECT_EQ(game.wait(), 0) << game.output();
    EXPECT_THAT(game.output(), HasSubstr("states: paris\n"));
    EXPECT_THAT(stage::files::readText(path("phone/lexiroam.log")).value(), Not(HasSubstr("\nE/")));
}

// A new player finds free tokens in the store, and a double click on them plays one video.
TEST_F(RealWindowJourneyTest, ANewPlayerFindsFreeTokensInTheStoreAndADoubleClickPlaysOneVideo) {
    using namespace std::chrono_literals;
    waitFor(shipped::PLAY_ON_LANDING_PAGE, shipped::ORANGE_BUTTON);
    screen->click(shipped::PLAY_ON_LANDING_PAGE);
    waitFor(shipped::FIRST_LEVEL_ON_MAP, shipped::CORAL_NODE);
    repeatUntil([&] { screen->click(store::TOKENS_ON_MAP); }, store::FREE_TOKENS, shipped::ORANGE_BUTTON);
    look("store-with-free-tokens");

    screen->doubleClick(store::FREE_TOKENS, 60ms);
    waitFor(store::OK_AFTER_A_VIDEO, shipped::GREEN_BUTTON);
    look("free-tokens-after-a-double-click");
    screen->click(store::OK_AFTER_A_VIDEO);
    waitFor(store::FREE_TOKENS, shipped::ORANGE_BUTTON);
    EXPECT_EQ(videos(), 1u);

    display.close(window);
    EXPECT_EQ(game.wait(), 0) << game.output();
    EXPECT_THAT(game.output(), HasSubstr("states: paris.tokenStoreTableView\n"));
    EXPECT_THAT(stage::files::readText(path("phone/lexiroam.log")).value(), Not(HasSubstr("\nE/")));
}

/// A new player whose first level, of three tiles that make one word, asks for twice as many tiles in one move.
class OutOfMovesJourneyTest : public RealWindowJourneyTest {
protected:
    OutOfMovesJourneyTest()
        : RealWindowJourneyTest(SCREEN_SIDE, [](const std::filesystem::path& data) {
              catLevel::lay(data, 1, false);
              const std::filesystem::path level = data / "files/data/content/states/levels/paris/1.json";
              std::string text = stage::files::readText(level.string()).value();
              text.replace(text.find(R"("NumberOfMoves": 9)"), 18, R"("NumberOfMoves": 1)");
              text.replace(text.find(R"("NumberOfTilesToClear": 3)"), 25, R"("NumberOfTilesToClear": 6)");
              writeFile(level, text);
          }) {}

    static constexpr WindowPoint BUY_MOVES{140, 656};          ///< Left of its words.
    static constexpr WindowPoint BUY_MOVES_OVER_A{215, 640};   ///< On its "+", and on the A under it.
    static constexpr WindowPoint C_IN_THE_WORD_BAR{260, 250};  ///< Above its letter; sky when the bar shows one letter.
    static constexpr stage::Color3 TILE_FACE{255, 248, 234};

    /// From the landing page into the one-move level, whose word CAT leaves it out of moves, to the offer of more.
    void playOutOfMoves() {
        waitFor(shipped::PLAY_ON_LANDING_PAGE, shipped::ORANGE_BUTTON);
        screen->click(shipped::PLAY_ON_LANDING_PAGE);
        waitFor(shipped::FIRST_LEVEL_ON_MAP, shipped::CORAL_NODE);
        screen->click(shipped::FIRST_LEVEL_ON_MAP);
        startLevel(catLevel::BOARD);
        drag(catLevel::LETTERS);
        waitFor(BUY_MOVES, shipped::GREEN_BUTTON);
    }

    /// Clicks "+5 Moves" over the board's A that many times in quick succession, and checks that the word bar still
    /// shows the word that was played and that the level is still open. Keeps the bar as window-NAME.png.
    void clickTheOfferOverATile(int clicks, const std::string& name) {
        using namespace std::chrono_literals;
        playOutOfMoves();
        screen->clicks(BUY_MOVES_OVER_A, clicks, 150ms);
        waitFor(BUY_MOVES, shipped::GREEN_BUTTON, false);
        waitFor(C_IN_THE_WORD_BAR, TILE_FACE);
        look(name);

        display.close(window);
        EXPECT_EQ(game.wait(), 0) << game.output();
        EXPECT_THAT(game.output(), HasSubstr("states: 1\n")) << "the level is still open";
    }
};

// A new player has the tokens for one offer of moves: a double click on it buys once, and the level plays on.
TEST_F(OutOfMovesJourneyTest, ADoubleClickOnTheOfferOfMovesBuysOnceAndTheLevelPlaysOn) {
    using namespace std::chrono_literals;
    constexpr Sight GIVE_UP{{250, 758}, {240, 108, 101}};
    /// The ring of the moves left, lit where no dialog dims the level.
    constexpr Sight MOVES_RING{{40, 60}, {60, 179, 175}};
    playOutOfMoves();
    // The offer stands whole once it shows Give up below it.
    waitFor(GIVE_UP.point, GIVE_UP.color);
    look("out-of-moves");

    screen->doubleClick(BUY_MOVES, 10ms);
    waitFor(BUY_MOVES, shipped::GREEN_BUTTON, false);
    waitFor(MOVES_RING.point, MOVES_RING.color);
    look("moves-after-a-double-click");

    display.close(window);
    EXPECT_EQ(game.wait(), 0) << game.output();
    EXPECT_THAT(game.output(), HasSubstr("states: 1\n")) << "the level is still open";
    EXPECT_THAT(stage::files::readText(path("phone/lexiroam.log")).value(), Not(HasSubstr("\nE/")));
}

// The offer closes a few frames after the first click, and the second then falls on the board's A under "+5 Moves":
// it picks nothing, and the word bar keeps the word that was played.
TEST_F(OutOfMovesJourneyTest, ADoubleClickOnTheOfferOfMovesOverATileLeavesTheWordBarAsItWas) {
    clickTheOfferOverATile(2, "word-bar-after-a-double-click-on-moves");
}

// A quick triple click on "+5 Moves" over a tile: the offer closes after the first click, and the other two fall on the
// tile, neither of which picks its letter, so the word bar keeps the word that was played.
TEST_F(OutOfMovesJourneyTest, ATripleClickOnTheOfferOfMovesOverATilePicksNoLetter) {
    clickTheOfferOverATile(3, "word-bar-after-a-triple-click-on-moves");
}

/// A new player whose first level, the one of CAT, opens with a lesson's card that a tap anywhere closes.
class LessonCardJourneyTest : public RealWindowJourneyTest {
protected:
    LessonCardJourneyTest()
        : RealWindowJourneyTest(SCREEN_SIDE, [](const std::filesystem::path& data) {
              catLevel::lay(data, 1, false);
              const std::filesystem::path level = data / "files/data/content/states/levels/paris/1.json";
              std::string text = stage::files::readText(level.string()).value();
              const std::string components = R"("components": {)";
              text.insert(text.find(components) + components.size(), R"(
        "OverlayComponent": {"LayerName": "OverlayLayer_3"}, "GameboardIdleTransitionConditionComponent": {},
        "TutorialComponent": {"Name": "bonusMeter", "TutorialSteps": ["objects/tutorial/lessons/bonusMeter"]},)");
              writeFile(level, text);
          }) {}

    static constexpr WindowPoint NEXT_ON_WON_PANEL{235, 652};
    static constexpr Sight CARD{{520, 380}, stage::WHITE};
};

// The card is closed by a click on the word's first letter, and the word is swiped from there a moment later: it is
// played, and wins the level.
TEST_F(LessonCardJourneyTest, ASwipeJustAfterTheClickThatClosedALessonsCardPlaysItsWord) {
    using namespace std::chrono_literals;
    waitFor(shipped::PLAY_ON_LANDING_PAGE, shipped::ORANGE_BUTTON);
    screen->click(shipped::PLAY_ON_LANDING_PAGE);
    waitFor(shipped::FIRST_LEVEL_ON_MAP, shipped::CORAL_NODE);
    screen->click(shipped::FIRST_LEVEL_ON_MAP);
    startLevel(catLevel::BOARD);
    waitFor(CARD.point, CARD.color);
    look("lesson-card");

    screen->clickAndGlide(catLevel::LETTERS[0], 200ms, catLevel::LETTERS);
    look("swipe-after-a-lesson-card");
    screen->release();
    waitFor(NEXT_ON_WON_PANEL, shipped::GREEN_BUTTON);
    look("won-after-a-lesson-card");

    display.close(window);
    EXPECT_EQ(game.wait(), 0) << game.output();
    EXPECT_THAT(stage::files::readText(path("phone/lexiroam.log")).value(), Not(HasSubstr("\nE/")));
}

/// Paris's first level with its own thresholds of stars, on a board of four rows whose lowest spells CAT, where the
/// upright window shows it, and where the HUD's ring and the won card show their stars.
namespace firstLevelWonAt2390 {

constexpr WindowPoint LETTERS[] = {{240, 758}, {320, 758}, {400, 758}};
constexpr Sight BOARD{LETTERS[2], {0, 0, 0}};      ///< The stem of the T.
constexpr WindowPoint NEXT_ON_THE_CARD{240, 650};  ///< Left of its word.
/// The ring's first star, and below the lower left of its second, where an earned star casts its shadow and one that
/// is only filling leaves the empty star's pale one: under the card's dim the two differ by little, so the second
/// star's look is the one of the two that it comes nearer to.
constexpr Sight EARNED_FIRST_STAR{{510, 52}, {107, 71, 63}};
constexpr WindowPoint BELOW_THE_SECOND_STAR{538, 46};
constexpr stage::Color3 FILLING_STAR_THERE{106, 90, 110};
constexpr stage::Color3 EARNED_STAR_THERE{100, 59, 64};

/// How far a colour on the screen lies from one that it might be, over its three channels.
inline int distance(stage::Color4 seen, stage::Color3 look) {
    return std::abs(seen.r - look.r) + std::abs(seen.g - look.g) + std::abs(seen.b - look.b);
}

/// CAT, 140 points with the shipped letters, wins it in the first of ten moves, and the nine moves left become
/// fireworks of 250, for 2390: past the first threshold, 1000, and 93 % of the way to the second, 2500.
inline void lay(const std::filesystem::path& data) {
    const auto shipped = buildFolder() / "resources/data/content/states/levels/paris/1.json";
    const std::string thresholds =
        jsonText(parseJson(stage::files::readText(shipped.string())
                               .value())["components"]["LevelStatusManagerComponent"]["MasteryLevels"]);
    std::string tiles;
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 3; ++x) {
            const char letter = y == 0 ? "CAT"[x] : 'Q';
            tiles +=
                (tiles.empty() ? "" : ", ") + ('"' + std::to_string(x) + "," + std::to_string(y)) +
                R"(": {"base": "objects/levels/tiles/letterTile", "components": {"LetterTileComponent": {"LetterOverride": ")" +
                letter + R"("}}})";
        }
    }
    writeFile(data / "files/data/content/states/levels/paris/1.json",
              R"({"base": "objects/levels/baseLevel", "components": {
        "BonusTileFormationComponent": {"IsEnabled": false},
        "LetterBagManagerComponent": {"LetterBags": {"Drop": {"LetterBag": {
            "UseDefaultLetterDistribution": false, "LetterDistributionOverrides": {"A": 1, "E": 1, "T": 1}}}}},
        "GameboardComponent": {"TotalWidth": 3, "TotalHeight": 4, "TilesMap": {)" +
                  tiles + R"(}},
        "LevelStatusManagerComponent": {"NumberOfMoves": 10, "TiltEnabled": false, "MasteryLevels": )" +
                  thresholds +
                  R"(},
        "TileGameModeComponent": {"NumberOfTilesToClear": 3}}})");
}

}  // namespace firstLevelWonAt2390

class FirstLevelWonAt2390JourneyTest : public RealWindowJourneyTest {
protected:
    FirstLevelWonAt2390JourneyTest() : RealWindowJourneyTest(SCREEN_SIDE, firstLevelWonAt2390::lay) {}
};

// The card of a level won with one star has one lit, and so has the HUD's ring under it, though its second star is
// nearly full.
TEST_F(FirstLevelWonAt2390JourneyTest, TheRingUnderTheCardShowsTheOneStarThatTheCardShows) {
    using namespace firstLevelWonAt2390;
    waitFor(shipped::PLAY_ON_LANDING_PAGE, shipped::ORANGE_BUTTON);
    screen->click(shipped::PLAY_ON_LANDING_PAGE);
    waitFor(shipped::FIRST_LEVEL_ON_MAP, shipped::CORAL_NODE);
    screen->click(shipped::FIRST_LEVEL_ON_MAP);
    startLevel(BOARD);
    screen->glide(LETTERS);
    screen->release();

    // The card comes once the score is all counted, and the first star holds still once the dim is in, so the second
    // is read then.
    waitFor(NEXT_ON_THE_CARD, shipped::GREEN_BUTTON);
    waitFor(EARNED_FIRST_STAR.point, EARNED_FIRST_STAR.color);
    look("first-level-won-with-one-star");
    const stage::Color4 second = screen->colorAt(BELOW_THE_SECOND_STAR);
    EXPECT_LT(distance(second, FILLING_STAR_THERE), distance(second, EARNED_STAR_THERE))
        << "the second star looks earned: " << +second.r << "," << +second.g << "," << +second.b;

    display.close(window);
    EXPECT_EQ(game.wait(), 0) << game.output();
    EXPECT_THAT(stage::files::readText(path("phone/lexiroam.log")).value(), Not(HasSubstr("\nE/")));
}

TEST_F(NarrowDisplayJourneyTest, TheTurnedLevelStaysWhollyOnTheScreen) {
    waitFor(shipped::PLAY_ON_LANDING_PAGE, shipped::ORANGE_BUTTON);
    screen->click(shipped::PLAY_ON_LANDING_PAGE);
    waitFor(shipped::FIRST_LEVEL_ON_MAP, shipped::CORAL_NODE);
    screen->click(shipped::FIRST_LEVEL_ON_MAP);
    startLevel(catLevel::BOARD);
    turn("Left", true);
    waitFor(turnedLeft(catLevel::BOARD.point), catLevel::BOARD.color);
    expectOnScreen("turned-level");

    display.close(window);
    EXPECT_EQ(game.wait(), 0) << game.output();
    const stage::Image last = stage::Image::decode(stage::files::readText(path("last.png")).value()).value();
    EXPECT_EQ(last.width * WINDOW_WIDTH, last.height * WINDOW_HEIGHT) << "the last picture is the turned one";
}

}  // namespace
