/*
 * Covers what the game remembers about a player's journey: unlocked levels and cities, wins and
 * their grants, leaderboards, achievements, tutorials and the skill rating. The fixture replaces
 * the city map with four cities whose numbers the tests rely on, and leaves booting to each test,
 * so that a test can first add files, go offline or choose an experiment. Many tests then restart
 * the game or feed it a second saved game. Merging combines that copy with the present state,
 * while replacing starts over from the copy, and several tests turn on this difference.
 */
#include "engine/globals/ExperimentManager.h"
#include "engine/globals/UserStatsManager.h"
#include "engine/globals/achievementManager/AchievementManager.h"
#include "engine/globals/achievementManager/AchievementManagerData.h"
#include "game/configData/ConfigDataUtilities.h"
#include "game/configData/LevelMetaData.h"
#include "game/globals/DynamicTuningManager.h"
#include "game/globals/TutorialProgressionManager.h"
#include "progression/ProgressionTest.h"

namespace game {
namespace {

using namespace testing;
using engine::globals;
using support::parseJson;
using support::Recorder;

class LevelProgressionTest : public support::ProgressionTest {
protected:
    // Paris starts at level 1, Cairo at 21, Kyoto at 31 and Lima at 41. Lima is open from the
    // start. The first win of level 1 is worth 10 tokens, and a star in Paris is worth 5.
    LevelProgressionTest() {
        setConfig("cityMapData", R"({"CityMapData": {
            "CityProgressionOrder": ["states/maps/progression/paris", "states/maps/progression/cairo",
                                     "states/maps/progression/kyoto", "states/maps/progression/lima"],
            "CityStartIndex": [1, 21, 31, 41], "CityFullName": {"paris": "Paris", "cairo": "Old Cairo"},
            "CityMasteryGrantMultiplier": {"states/maps/progression/paris": 5}, "LevelCompleteGrant": {"1": 10},
            "AutoUnlockCity": ["states/maps/progression/lima"]}})");
    }

    // Records a win in the order of play: the level becomes the last one played, then the
    // successful attempt, the score and the stars are stored. The attempt and the stars can both
    // pay tokens, so the balance may change twice in one call.
    static void win(const std::string& level, unsigned score, unsigned stars) {
        progression().setLastPlayedLevelName(level);
        progression().incrementAttemptsForLevel(level, true);
        progression().setScoreForLevel(level, score);
        progression().setNumberOfMasteryEarnedForLevel(level, stars);
    }

    static Json::Value saveWith(const std::string& members) {
        return parseJson(R"({"LevelProgressionManagerData": )" + members + "}");
    }
};

TEST_F(LevelProgressionTest, ANewPlayerHasTheFirstLevelAndTheFreeCities) {
    boot();
    EXPECT_EQ(progression().getCurrentCityName(), PARIS);
    EXPECT_EQ(progression().getHighestUnlockedLevelName(PARIS), paris(1));
    EXPECT_FALSE(progression().isLevelUnlocked(paris(2)));
    EXPECT_FALSE(progression().isLevelUnlocked("states/levels/cairo/21"));
    EXPECT_TRUE(progression().isLevelUnlocked("states/levels/lima/41"));
    // Lima is open without having been reached, so it does not count as the furthest city. The
    // level number asked for below does take it in and gives 41.
    EXPECT_EQ(progression().getHighestUnlockedCityName(), PARIS);
    EXPECT_EQ(expand("[LevelProgressionManager::getHighestPlayedLevelNumber]"), "41");
}

TEST_F(LevelProgressionTest, AFirstLaunchWithoutANetworkStillReachesTheLandingPage) {
    // The network is cut before boot(), so start-up itself has to manage without it.
    setOnline(false);
    boot();
    EXPECT_EQ(currentState(), "landingPageState");
    EXPECT_TRUE(progression().isLevelUnlocked(paris(1)));
    EXPECT_EQ(items().getQuantity(LIVES), 5u);
}

TEST_F(LevelProgressionTest, AFirstWinAndEachNewStarArePaidOnce) {
    boot();
    std::vector<std::int64_t> balances;
    // The first win pays 10. The second brings nothing new and pays nothing. The third adds two
    // stars, 2 times 5, which makes 20.
    for (const auto& [score, stars] : {std::pair{100u, 0u}, {200u, 0u}, {900u, 2u}}) {
        win(paris(1), score, stars);
        balances.push_back(tokens());
    }
    EXPECT_THAT(balances, ElementsAre(10, 10, 20));

    restart();
    EXPECT_EQ(progression().getNumberOfSuccessfulAttemptsForLevel(paris(1)), 3u);
    // Two of the three stars were paid before the restart, so one more adds 5 and gives 25. The
    // stars already paid for must therefore survive in the saved game.
    win(paris(1), 950, 3);
    EXPECT_EQ(tokens(), 25);
}

TEST_F(LevelProgressionTest, QuittingDuringTheFinaleDoesNotEarnTheGrantAgain) {
    const auto reachFinale = [&] {
        boot();
        progression().setLastPlayedLevelName(paris(1));
        progression().incrementAttemptsForLevel(paris(1), true);
        // Settling lets the win be stored before the game is killed. The count afterwards must be
        // exactly 1: not 0, which would mean a lost win, and not 2, which would mean that it was
        // counted again.
        settle();
    };
    runAndKill(reachFinale);
    boot();
    EXPECT_EQ(progression().getNumberOfSuccessfulAttemptsForLevel(paris(1)), 1u);
}

TEST_F(LevelProgressionTest, AGrantEarnedBeforeTheEconomyStartsIsPaidWhenItDoes) {
    setOnline(false);
    boot();
    ASSERT_FALSE(payments().hasStarted());
    // Nothing can be paid yet. The grant of 10 and one star worth 5 have to wait, and they arrive
    // as 15 once the economy has started.
    win(paris(1), 100, 1);
    goOnline(true);
    EXPECT_TRUE(stepUntil([] { return payments().hasStarted(); }));
    EXPECT_EQ(tokens(), 15);
}

TEST_F(LevelProgressionTest, ACityCountsTheStarsOfItsUnlockedLevelsAndEndsWithItsLastFile) {
    // Cairo's numbers could run up to 30, but the end of a city is found by the level files that
    // exist, and this one is its last.
    setContent("states/levels/cairo/22", "{}");
    boot();
    for (const char* level : {"paris/3", "cairo/21", "cairo/22"}) win(std::string("states/levels/") + level, 100, 2);
    // Both Cairo levels already have two stars, but 22 is still locked, so its stars are left out
    // and the city counts 2. Unlocking it below brings the count to 4. The stars won in Paris do
    // not enter into it.
    progression().setHighestUnlockedLevelName(CAIRO, "states/levels/cairo/21");
    EXPECT_EQ(progression().getNumberOfMasteryEarnedForCity(CAIRO), 2u);
    EXPECT_FALSE(progression().areAllLevelsCompletedForCity(CAIRO));

    progression().setHighestUnlockedLevelName(CAIRO, progression().getNextLevelName("states/levels/cairo/21"));
    EXPECT_EQ(progression().getNumberOfMasteryEarnedForCity(CAIRO), 4u);
    EXPECT_TRUE(progression().areAllLevelsCompletedForCity(CAIRO));

    Recorder left(progression().getCityChangedSignal());
    progression().setCurrentCityName(progression().getNextCityName());
    // Setting the city that is already current sends no signal, so leaving Paris is reported once.
    progression().setCurrentCityName(CAIRO);
    EXPECT_THAT(left.calls(), ElementsAre(FieldsAre("city_exit", PARIS)));
    EXPECT_EQ(expand("[LevelProgressionManager::getCurrentCityDisplayNameNoSpace]"), "OldCairo");
}

TEST_F(LevelProgressionTest, AnotherDevicesSaveBringsItsLevelsButNotItsLivesOrASpentHammer) {
    boot();
    progression().setHighestUnlockedLevelName(PARIS, paris(12));
    items().addToQuantity(HAMMER, 1, "gift");
    // The copy is taken while the hammer is still unused, so the other device's save holds the
    // same purchase that is spent here a moment later.
    Json::Value theirs = savedGame();
    theirs["LevelProgressionManagerData"]["CityProgressionData"][PARIS] = paris(15);
    theirs["ItemManagerData"]["ItemData"][LIVES]["ItemData"]["Quantity"] = 3;
    server.setSavedGame(auth().getCurrentUserPlayerID(), theirs);

    items().reduceQuantityWithTemporaryItems(HAMMER, 1);
    settle();
    EXPECT_EQ(progression().getHighestUnlockedLevelNumber(PARIS), 15);
    EXPECT_EQ(items().getQuantity(LIVES), 5u);
    // Both saves know the same purchase, so the merge recognises the hammer as spent and does not
    // hand it back. The other copy's 3 lives do not replace the 5 here either, while its higher
    // level does come across.
    EXPECT_EQ(items().getQuantity(HAMMER), 0u);
}

TEST_F(LevelProgressionTest, AMergeKeepsTheBestOfBothCopies) {
    boot();
    for (int attempt = 0; attempt < 3; ++attempt) progression().incrementAttemptsForLevel(paris(1), false);
    for (const int number : {2, 4}) progression().addCompletedWithMoreTHanThreeMovesRemainingForLevel(paris(number));
    progression().setHighestUnlockedLevelName(PARIS, paris(10));
    progression().setZoneGateStarRequirement("shared", 9);
    // The other copy is better in some values and worse in others: fewer attempts and a lower
    // level, but a higher score and more zone gates. The entry "bad" is a number where a record
    // belongs and must not stop the rest from being read.
    const Json::Value theirs = saveWith(R"({
        "LevelProgressionData": {"states/levels/paris/1": {"LevelProgressionData": {"Attempts": 1, "Score": 900}}, "bad": 3},
        "CityProgressionData": {"states/maps/progression/paris": "states/levels/paris/9"},
        "CitZoneGateData": {"states/maps/progression/paris": 2}, "ZoneGateRequirementData": {"shared": 7, "theirs": 5},
        "CityThreeRemainingMovesData": {"states/maps/progression/paris": "11001"},
        "LastCityPlayedName": "states/maps/progression/cairo"})");
    progression().mergeIn(theirs);

    EXPECT_EQ(progression().getAttemptsForLevel(paris(1)), 3u);
    EXPECT_EQ(progression().getScoreForLevel(paris(1)), 900u);
    EXPECT_EQ(progression().getHighestUnlockedLevelNumber(PARIS), 10);
    EXPECT_EQ(progression().getNumberOfZoneGatesUnlockedForCity(PARIS), 2u);
    // For a gate known here the requirement drops from 9 to 7. A gate that only the other copy
    // names is not taken over and reads as 0.
    EXPECT_EQ(progression().getZoneGateStarRequirement("shared"), 7u);
    EXPECT_EQ(progression().getZoneGateStarRequirement("theirs"), 0u);
    std::string marks;
    for (int number = 0; number <= 6; ++number) {
        marks += progression().hasCompletedWithMoreThanThreeMovesRemainingForLevel(paris(number)) ? '1' : '0';
    }
    // In the other copy's "11001" the first character stands for level 1, so it marks 1, 2 and 5.
    // Joined with the local 2 and 4 this gives 1, 2, 4 and 5. Numbers 0 and 6 lie outside and read
    // as unmarked.
    EXPECT_EQ(marks, "0110110");

    // Replacing keeps nothing of the better local values: attempts fall from 3 to 1 and the level
    // from 10 to 9.
    progression().replaceWith(theirs);
    EXPECT_EQ(progression().getAttemptsForLevel(paris(1)), 1u);
    EXPECT_EQ(progression().getHighestUnlockedLevelNumber(PARIS), 9);
}

TEST_F(LevelProgressionTest, OnlyTheMergeThatIsAskedToMovesThePlayerAndOnlyForwards) {
    boot();
    const auto cityAfterMerging = [](const std::string& city, bool asked) {
        if (asked) progression().setShouldMergeCurrentCity(true);
        progression().mergeIn(saveWith(R"({"LastCityPlayedName": "states/maps/progression/)" + city + "\"}"));
        return progression().getCurrentCityShortName();
    };
    // The calls build on each other, so their order matters. The first request moves the player to
    // Cairo. The second merge makes no request and leaves them there, so a request does not carry
    // over to a later merge. Paris lies behind Cairo, and an unknown city is ignored.
    EXPECT_EQ(cityAfterMerging("cairo", true), "cairo");
    EXPECT_EQ(cityAfterMerging("kyoto", false), "cairo");
    EXPECT_EQ(cityAfterMerging("paris", true), "cairo");
    EXPECT_EQ(cityAfterMerging("atlantis", true), "cairo");
}

TEST_F(LevelProgressionTest, AnUnaskedMergeMovesOnlyAPlayerWhoStandsInTheFurthestCityTheyHaveReached) {
    boot();
    const Json::Value inCairo = saveWith(R"({"LastCityPlayedName": "states/maps/progression/cairo",
        "CityProgressionData": {"states/maps/progression/paris": "states/levels/paris/10",
                                "states/maps/progression/cairo": "states/levels/cairo/22"}})");
    // As the login in Settings leaves it: that screen stays where it is.
    const auto unasked = [](void (LevelProgressionManager::*sync)(const Json::Value&), const Json::Value& blob) {
        // The wish is switched off before each call, so a move can come only from the rule for
        // unasked merges. Passing the method as a pointer lets merge and replace run through the
        // same steps.
        progression().setShouldMergeCurrentCity(false);
        (progression().*sync)(blob);
        return progression().getCurrentCityName();
    };
    EXPECT_EQ(unasked(&LevelProgressionManager::mergeIn, inCairo), CAIRO) << "a new player's first city is no choice";

    // Cairo is now reached, so standing in Paris is a choice and a merge respects it. Replacing
    // drops the present progress first, and with it that choice.
    progression().setCurrentCityName(PARIS);
    EXPECT_EQ(unasked(&LevelProgressionManager::mergeIn, inCairo), PARIS) << "one who went back to it is";

    EXPECT_EQ(unasked(&LevelProgressionManager::replaceWith, inCairo), CAIRO)
        << "nor is the one that a replace starts from";
}

// A map holds the city that it was built for while it is open, so that what the player does on it counts there.
TEST_F(LevelProgressionTest, AnUnaskedMergeLeavesAHeldCityWhereItIsUntilTheHoldIsLetGo) {
    boot();
    const Json::Value inCairo = saveWith(R"({"LastCityPlayedName": "states/maps/progression/cairo",
        "CityProgressionData": {"states/maps/progression/cairo": "states/levels/cairo/22"}})");
    progression().setShouldMergeCurrentCity(false);
    // The hold lasts as long as this pointer lives. The caller owns it and must keep it, since
    // dropping it lets the city move at the next merge or replace.
    std::shared_ptr<const void> hold = progression().holdCurrentCity();
    progression().replaceWith(inCairo);
    EXPECT_EQ(progression().getCurrentCityName(), PARIS) << "while held";

    // Letting go does not bring back the move that was held off. The saved game is applied a
    // second time to make it happen.
    hold.reset();
    progression().replaceWith(inCairo);
    EXPECT_EQ(progression().getCurrentCityName(), CAIRO) << "once let go";
}

TEST_F(LevelProgressionTest, TheLeaderboardsAreBroughtInLineWithTheSavedGame) {
    boot();
    const support::User player = logIn();
    progression().mergeIn(saveWith(R"({"LevelProgressionData": {
        "states/levels/paris/1": {"LevelProgressionData": {"Score": 500}},
        "states/levels/paris/2": {"LevelProgressionData": {"Score": 500}},
        "states/levels/paris/3": {"LevelProgressionData": {"Attempts": 1}},
        "states/levels/cairo/21": {"LevelProgressionData": {"Score": 500}}},
        "CityProgressionData": {"states/maps/progression/cairo": "states/levels/cairo/22"}})"));
    // The merged score for level 21 reaches the server without a call to updateLeaderboards(),
    // once the pending work has been done.
    settle();
    EXPECT_EQ(server.score(player, "states/levels/cairo/21"), 500);

    // The server is made to disagree in five ways: a level score that is too low, one that is
    // higher, one for a level without a saved score, and city entries for one city without saved
    // progress and one with too much.
    for (const auto& [board, score] :
         {std::pair<std::string, int>{paris(1), 100}, {paris(2), 900}, {paris(3), 50}, {PARIS, 2}, {CAIRO, 25}}) {
        server.setScore(player, board, score);
    }
    progression().updateLeaderboards();
    settle();
    EXPECT_EQ(server.score(player, paris(1)), 500);
    // A level board keeps the better score, so 900 stays although the save has 500.
    EXPECT_EQ(server.score(player, paris(2)), 900);
    EXPECT_EQ(server.score(player, paris(3)), std::nullopt);
    EXPECT_EQ(server.score(player, PARIS), std::nullopt);
    // The city board follows the saved game even downwards, from 25 to 21. Level 22 is unlocked
    // but not beaten, so 21 is the last one finished. Entries without anything behind them in the
    // save, like the one for Paris, are removed.
    EXPECT_EQ(server.score(player, CAIRO), 21);
}

TEST_F(LevelProgressionTest, AnAliasGivesALevelAnothersSceneAndRecord) {
    // The alias is written without the directories in front, because it serves two lookups: the
    // scene under "states/levels" and the record under "levels". Both must lead to the spare
    // level.
    setConfig("levelAliases/levelAliases", R"({"SerializedMapString": {"Map": {"paris/1": "paris/spare"}}})");
    setConfig("levels/paris/spare", R"({"GolfGameModeDescription": {}})");
    setContent("states/levels/paris/spare", R"({"children": {"Spare": {}}})");
    boot();
    pushState(paris(1));
    EXPECT_TRUE(isShown("Spare"));
    EXPECT_EQ(ConfigDataUtilities::getLevelMetaData(paris(1)).getGameModeName(), "Golf");
}

TEST_F(LevelProgressionTest, AnExperimentSkipsTheLandingPageUntilTheFirstLevelIsBeaten) {
    setContent(paris(1), "{}");
    server.setVariant(engine::experiments::LANDING_PAGE_INSTALL, 2);
    boot();
    // Start-up does not wait for the variants, so only the next launch is sure to know them.
    restart();
    // The state stack holds nothing but level 1, so the landing page was not opened underneath it
    // either.
    EXPECT_EQ(states(), "1");
    EXPECT_EQ(progression().getLastPlayedLevelName(), paris(1));

    win(paris(1), 100, 1);
    // The win has to be stored before the restart, as the next launch decides by the saved game
    // whether to skip the landing page.
    settle();
    restart();
    EXPECT_EQ(states(), "landingPageState");
}

TEST_F(LevelProgressionTest, AchievementsFollowCitiesAndStatistics) {
    setConfig("achievements/achievementManagerData", R"({"AchievementManagerData": {"AllAchievements": [
        {"CityUnlockedAchievement": {"GooglePlayID": "home", "CityName": "states/maps/progression/paris"}},
        {"CityUnlockedAchievement": {"GooglePlayID": "nile", "CityName": "states/maps/progression/cairo"}},
        {"StatChangedAchievement": {"GooglePlayID": "wordy", "StatType": "Words", "TargetValue": 4, "ReportInterval": 0.25}}]}})");
    boot();
    const auto progress = [] {
        std::vector<float> fractions;
        for (const auto& achievement : globals().getAchievementManager().getAchievementData().getAllAchievements()) {
            fractions.push_back(achievement->getPercentComplete());
        }
        return fractions;
    };
    progression().setHighestUnlockedLevelName(PARIS, paris(2));
    globals().getUserStatsManager().setStat("Words", 3);
    globals().getUserStatsManager().setStat("Other", 4);
    settle();
    // Three of the four words needed give 0.75. The stat "Other" reaches 4 as well but belongs to
    // no achievement and must not complete this one.
    EXPECT_THAT(progress(), ElementsAre(1, 0, 0.75));

    progression().setHighestUnlockedLevelName(CAIRO, "states/levels/cairo/21");
    globals().getUserStatsManager().setStat("Words", 4);
    settle();
    // Progress that has been reached does not go back, so the stat can fall to 0 and the
    // achievement still reads 1.
    globals().getUserStatsManager().setStat("Words", 0);
    EXPECT_THAT(progress(), ElementsAre(1, 1, 1));
    // The jump from 0 to 0.75 passes several steps of 0.25 and is reported once, with the value
    // reached. Completion follows as an event of its own.
    EXPECT_THAT(eventsWith("wordy"),
                ElementsAre(AllOf(HasSubstr("progress"), HasSubstr("\"75\"")), HasSubstr("complete")));
}

TEST_F(LevelProgressionTest, ATutorialSeenOnEitherDeviceStaysSeen) {
    // The return type auto& is needed, since a plain auto would return a copy of the manager
    // instead of the manager itself.
    const auto tutorials = []() -> auto& { return gameGlobals().getTutorialProgressionManager(); };
    boot();
    tutorials().setShouldShow("here", false);
    settle();
    restart();
    tutorials().mergeIn(parseJson(R"({"TutorialProgressionManagerData": {"TutorialProgressionData": {
        "here": {"TutorialProgressionData": {"AllowSkip": true}}, "there": {"TutorialProgressionData": {"Show": false}}}}})"));
    // The other copy has a record for this tutorial but does not say whether it was seen. Such a
    // gap must not undo what is known here, while its permission to skip is taken over.
    EXPECT_FALSE(tutorials().shouldShow("here"));
    EXPECT_TRUE(tutorials().shouldAllowSkip("here"));
    EXPECT_FALSE(tutorials().shouldShow("there"));
    EXPECT_FALSE(tutorials().shouldAllowSkip("there"));

    tutorials().replaceWith({});
    // An empty save forgets what was seen, and an unknown tutorial is shown.
    EXPECT_TRUE(tutorials().shouldShow("here"));
}

TEST_F(LevelProgressionTest, TheSkillRatingFollowsParAndPicksTheLettersOnlyInItsExperiment) {
    boot();
    DynamicTuningManager& tuning = gameGlobals().getDynamicTuningManager();
    tuning.setRating(40);
    // Outside the experiment the rating has no influence: 40 would be far out, yet the index is
    // the middle one, 2.
    EXPECT_EQ(tuning.skillRangeToDistributionListIndex(), 2);

    // The shipped bands are 4 points wide, and 6 failures count.
    globals().getExperiment().overrideExperimentVariant(engine::experiments::MACHINE_LEARNING_1, 2);
    // The index is kept within the list, so 40 ends at 4 and -99 at 0. The pairs 2 and 1, and -5
    // and -6, stand on either side of a border between two bands.
    for (const auto& [rating, index] : {std::pair{40, 4}, {2, 3}, {1, 2}, {-5, 2}, {-6, 1}, {-99, 0}}) {
        tuning.setRating(rating);
        EXPECT_EQ(tuning.skillRangeToDistributionListIndex(), index) << rating;
    }

    const struct {
        bool won;
        unsigned attempts;
        bool beaten;
        // With a par of 5, a win at attempt 2 earns 5 - 2 = 3, while one at attempt 6 is late but
        // costs nothing. A level beaten before changes nothing. Losses cost 1 from attempt 6 to
        // attempt 11, which makes six, and the twelfth is free again.
        int change;
    } cases[] = {
        {true, 2, false, 3},   {true, 6, false, 0},    {true, 1, true, 0},    {false, 5, false, 0},
        {false, 6, false, -1}, {false, 11, false, -1}, {false, 12, false, 0},
    };
    for (const auto& row : cases) {
        tuning.reset();
        tuning.updateRating(row.won, 5, row.attempts, row.beaten);
        EXPECT_EQ(tuning.getRating(), row.change) << row.attempts;
    }

    // The better rating comes first and the worse one second, so a merge that simply took the
    // latest value would end at 3.
    for (const int rating : {7, 3})
        tuning.mergeIn(parseJson(R"({"DynamicTuningManager": {"Rating": )" + std::to_string(rating) + "}}"));
    EXPECT_EQ(tuning.getRating(), 7);
}

// As a saved game laid down by hand, or from before the game kept the current city, may be.
constexpr char REACHED_CAIRO_NAMING_NO_CITY[] = R"({"CityProgressionData": {
    "states/maps/progression/paris": "states/levels/paris/20", "states/maps/progression/cairo": "states/levels/cairo/23"},
    "LevelProgressionData": {"states/levels/cairo/22": {"LevelProgressionData": {"Score": 800, "Attempts": 1}}}})";

TEST_F(LevelProgressionTest, ASavedGameThatNamesNoCityPutsThePlayerInTheFurthestCityItReaches) {
    // The texts of the reminders that going to the background schedules, before any map has opened.
    const auto remindersOnLeaving = [this] {
        // Lives must be missing for a reminder about them to be due. The restart then makes sure
        // that the text is built from the saved game alone, and the pause is what sends the game
        // to the background.
        items().addToQuantity(LIVES, -2, "lost");
        restart();
        pause();
        std::vector<std::string> texts;
        for (const Json::Value& message : support::java("com.mervo.sdk.notifications.NotificationCenter.scheduled")) {
            texts.push_back(message["contentText"].asString());
        }
        resume();
        return texts;
    };
    runAndKill([&] {
        boot();
        // The storage keeps the name of the latest blob under one key and the blob itself under
        // that name, hence the nested lookup. Only the progress is exchanged, and the rest of the
        // save stays as the game wrote it.
        Json::Value blob = parseJson(storage().getString(storage().getString("mostRecentUserBlobKey")));
        blob["LevelProgressionManagerData"] = parseJson(REACHED_CAIRO_NAMING_NO_CITY);
        storage().store(storage().getString("mostRecentUserBlobKey"), support::jsonText(blob), 3600);
    });
    boot();
    EXPECT_EQ(progression().getCurrentCityName(), CAIRO) << "found on the device at launch";
    // The reminder uses the full name from the city map, "Old Cairo", so it proves that the city
    // found at launch also reaches the texts.
    EXPECT_THAT(remindersOnLeaving(), Contains("All your lives are back. Old Cairo is waiting!"));

    switchDevice("tablet");
    boot();
    logIn();
    // The account has an ID only after a login, so the tablet is used to learn it. The save is
    // then put on the server under that ID after the tablet has been left, and the laptop meets it
    // first through its own login.
    const std::string account = auth().getCurrentUserPlayerID();
    switchDevice("laptop");
    server.setSavedGame(account, saveWith(REACHED_CAIRO_NAMING_NO_CITY));
    boot();
    logIn();
    EXPECT_EQ(progression().getCurrentCityName(), CAIRO) << "taken up through a login on a new device";
    EXPECT_THAT(remindersOnLeaving(), Contains("All your lives are back. Old Cairo is waiting!"));
}

}  // namespace
}  // namespace game
