/*
 * Plays small word boards against the level rules and checks how levels end, how scores and stars
 * are kept, how the bonus meter fills and how objectives count. Most tests describe a board as
 * rows of letters plus a JSON string of component settings, start the level, play words and then
 * read the status, the progression or the statistics. The level has to be started before anything
 * is read from it, and experiment variants are set before the start. Losing tests also pass
 * through the offer dialog, which the fixture helpers read and answer. Three plain tests at the
 * end of their sections need no board and build the object they check directly.
 */
#include "engine/globals/ExperimentNames.h"
#include "engine/globals/StateManager.h"
#include "engine/globals/UserStatsManager.h"
#include "engine/scenesCore/SceneState.h"
#include "game/configData/BaseLoseEndConditionDialogData.h"
#include "game/levelState/LevelStateParameters.h"
#include "game/levelState/bonusTiles/BonusTileFormationComponent.h"
#include "game/levelState/endConditions/PhraseGuessedEndCondition.h"
#include "game/levelState/gameMode/HangmanGameModeComponent.h"
#include "game/levelState/score/TileScoreData.h"
#include "rules/RulesTest.h"
#include "support/Json.h"

namespace game {
namespace {

using namespace testing;
using engine::globals;
using support::Recorder;
using EndType = BaseLevelEndCondition::LevelEndType;

constexpr char OFFER[] = "loseEndConditionDialog";
constexpr char LOST_DIALOG[] = "levelLostDialog";
constexpr char WON_DIALOG[] = "levelWonDialog";

class GameModeTest : public support::RulesTest {
protected:
    /// The bottom row is never played, so the board always holds a word and never shuffles.
    void startWordLevel(std::string_view components) {
        // With X as the refill, new tiles bring no fresh vowels, so the words on the board stay
        // those of the layout. The refill is set before the start.
        refillWith("X");
        // Cells are addressed as x, y with y counted upwards from the bottom row, so DOG lies at y
        // 0 and CAT starts at 0, 2.
        startLevel({"HOUSE", "CATXX", "PIGXX", "DOGXX"}, components);
    }

    // Reads the data behind the dialog that is on top at the moment of the call. The result of the
    // parameter lookup is used without a check, so call this only once the offer is the current
    // state.
    static std::shared_ptr<BaseLoseEndConditionDialogData> offer() {
        const auto dialog = globals().getStateManager().getCurrentSceneState();
        return dialog->getSceneStateParameters<LoseEndConditionStateParameters>()->getDialogData();
    }

    // Needs the offer on top already. It lets one second of game time pass before the tap and
    // settles the game afterwards, so a caller can look at the outcome straight away.
    void answerOffer(std::string_view button) {
        stepSeconds(1.0f);
        tap(button);
        settle();
    }
};

// Winning and losing

TEST_F(GameModeTest, ClearingEnoughTilesWinsStarsAndTheLifeBack) {
    startWordLevel(R"({"TileGameModeComponent": {"NumberOfTilesToClear": 8},
                       "LevelStatusManagerComponent": {"NumberOfMoves": 3, "MasteryLevels": [100, 300, 1000]}})");
    Recorder endings(mode().getLevelEndedSignal());
    EXPECT_EQ(lives(), 4u);
    EXPECT_EQ(gameGlobals().getItemManager().getQuantityWithTemporaryItems(ItemManager::ENERGY_KEY), 5u);

    playWord("HOUSE");
    EXPECT_EQ(status().getScore(), 255u);
    EXPECT_EQ(objective(), "5/8");
    EXPECT_EQ(status().getNumberOfMovesRemaining(), 2u);

    // The five tiles of HOUSE and the three of CAT make exactly 8, so the level is won with no
    // excess tiles and one of the three moves left. The 93 points for CAT bring the score to 348,
    // past 100 and 300 but short of 1000, hence two stars.
    playWord("CAT");
    EXPECT_EQ(status().getScore(), 348u);
    EXPECT_THAT(endings.calls(), ElementsAre(EndType::Win));
    EXPECT_EQ(lives(), 5u);

    waitForState(WON_DIALOG);
    // The extra five seconds give a second dialog time to appear. Two states, the level and one
    // dialog, show that none did.
    stepSeconds(5.0f);
    EXPECT_EQ(globals().getStateManager().getNumberOfStates(), 2u);
    EXPECT_EQ(progression().getNumberOfMasteryEarnedForLevel(LEVEL), 2u);
    EXPECT_EQ(progression().getNumberOfSuccessfulAttemptsForLevel(LEVEL), 1u);
    EXPECT_THAT(levelStats(), IsSupersetOf<Matcher<std::string>>(
                                  {StartsWith("time_played/first_move/HOUSE="), "attempts/success_number/1_success=1",
                                   "word_length/3_letter/=1", "word_length/5_letter/=1", "success/moves_left/=1",
                                   "excess_tiles/clear_tiles/8=0", StartsWith("avg_time_played/level/success=")}));
}

TEST_F(GameModeTest, WinningWithTheLastMoveAndNoStarIsAWinThatIsRemembered) {
    startWordLevel(R"({"TileGameModeComponent": {"NumberOfTilesToClear": 3},
                       "LevelStatusManagerComponent": {"NumberOfMoves": 1}})");
    // The same word reaches the goal of 3 tiles and uses up the only move, so the win has to take
    // precedence over running out of moves.
    playWord("CAT");
    waitForState(WON_DIALOG);

    EXPECT_EQ(progression().getNumberOfMasteryEarnedForLevel(LEVEL), 0u);
    EXPECT_EQ(progression().getAttemptsForLevel(LEVEL), 1u);
    EXPECT_TRUE(progression().isLevelBeaten(LEVEL));
}

TEST_F(GameModeTest, ABombOutranksTheMovesAndThePlayerBuysOnceThenGivesUp) {
    // The bomb carries the letter X, so the words played here never pick it up, and its countdown
    // of 2 ends on the same word as the two moves.
    defineTile('b', R"({"base": "objects/levels/tiles/bombTile", "components": {
        "LetterTileComponent": {"LetterOverride": "X"},
        "BombHazardTileComponent": {"BombLevelEndCondition": {"BombLevelEndCondition": {"CountdownTimer": 2}}}}})");
    refillWith("X");
    startLevel({"CATXPIG", "COWXHEN", "FOXXANT", "BEEXOWL", "DOGXXXb"},
               R"({"LevelStatusManagerComponent": {"NumberOfMoves": 2}})");
    playWord("CAT");
    playWord("PIG");
    ASSERT_EQ(currentState(), OFFER);
    EXPECT_EQ(offer()->getBuyButtonLabel(), "+5 to Moves and Timers");

    answerOffer("BuyButton");
    waitForIdle();
    EXPECT_EQ(globals().getStateManager().getNumberOfStates(), 1u);
    EXPECT_EQ(status().getNumberOfMovesRemaining(), 5u);

    // Five words use up the five bought moves. DOG is still on the board, so the second offer
    // comes from the moves and not from a board without words.
    for (const char* const word : {"COW", "HEN", "FOX", "ANT", "BEE"}) playWord(word);
    ASSERT_EQ(currentState(), OFFER);
    answerOffer("GiveUpButton");
    waitForState(LOST_DIALOG);
    // The level was started once, yet two attempts are counted after the two offers, while a
    // single life is gone and the failure time is reported once.
    EXPECT_EQ(progression().getAttemptsForLevel(LEVEL), 2u);
    EXPECT_EQ(lives(), 4u);
    EXPECT_THAT(levelStats(), Contains(StartsWith("avg_time_played/level/failure=")).Times(1));
}

TEST_F(GameModeTest, MovesBoughtWhileADeadBoardShufflesStillReleaseIt) {
    refillWith("X");
    startLevel({"CATX", "XXXX"}, R"({"LevelStatusManagerComponent": {"NumberOfMoves": 1}})");
    // CAT is the only word and the refill is X, so this swipe spends the last move and leaves a
    // board with nothing to play. The offer then opens while the board is still shuffling.
    swipeCells(findPath("CAT"));
    waitForState(OFFER);
    ASSERT_TRUE(board().isInState<GameboardComponent::ShuffleBoardState>());

    // The purchase is made on the dialog data directly, without the second that the helper would
    // let pass first, so it arrives during the shuffle.
    offer()->onBuyButtonTapped();
    waitForState(LOST_DIALOG);  // Only a board that has gone on shuffling gets this far.
    EXPECT_THAT(levelStats(), Contains(StartsWith("fail/no_more_words/")));
}

TEST_F(GameModeTest, QuittingReportsThePlaySoFarAndCountsNoAttempt) {
    startWordLevel(R"({"TileGameModeComponent": {"NumberOfTilesToClear": 9}})");
    playWord("CAT");
    tilt(Direction::Right);
    tilt(Direction::Down);
    // This scene lies on top of the level when the quit button is handled. Two states at the end
    // mean that it has gone and the lost dialog has taken its place.
    pushScene("{}");

    status().handleQuitDialogButtonOnePress(stage::KeyCode{});
    waitForState(LOST_DIALOG);
    EXPECT_EQ(globals().getStateManager().getNumberOfStates(), 2u);
    EXPECT_EQ(progression().getAttemptsForLevel(LEVEL), 0u);
    // CAT clears 3 of 9 tiles, so the quit is reported at a ratio of 0.33 with 6 tiles to go.
    EXPECT_THAT(levelStats(), IsSupersetOf<Matcher<std::string>>({"fail/level_quit/0.33=6",
                                                                  "tilt/landscape_right_down/=1", "tilt/portrait/=1",
                                                                  StartsWith("avg_time_played/level/quit_level=")}));
}

TEST_F(GameModeTest, ConditionsFromDataJoinTheModesOwn) {
    startWordLevel(R"({"HangmanGameModeComponent": {"PhraseToSolve": "CAT", "EndConditions": [
        {"PhraseGuessedEndCondition": {"EndConditionType": "WIN_CONDITION", "PhraseToGuess": "pig"}}]}})");
    playWord("CAT");
    EXPECT_FALSE(isWon());
    float ratio = 0.0f;
    int remaining = 0;
    // Both phrases have to be solved. CAT is complete and pig untouched, so progress is 3 letters
    // of 6, or 0.5, with 3 remaining. The lower-case phrase is matched by upper-case tiles.
    mode().getObjectiveStats(ratio, remaining);
    EXPECT_FLOAT_EQ(ratio, 0.5f);
    EXPECT_EQ(remaining, 3);

    playWord("PIG");
    EXPECT_TRUE(isWon());
}

TEST_F(GameModeTest, ABurstOfProgressPlaysItsTriggersAtOnceAndOnceMoreAfterThePause) {
    Json::Value level = describeLevel({"CAT"});
    level["children"]["Watcher"] = support::parseJson(
        R"json({"components": {"GameModeProgressTriggerComponent": {"Triggers": ["Pulse()"]}}})json");
    buildLevel(level);
    showLevel();
    Recorder<> pulses(get<engine::SceneObject>("Watcher"), "Pulse");

    // The first tile pulses at once, and the next two fall inside the pause, so the count stays at
    // 1. Together they cause one more pulse when the pause is over, not one apiece.
    for (int tile = 0; tile < 3; ++tile) {
        status().addToLetterTilesCleared(1);
        step();
        EXPECT_EQ(pulses.count(), 1);
    }
    stepSeconds(1.0f);
    EXPECT_EQ(pulses.count(), 2);
}

// The scoreboard

TEST_F(GameModeTest, OneLargeScoreIsWorthAllStarsButAnnouncesThemOneByOne) {
    startLevel({"CAT"});
    Recorder stars(status().getMasteryLevelGainedSignal());
    // The level reached jumps to 3 immediately, but a call to add score announces at most one
    // star. The next two calls bring out stars 2 and 3, and the last has nothing left to announce.
    status().addToScore(3100);
    EXPECT_THAT(stars.calls(), ElementsAre(1));
    EXPECT_EQ(status().getMasteryLevelAchieved(), 3u);

    for (int call = 0; call < 3; ++call) status().addToScore(1);
    EXPECT_THAT(stars.calls(), ElementsAre(1, 2, 3));
}

TEST_F(GameModeTest, AWorseReplayChangesNeitherTheRecordNorTheStatistics) {
    // The best score comes first. 15500 also passes 15000, so a count of 1 for that statistic
    // shows that the weaker win was not added.
    for (const unsigned score : {16000u, 15500u, 1200u}) {
        startLevel({"CAT"});
        status().addToScore(score);
        status().recordLevelWonUserStats();
        status().updateLevelProgression();
    }
    EXPECT_EQ(progression().getScoreForLevel(LEVEL), 16000u);
    EXPECT_EQ(progression().getNumberOfMasteryEarnedForLevel(LEVEL), 3u);
    const engine::UserStatsManager& stats = globals().getUserStatsManager();
    EXPECT_EQ(stats.getValueOfStat("LevelWonScore15000"), 1);
    EXPECT_EQ(stats.getValueOfStat("LevelWonScore20000"), 0);
    EXPECT_EQ(stats.getValueOfStat("LevelWonOver3MovesRemaining"), 1);
}

TEST_F(GameModeTest, StarThresholdsMustRise) {
    // Equal thresholds are enough to be refused. The death assertion runs the statement in a child
    // process, so the abort does not end the test run.
    EXPECT_DEATH(startLevel({"CAT"}, R"({"LevelStatusManagerComponent": {"MasteryLevels": [1000, 1000]}})"),
                 "Invalid mastery level configuration");
}

TEST(TileScoreTest, ALetterInNoGroupScoresLikeTheFirstGroup) {
    TileScoreData values;
    values.assignSerializedMembers(
        support::parseJson(R"({"LetterScoreGrouping": ["AEIOU", "BCD"], "TileScoreValues": [1, 3]})"));
    EXPECT_EQ(values.getScoreForLetter('C'), 3);
    // Z is in neither group and gets the 1 point of the first one, whereas C gets the 3 of its
    // own.
    EXPECT_EQ(values.getScoreForLetter('Z'), 1);
}

// The bonus meter

TEST_F(GameModeTest, TheWordThatFillsTheMeterLeavesABonusTileAlongItsLastStep) {
    // All four swipes spell CAT and share their first two cells. The step from the A to the last T
    // sets the direction: right, up, up and right, or down and right. DOG in the fourth column is
    // left alone, so a word remains on the board.
    const std::pair<Path, const char*> swipes[] = {{{{0, 1}, {1, 1}, {2, 1}}, "Horizontal"},
                                                   {{{0, 1}, {1, 1}, {1, 2}}, "Vertical"},
                                                   {{{0, 1}, {1, 1}, {2, 2}}, "RightDiagonal"},
                                                   {{{0, 1}, {1, 1}, {2, 0}}, "LeftDiagonal"}};
    for (const auto& [path, line] : swipes) {
        startLevel({"XTTD", "CATO", "XXTG"},
                   R"({"BonusTileFormationComponent": {"IsEnabled": true, "TilesToClearUntilNextBonusTile": 2}})");
        const auto& meter = component<BonusTileFormationComponent>();
        press(0, 1);
        sweep({path[1]});
        EXPECT_EQ(meter.getPredictedTilesToClearUntilNextBonusTile(), 2u) << "CA is no word";
        sweep({path[2]});
        // Three letters against 2 needed would give minus 1, but the preview stops at 0.
        EXPECT_EQ(meter.getPredictedTilesToClearUntilNextBonusTile(), 0u);
        release();
        // Stepping stops as soon as the tile exists, because waiting longer could let it fall: in
        // the vertical case the cell beneath it has just been cleared.
        ASSERT_TRUE(stepUntil([&] { return status().getNumBonusTilesCreated() == 1; }));

        EXPECT_EQ(tileAt(path[2].x, path[2].y)->getFileName(),
                  std::string("objects/levels/tiles/bonusTile") + line + "Line");
        EXPECT_EQ(letterAt(path[2].x, path[2].y), 'T');
        // One of the three letters is left over, so the next meter of 10 starts at 9.
        EXPECT_EQ(meter.getTilesToClearUntilNextBonusTile(), 9u) << "the spare letter carries over";
    }
}

TEST_F(GameModeTest, AGrantFillsTheMeterButLeavesTheTileToTheNextWord) {
    server.setVariant(engine::experiments::BONUS_METER_OVERFLOW, 1);
    startWordLevel(R"({"BonusTileFormationComponent": {"IsEnabled": true}})");
    auto& meter = component<BonusTileFormationComponent>();
    EXPECT_TRUE(meter.grantProgressTowardsBonusTile(25));
    // The meter is already full, so a further grant is refused and changes nothing.
    EXPECT_FALSE(meter.grantProgressTowardsBonusTile(1));
    EXPECT_EQ(status().getNumBonusTilesCreated(), 0u);

    playWord("CAT");
    EXPECT_EQ(status().getNumBonusTilesCreated(), 1u);
    EXPECT_EQ(meter.getTilesToClearUntilNextBonusTile(), 10u) << "this variant drops the spare letters";
}

// A meter that stops short fills to one letter before a tile, by words, grants and the preview alike, and makes none.
TEST_F(GameModeTest, AMeterThatStopsShortOfATileMakesNone) {
    startWordLevel(R"({"BonusTileFormationComponent": {"IsEnabled": true, "StopsShortOfATile": true,
        "TilesToClearUntilNextBonusTile": 4}})");
    auto& meter = component<BonusTileFormationComponent>();
    EXPECT_TRUE(meter.grantProgressTowardsBonusTile(2));
    EXPECT_EQ(meter.getTilesToClearUntilNextBonusTile(), 2u);

    press(0, 2);
    // The grant has left 2 letters to go and CAT has 3, so the preview holds at 1 instead of
    // reaching 0. Releasing the word must give the same number.
    sweep({{1, 2}, {2, 2}});
    EXPECT_EQ(meter.getPredictedTilesToClearUntilNextBonusTile(), 1u);
    release();
    waitForIdle();
    EXPECT_EQ(meter.getTilesToClearUntilNextBonusTile(), 1u);
    EXPECT_FALSE(meter.grantProgressTowardsBonusTile(3)) << "the meter is as full as it goes";

    playWord("HOUSE");
    EXPECT_EQ(meter.getTilesToClearUntilNextBonusTile(), 1u);
    EXPECT_EQ(status().getNumBonusTilesCreated(), 0u);
}

// Phrases and collectibles count the same whether or not things fly to the HUD.

class ObjectiveTest : public GameModeTest, public WithParamInterface<int> {
protected:
    // Runs before the test body, so the variant is in place by the time a level starts.
    ObjectiveTest() { server.setVariant(engine::experiments::OBJECTIVE_FLYUPS_2, GetParam()); }
};

INSTANTIATE_TEST_SUITE_P(Flyups, ObjectiveTest, Values(0, 2),
                         [](const auto& info) { return info.param ? "On" : "Off"; });

TEST_P(ObjectiveTest, EachTileUncoversOnePlaceOfThePhrase) {
    refillWith("X");
    startLevel({"DOG", "XXX", "LOG", "CAT"}, R"({"HangmanGameModeComponent": {"PhraseToSolve": "GO GO"}})");
    EXPECT_EQ(objective(), "__ __");
    playPath({{0, 3}, {1, 3}, {2, 3}});
    // DOG supplies one O and one G, and the phrase has two places for either letter. Which place
    // is uncovered is left open, so all four combinations are accepted. LOG then fills the other
    // two.
    EXPECT_THAT(objective(), AnyOf("GO __", "G_ _O", "_O G_", "__ GO"));
    playWord("LOG");
    EXPECT_EQ(objective(), "GO GO");
    EXPECT_TRUE(isWon());
}

TEST_P(ObjectiveTest, TheLastMoveCollectsTheLastUse) {
    refillWith("X");
    // The spaces hold 2 and 3 uses, 5 in total. CAT takes one from both, HAT falls into the bottom
    // row and does the same, and then only the right-hand space has a use left. The T and A now
    // standing in that column clear it with the third and last move.
    startLevel({"XXT", "AXA", "HAT", "CAT"}, R"({"CollectionGameModeComponent": {"NumberToCollect": 0},
        "LevelStatusManagerComponent": {"NumberOfMoves": 3},
        "GameboardComponent": {"GridSpacesMap": {"0,0": {"base": "objects/levels/gridSpaces/collectible2"},
                                                 "2,0": {"base": "objects/levels/gridSpaces/collectible3"}}}})");
    EXPECT_EQ(objective(), "0/5");
    playPath({{0, 0}, {1, 0}, {2, 0}});
    EXPECT_EQ(objective(), "2/5");
    playPath({{0, 0}, {1, 0}, {2, 0}});
    EXPECT_EQ(objective(), "4/5");
    playPath({{2, 1}, {2, 0}});
    waitForBoard();
    EXPECT_EQ(objective(), "5/5");
    EXPECT_TRUE(isWon());
}

TEST_F(GameModeTest, ALetterThatThePhraseNeedsDropsInWhenTheBoardHasNone) {
    startWordLevel(R"({"HangmanGameModeComponent": {"PhraseToSolve": "a q"}})");
    EXPECT_EQ(component<HangmanGameModeComponent>().calculateNextLetterDropOverride(), 0) << "an A is there";
    playWord("CAT");
    EXPECT_EQ(objective(), "a _");
    // Three tiles drop in, but just one of them is a Q. The phrase is written in lower case and is
    // still matched, and it is shown in its own case.
    EXPECT_EQ(std::ranges::count(rows().front(), 'Q'), 1);
}

TEST(PhraseTest, PunctuationIsShownAndCountsAsProgress) {
    const PhraseGuessedEndCondition phrase(EndType::Win, "Hi, you!");
    EXPECT_EQ(phrase.getHudString(), "__, ___!");
    // A space is put between letters and blanks, an existing space becomes two, and the
    // exclamation mark stays attached to the letter before it.
    EXPECT_EQ(PhraseGuessedEndCondition::addSpacesBetweenLetters("A_ CD!"), "A _  C D!");
    float ratio = 0.0f;
    int remaining = 0;
    phrase.getObjectiveStats(ratio, remaining);
    // The phrase has 7 characters without the space. The comma and the exclamation mark count as
    // done from the start, which leaves 5 letters.
    EXPECT_FLOAT_EQ(ratio, 2.0f / 7.0f);
    EXPECT_EQ(remaining, 5);
}

TEST(LevelStartParametersTest, RemovingAPowerUpTakesOneEntry) {
    LevelStartStateParameters parameters;
    for (const char* const path : {"bird", "line", "bird"}) parameters.addPowerUp(path);
    // The first of the two birds goes and the order of the rest is kept. Removing a path that is
    // not in the list, as with hammer, has no effect.
    parameters.removePowerUp("bird");
    parameters.removePowerUp("hammer");
    EXPECT_THAT(parameters.getAllPowerUpPaths(), ElementsAre("line", "bird"));
}

}  // namespace
}  // namespace game
