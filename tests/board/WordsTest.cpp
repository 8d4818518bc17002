/*
 * Plays words by touch and checks what becomes of them: whether they are accepted, praised, shown,
 * hinted at and replaced by new letters. Small dictionaries and fixed boards make the search, the
 * hints and the inspiration power-up predictable, and recorders on single tiles tell which word a
 * hint stirs. Some tests work on one part alone, such as a letter bag or the path search.
 * Dictionary, configuration and experiment variants are set before the level starts, because its
 * first search and first letters already depend on them.
 */
#include <set>

#include "engine/components/rendering/SpriteComponent.h"
#include "engine/globals/Globals.h"
#include "engine/globals/PreferencesManager.h"
#include "engine/globals/SceneFactory.h"
#include "game/globals/GameGlobals.h"
#include "game/globals/ItemManager.h"
#include "game/levelState/LevelStatusManagerComponent.h"
#include "game/levelState/gameboard/GameboardInformationComponent.h"
#include "game/levelState/gameboard/GameboardSearchNode.h"
#include "game/levelState/gameboard/GridSpaceComponent.h"
#include "game/levelState/gameboard/InspirationGameboardOverlayComponent.h"
#include "game/levelState/gameboard/TileSelectionComponent.h"
#include "game/levelState/gameboard/WordFormationComponent.h"
#include "game/levelState/hints/HintFormationComponent.h"
#include "game/levelState/managers/LetterBagManagerComponent.h"
#include "game/levelState/managers/TileBagManagerComponent.h"
#include "game/levelState/powerUps/PowerUpManagerComponent.h"
#include "support/LevelTest.h"
#include "support/PlainWordSearch.h"
#include "tools/lexicon/TrieEncoder.h"

namespace {

using namespace std::chrono_literals;
using namespace game;
using engine::globals;
using support::Recorder;
using testing::ElementsAre;
using testing::IsEmpty;

/// Every word with its path, by length and then in order of discovery.
std::vector<std::string> describe(const WordList& list) {
    std::vector<std::string> lines;
    // Runs one length past the seven letters that the search should stop at, so that a longer word
    // would show up. Lengths without a list are skipped.
    for (int length = 0; length <= 8; ++length) {
        if (!list.getWordsOfLength(length)) continue;
        for (const WordList::Word& word : *list.getWordsOfLength(length)) {
            std::string& line = lines.emplace_back(word.text);
            // Each cell becomes two digits, x and then y, so "at 00 11" goes from the corner one
            // cell up and right. This reads clearly only while coordinates stay below 10.
            for (const auto& cell : word.path) line += " " + std::to_string(cell.x) + std::to_string(cell.y);
        }
    }
    return lines;
}

std::string draw(LetterBag& bag, int count) {
    std::string letters;
    while (count-- > 0) letters += bag.getNextLetter();
    // Sorted, so that a test can compare what was dealt whatever the order of dealing.
    std::ranges::sort(letters);
    return letters;
}

class WordsTest : public support::LevelTest {
protected:
    // Replaces the whole lexicon, so no word outside the list can be found or played. Call it
    // before startLevel(), whose first search already reads it.
    void useDictionary(const std::vector<std::string>& words) {
        const auto bytes = tools::encodeTrie({words.begin(), words.end()});
        setResource("data/lexicon/lexicon", std::string(bytes.begin(), bytes.end()));
    }

    TileSelectionComponent& selection() { return component<TileSelectionComponent>(); }
    WordFormationComponent& formation() { return component<WordFormationComponent>(); }
    GameboardInformationComponent& information() { return component<GameboardInformationComponent>(); }

    int count(char letter) {
        int total = 0;
        for (const std::string& row : rows()) total += static_cast<int>(std::ranges::count(row, letter));
        return total;
    }
};

TEST_F(WordsTest, BackingOutToTwoLettersPlaysThemOnlyAfterAPause) {
    startLevel({"GOQ", "ATE"});
    Recorder rejections(formation().getInvalidWordSubmittedSignal());
    // Selects A, T and E and goes back to the T, which leaves AT. Lifting at once counts as giving
    // up: the word is rejected, costs no move and leaves nothing selected.
    swipeCells({{0, 0}, {1, 0}, {2, 0}, {1, 0}});
    step(2);
    EXPECT_EQ(rejections.count(), 1);
    EXPECT_EQ(status().getNumberOfMovesElapsed(), 0);
    EXPECT_EQ(selectedLetters(), "");

    press(0, 0);
    sweep({{1, 0}, {2, 0}, {1, 0}});
    // The same way as before, but a rest of 0.6 s on the T shows that AT is meant, so the release
    // plays it and a move is counted.
    stepSeconds(0.6f);
    release();
    waitForBoard();
    EXPECT_THAT(playedWords(), ElementsAre("AT"));
    EXPECT_EQ(status().getNumberOfMovesElapsed(), 1);
}

TEST_F(WordsTest, AFlickSelectsTheTilesThatItSkippedInOrder) {
    startLevel({"QQQQQ", "TRAMS"});
    press(4, 0);
    // One move event jumps over three tiles. The selection has to fill in the M, A and R between,
    // from right to left, to spell SMART.
    touchMove(pointOf({0, 0}));
    EXPECT_EQ(selectedLetters(), "SMART");
    EXPECT_EQ(selection().getSwipeDirectionBetweenLastTwoSelectedTiles(), Direction::Left);
}

TEST_F(WordsTest, RefusingToSubmitAffectsOnlyTheSwipeInProgress) {
    startLevel({"CAT"});
    press(0, 0);
    sweep({{1, 0}, {2, 0}});
    // Passing false drops the selection without submitting it, so the release that follows has no
    // CAT to play.
    selection().queueAllSelectedTileObjectsForDeselection(false);
    step();
    release();
    EXPECT_THAT(playedWords(), IsEmpty());

    // With nothing selected the same call must leave no refusal behind, or the next CAT would be
    // swallowed.
    selection().queueAllSelectedTileObjectsForDeselection(false);
    playWord("CAT");
    EXPECT_THAT(playedWords(), ElementsAre("CAT"));
}

// The lift of one swipe and the press of the next reach the board in one frame, as when a lift is lost.
TEST_F(WordsTest, AFingerThatComesDownAsTheLastLiftsBeginsTheNextWord) {
    startLevel({"CATS"});
    press(0, 0);
    sweep({{1, 0}, {2, 0}});
    // There is no release() before this press. The new finger has to end the first swipe, play CAT
    // and begin again with the S.
    press(3, 0);
    step();
    EXPECT_EQ(selectedLetters(), "S");

    waitForIdle();
    release();
    step();
    // The lone S is not played on its release, so CAT remains the only word.
    EXPECT_THAT(playedWords(), ElementsAre("CAT"));
    EXPECT_THAT(selection().getSelectedTiles(), IsEmpty()) << "a played tile stays in the selection";
}

// The tiles take no touch while the board is busy, and none of the rest of a finger that came down then: the rest may
// have brought up a lesson's card, which never heard that finger, and the word would be played under it.
TEST_F(WordsTest, AFingerThatCameDownWhileTheBoardWasBusySpellsNothingOnceItRests) {
    // Playing CAT lets DOG fall to the bottom row, under the resting finger. The sweep below
    // therefore passes over a playable word, and an empty selection can only mean that the touch
    // was ignored.
    refillWith("Z");
    startLevel({"DOG", "CAT"});
    swipeCells({{0, 0}, {1, 0}, {2, 0}});
    step();
    // The press has to land while the board is busy, or the test would try an ordinary swipe.
    ASSERT_FALSE(board().isIdle());
    press(0, 0);
    waitForIdle();
    ASSERT_THAT(rows(), ElementsAre("ZZZ", "DOG"));
    sweep({{0, 0}, {1, 0}, {2, 0}});
    EXPECT_EQ(selectedLetters(), "");
    release();
    waitForBoard();
    EXPECT_THAT(playedWords(), ElementsAre("CAT"));

    // Only the old touch is ignored; a fresh one on the same tiles plays as usual.
    playWord("DOG");
    EXPECT_THAT(playedWords(), ElementsAre("CAT", "DOG"));
}

TEST_F(WordsTest, RestrictionsOfTheLevelAndOfATileRefuseWords) {
    startLevel({"CATS"});
    // The finger stays down for the whole test, so every case judges the same selection, CAT.
    press(0, 0);
    sweep({{1, 0}, {2, 0}});
    // CAT has three letters, so an exact length of 3 and a minimum of 3 let it pass, while an
    // exact 2 and a minimum of 4 do not. The word restriction ignores case, so "cat" matches, but
    // "cats" does not. The last case fails because the selection holds no bonus tile.
    const std::pair<std::shared_ptr<IWordRestriction>, bool> cases[] = {
        {std::make_shared<ExactLengthRestriction>(&formation(), 3), true},
        {std::make_shared<ExactLengthRestriction>(&formation(), 2), false},
        {std::make_shared<MinimumLengthWordRestriction>(&formation(), 3), true},
        {std::make_shared<MinimumLengthWordRestriction>(&formation(), 4), false},
        {std::make_shared<WordPlayedRestriction>(&formation(), "cat"), true},
        {std::make_shared<WordPlayedRestriction>(&formation(), "cats"), false},
        {std::make_shared<ActivateBonusTileRestriction>(&selection(), 1), false}};
    for (const auto& [restriction, isPlayable] : cases) {
        formation().addWordRestriction(restriction);
        EXPECT_EQ(formation().canWordBePlayed(), isPlayable);
        formation().removeWordRestriction(restriction);
        // The same restriction is tried on the level and then on the A in the swipe, with the same
        // answer expected. It is taken off after each try, so that no case affects the next.
        tileComponent<LetterTileComponent>(1, 0).setWordRestriction(restriction);
        EXPECT_EQ(formation().canWordBePlayed(), isPlayable);
        tileComponent<LetterTileComponent>(1, 0).removeWordRestriction();
    }
}

TEST_F(WordsTest, PraiseGoesByLengthUnlessTheClearCountEarnsMore) {
    startLevel({"PLANETS", "HOUSEQQ", "CATQQQQ"}, R"json({"WordFormationComponent": {
        "DefaultValidWordTriggers": ["Praise(0)"],
        "WordLengthToValidWordTriggers": {"4": {"SerializedMessageTriggers": {"Triggers": ["Praise(4)"]}},
                                          "9": {"SerializedMessageTriggers": {"Triggers": ["Praise(9)"]}}},
        "ClearCountToWordLengthMap": {"5": 2, "6": 9, "7": 3}}})json");
    Recorder<int> praise(root(), "Praise");
    for (const char* word : {"PLANETS", "HOUSE", "CAT"}) playWord(word);
    // The greater of the word's length and the best length that its clear count has earned picks
    // the highest entry not above it. PLANETS clears 7, which earns 2, 9 and 3, so 9 wins over its
    // length of 7. HOUSE clears 5 and earns only 2, so its length of 5 picks entry 4. CAT earns
    // nothing and is shorter than 4, so it gets the default 0.
    EXPECT_THAT(praise.calls(), ElementsAre(9, 4, 0));
}

TEST_F(WordsTest, TheDisplaySpellsTheSwipeAndTurnsGreenForAWord) {
    startLevel({"???????", "???????", "???????", "???????", "???????", "???????", "???????", "PLANETX"});
    const auto colors = [&] {
        std::vector<stage::Color3> found;
        for (const auto& tile : find("WordRow")->getChildren()) {
            // The letter is the last child of each tile in the row, and its sprite carries the
            // colour.
            const auto* const letter = dynamic_cast<engine::SceneObject*>(tile->getChildren().back().get());
            found.push_back(letter->getComponent<engine::SpriteComponent>()->getSprite()->getColor());
        }
        return found;
    };
    press(0, 0);
    sweep({{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}});
    // PLANETX is no word, so all seven letters are plain. Going back one tile leaves PLANET, and
    // all six turn to the valid colour.
    EXPECT_EQ(colors(), std::vector(7, LetterTileComponent::PLAIN_COLOR));
    sweep({{5, 0}});
    EXPECT_EQ(colors(), std::vector(6, LetterTileComponent::VALID_COLOR));
    screenshot("word-display");

    turnDevice(Direction::Left);
    waitForBoard();
    // Turning the device abandons the swipe, so the row has to empty as well.
    EXPECT_THAT(colors(), IsEmpty());
    press(0, 0);
    sweep({{1, 0}, {2, 0}});
    stepSeconds(0.5f);
    EXPECT_EQ(find("WordRow")->getPositionX(), 0);
    EXPECT_GT(find("WordRow")->getPositionY(), 0);
    screenshot("word-display-sideways");
}

TEST_F(WordsTest, TheSearchEqualsAPlainWalkInContentAndOrder) {
    Rows picture(10, "?????????");
    // Holes, a camera that starts away from the corner and, below, a tile barred from words: each
    // could make the two searches differ.
    picture[5] = "???#??#??";
    startLevel(picture, R"({"GameboardComponent": {"CameraStartingX": 1, "CameraStartingY": 2}})");
    tileComponent<TileComponent>(4, 6).setCanBeUsedInWordList(false);
    LetterBag bag(true, {});
    support::PlainWordSearch plain;
    for (int round = 0; round < 10; ++round) {
        for (const auto* const tile : board().getVisibleTileObjects()) {
            tile->getComponent<LetterTileComponent>()->setLetter(bag.getNextLetter(), false);
        }
        information().findAllWords();
        // Two empty lists would be equal too, so the comparison counts only when words were found.
        ASSERT_GT(information().getAvailableWordList().getTotalNumberOfWords(), 0);
        // The lists are compared in order, so a search that finds the same words in another order
        // fails as well.
        ASSERT_EQ(describe(information().getAvailableWordList()), describe(plain.run(board())));
    }
}

TEST_F(WordsTest, TheSearchListsEveryPathOfTwoToSevenLettersThatPassesTheFilters) {
    // Both ends of the range are tried: "a" is too short, and "abcdefgh" is too long although the
    // H lies right above the G. The two Ts next to the A give "at" two paths, and both are listed.
    useDictionary({"a", "at", "abcdefg", "abcdefgh"});
    startLevel({"TTQQQQH", "ABCDEFG"});
    EXPECT_THAT(describe(information().getAvailableWordList()),
                ElementsAre("at 00 01", "at 00 11", "abcdefg 00 10 20 30 40 50 60"));

    // Keeps words whose second cell lies in column 0. That drops "at" by way of 11 and "abcdefg",
    // whose B is at 10. Words have at least two letters, so path[1] exists.
    information().addFilterFunction([](GameboardComponent&, WordList::Word& word) { return word.path[1].x == 0; });
    information().findAllWords();
    EXPECT_THAT(describe(information().getAvailableWordList()), ElementsAre("at 00 01"));

    // The board has an H and an E, whatever their case, and the exclamation mark is passed over.
    // Both Ls are reported, since each letter of the phrase needs a tile of its own.
    EXPECT_THAT(information().findAllMissingLettersFromBoard("Hello!"), ElementsAre('l', 'l', 'o'));
    // The only H is at (6, 1). Once it has started to clear it no longer counts, and there is no
    // O, so neither letter of "Oh" is found.
    root().sendMessage("TileStartedClearing", tileAt(6, 1));
    EXPECT_FALSE(information().doesBoardContainAnyLettersInPhrase("Oh"));
}

TEST_F(WordsTest, AnIdlePlayerIsHintedAfterTenSecondsAndThenEveryFive) {
    useDictionary({"cat"});
    startLevel({"QQQQ", "CATQ"});
    Recorder<float> first(*tileAt(0, 0), "FadeIn"), last(*tileAt(2, 0), "FadeIn"), other(*tileAt(3, 0), "FadeIn");
    // The steps add up to 10.15 s when the C has faded in and the T has not, since the letters
    // stir one after another. At 14.8 s there is still one hint, and by 15.8 s the second has
    // reached the T. The Q beside the word never stirs.
    stepSeconds(9.8f);
    EXPECT_EQ(first.count(), 0);
    stepSeconds(0.35f);
    EXPECT_EQ(first.count(), 1);
    EXPECT_EQ(last.count(), 0);
    stepSeconds(0.45f);
    screenshot("word-hint");
    stepSeconds(4.2f);
    EXPECT_EQ(first.count(), 1);
    stepSeconds(1.0f);
    EXPECT_EQ(last.count(), 2);
    EXPECT_EQ(other.count(), 0);

    globals().getPreferencesManager().setPreference(engine::preferences::HINTS_ENABLED, false);
    // Six more seconds pass the time of the next hint, at 20 s, which must now not come.
    stepSeconds(6.0f);
    EXPECT_EQ(first.count(), 2);
}

// The pause menu covers the board, and it is where hints are switched off and on again.
TEST_F(WordsTest, HintsWaitUnderThePauseMenuAndComeBackOnceThePlayerResumes) {
    useDictionary({"cat"});
    startLevel({"QQQQ", "CATQ"});
    Recorder<float> first(*tileAt(0, 0), "FadeIn");
    stepSeconds(5.0f);
    tap("LevelSettingsButton");
    waitForState("levelSettingsDialog");
    // Together with the 5 s before the pause this is far past the time of a first hint, so a clock
    // that ran on under the menu would show.
    stepSeconds(20.0f);
    EXPECT_EQ(first.count(), 0) << "under the pause menu";
    tap("HintsToggle");
    skip(600ms);  // a second tap sooner would be the toggle's double tap, which flips it once
    tap("HintsToggle");
    tap("ResumeButton");
    // The two taps leave hints switched on. The limit of 10.5 s leaves room for one full wait of
    // ten seconds after resuming.
    EXPECT_TRUE(stepUntil([&] { return first.count() > 0; }, 10.5f)) << "after the wait for a first hint";
}

TEST_F(WordsTest, ATokenAgainstTheWallGetsATiltHintInsteadOfAWordHint) {
    server.setVariant("lxr_tilt_hint", 2);
    defineTile('t', R"({"base": "objects/levels/tiles/golfToken"})");
    defineTile('g', R"({"base": "objects/levels/tiles/golfGoal"})");
    // The token starts at the left end of the bottom row and the goal is at the right end. Word
    // hints are off from the start here, and the picture of a phone stands in for them.
    startLevel({"CAT??", "t???g"}, R"({"GolfGameModeComponent": {}, "TiltHintComponent": {}})");
    EXPECT_FALSE(component<HintFormationComponent>().isEnabled());
    EXPECT_FALSE(find("Phone"));
    stepSeconds(4.8f);
    EXPECT_TRUE(find("Phone"));
    screenshot("tilt-hint");
    // Any touch on the board sends the tilt hint away, even one on a letter that has nothing to do
    // with the token.
    press(0, 1);
    step();
    EXPECT_FALSE(find("Phone"));
}

TEST_F(WordsTest, AnOverlayOutlivesItsTileAndLeavesWithTheNextWord) {
    startLevel({"DOG", "CAT"});
    const stage::Ref<engine::SceneObject> overlay =
        globals().getSceneFactory().createSceneObject("objects/levels/powerUps/inspirationGlow");
    overlay->getComponent<InspirationGameboardOverlayComponent>()->addToGameboard(tileAt(0, 1), &root(), 0, 3, 0.1f,
                                                                                  1.0f, 0.1f, 0.1f);
    // Word hints are off while the overlay shows, and come back on only when it goes.
    EXPECT_FALSE(component<HintFormationComponent>().isEnabled());

    // The D goes from under the overlay, which must cope without its tile until a word is played.
    // The bottom row is left alone, so CAT can still be played.
    board().getGridSpace(0, 1)->removeTileObject();
    stepSeconds(0.5f);
    playWord("CAT");
    EXPECT_FALSE(overlay->isInScene());
    EXPECT_TRUE(component<HintFormationComponent>().isEnabled());
}

TEST_F(WordsTest, TheInspirationShowsAWordThatEverybodyKnowsBeforeAnyOther) {
    // All five can be spelled on this board and have three letters, so length cannot decide
    // between them. Only "oat" is also in the common list; "zebra" is there but not in the
    // dictionary.
    const std::set<std::string> words{"cat", "cot", "tac", "tao", "oat"};
    useDictionary({words.begin(), words.end()});
    setResource("data/lexicon/common", tools::encodeTrie({"oat", "zebra"}));
    setConfig("levels/paris/1", R"({"TileGameModeDescription": {}})");
    startLevel({"CAT", "QOQ"});
    // Two are needed, since the test uses the power-up twice.
    gameGlobals().getItemManager().setQuantity("items/powerUps/InspirationPowerUp", 2, "test");
    const auto inspire = [this] {
        skip(600ms);
        tap("InspirationButton");
        step(2);
        tap("ConfirmPowerUp");
        // The word is read only after the power-up has run its course.
        EXPECT_TRUE(stepUntil([&] { return !component<PowerUpManagerComponent>().getLatestActivePowerUp(); }));
        return component<PowerUpManagerComponent>().getPreviousInspirationWord().text;
    };
    EXPECT_EQ(inspire(), "oat");
    const std::string next = inspire();
    // No order is promised among the other four, so each of them will do, but "oat" must not come
    // again.
    EXPECT_TRUE(words.contains(next) && next != "oat") << "then any other word of that length: " << next;
}

// Four letters come first in the hint's order, but a rare word puzzles more than it helps.
TEST_F(WordsTest, TheWordHintStirsAWordThatEverybodyKnowsBeforeARareOneOfAPreferredLength) {
    useDictionary({"adit", "cat"});
    setResource("data/lexicon/common", tools::encodeTrie({"cat"}));
    startLevel({"ADIT", "CATQ"});
    // The C belongs only to "cat" and the upper A only to "adit", so each recorder stands for one
    // word. The 10.5 s take in the first hint and end before a second.
    Recorder<float> everyday(*tileAt(0, 0), "FadeIn"), rare(*tileAt(0, 1), "FadeIn");
    stepSeconds(10.5f);
    EXPECT_EQ(everyday.count(), 1);
    EXPECT_EQ(rare.count(), 0);
}

TEST_F(WordsTest, ABagDealsItsWholeDistributionAndAShuffleKeepsTheShareOfVowels) {
    boot();
    // Three draws empty the bag of two As and one B, and the next three show that it fills up
    // again with the same letters. A lower-case key is dealt in upper case.
    LetterBag small(false, {{"a", 2}, {"B", 1}});
    EXPECT_EQ(draw(small, 3), "AAB");
    EXPECT_EQ(draw(small, 3), "AAB");

    LetterBag large(false, {{"E", 50}, {"T", 5}});
    // The bag has only 5 Ts of its own, so plain dealing could not put 12 of them among sixteen
    // letters. The ten Ts handed over shift the balance, and some Es are still dealt.
    large.shuffleCategoriesByWeight(16, LetterBag::Letters(10, 'T'));
    EXPECT_EQ(draw(large, 16), std::string(4, 'E') + std::string(12, 'T'));
}

TEST_F(WordsTest, ALevelDoesNotStartWithTheLettersOfTheLast) {
    refillWith("Z");
    startLevel({"GO?", "CAT"});
    playWord("CAT");
    for (int x = 0; x < 3; ++x) {
        // The Zs that fell into the top row go back to the pool with their letter on them, for the
        // next level to take out again.
        const stage::Ref<engine::SceneObject> dropped = tileAt(x, 1);
        board().getGridSpace(x, 1)->removeTileObject();
        dropped->putInPool(dropped->getFileName());
    }
    // The new level's bag holds nothing but E, so a Z in the top row could only come from a pooled
    // tile that kept its old letter.
    startLevel({"???", "CAT"}, R"({"LetterBagManagerComponent": {"LetterBags": {"Default": {"LetterBag": {
        "UseDefaultLetterDistribution": false, "LetterDistributionOverrides": {"E": 1}}}}}})");
    EXPECT_THAT(rows(), ElementsAre("EEE", "CAT"));
}

TEST_F(WordsTest, AnOverriddenMoveDropsOneSpecialLetterAndTileBagsKeepTheirRate) {
    refillWith("Z");
    setContent("objects/tough", R"({"base": "objects/levels/tiles/letterTile",
                                    "components": {"ClearOnTriggerComponent": {"NumberOfUsesToClear": 3}}})");
    startLevel({"CAT", "DOG", "PIG", "HEN"}, R"({
        "LetterBagManagerComponent": {
            "LetterBags": {"Rare": {"LetterBag": {"UseDefaultLetterDistribution": false, "LetterDistributionOverrides": {"X": 1}}}},
            "Overrides": [{"LetterBagOverrideData": {"BagName": "Rare", "NumberOfDrops": 5, "MinimumRange": 2, "MaximumRange": 2}}]},
        "TileBagManagerComponent": {"DropBags": [{"DropFrequencyTileBag": {"DropFrequency": 4, "TileDataPath": "objects/tough"}}]}})");
    const auto countTough = [&] {
        // Tough tiles look like letters in rows(), so they are counted by the file that they were
        // made from.
        return std::ranges::count(board().getInteractableTileObjects(), "objects/tough",
                                  &engine::SceneObject::getFileName);
    };
    const auto& bags = component<TileBagManagerComponent>();
    // Plays HEN and then PIG, which has fallen into its place. The first word brings down three
    // tiles, one of them an X and none tough, as the rate is one in 4. The second makes it six
    // tiles, so one tough tile has come, and the X count stays at 1.
    playPath({{0, 0}, {1, 0}, {2, 0}});
    EXPECT_EQ(count('X'), 1);
    EXPECT_EQ(countTough(), 0);
    playPath({{0, 0}, {1, 0}, {2, 0}});
    EXPECT_EQ(count('X'), 1);
    EXPECT_EQ(countTough(), 1);
    EXPECT_EQ(bags.getNumberOfBagTiles(), 1);
}

TEST_F(WordsTest, TheMarkovExperimentDealsLettersThatSuitTheirNeighbours) {
    server.setVariant("lxr_smart_tile_distribution", 2);
    // Each letter here has a single possible neighbour, which takes chance out of the test. The Q
    // gives its right-hand neighbour a U and the T gives its left-hand one an O, so pairs work in
    // both directions; the hole keeps the two apart.
    setConfig("gameboard/tileGeneration/markovChainData", R"({"MarkovChainData": {"Letters": {
        "Q": {"MarkovPairData": {"Pairs": {"U": 1}}}, "T": {"MarkovPairData": {"Pairs": {"O": 1}}}}}})");
    startLevel({"Q?#?T"});
    EXPECT_THAT(rows(), ElementsAre("QU#OT"));
}

TEST_F(WordsTest, ThePathSearchGoesRoundHolesAndLeavesOutTheGoal) {
    startLevel({"CAT#Q", "?#?##", "?#???"});
    int expansions = 0;
    const auto route = [&](support::Cell from, support::Cell to) {
        engine::AStarSearch<GameboardSearchNode> search({from.x, from.y, &board()}, {to.x, to.y, &board()});
        Path path;
        for (const GameboardSearchNode& node : search.findShortestPath()) path.push_back({node.getX(), node.getY()});
        // Every step costs 1, so the cost equals the length of the path. That covers empty paths
        // too, which cost 0 whether the start is the goal or the goal cannot be reached.
        EXPECT_EQ(search.getShortestPathCost(), static_cast<float>(path.size()));
        expansions = search.getNumberOfExpansions();
        return path;
    };
    // The way leads up and over the holes in column 1. It has no diagonal steps, or it would cut
    // from (0, 1) to (1, 2). The start is listed, and the goal (3, 0) is left out.
    EXPECT_EQ(route({0, 1}, {3, 0}), (Path{{0, 1}, {0, 2}, {1, 2}, {2, 2}, {2, 1}, {2, 0}}));
    EXPECT_GE(expansions, 6);
    EXPECT_THAT(route({0, 0}, {0, 0}), IsEmpty());
    EXPECT_EQ(expansions, 0);
    EXPECT_THAT(route({0, 0}, {4, 2}), IsEmpty());
    EXPECT_EQ(expansions, 9);  // Every cell but the walled-in Q.
}

TEST_F(WordsTest, ATileBesideAWordCracksOncePerTurnUntilItClears) {
    // The tile takes two uses to clear, and a word played beside it counts as one. Each stage
    // sends its own number: 1 when one use is left, 0 at the last.
    defineTile('c', R"json({"base": "objects/levels/tiles/baseTile", "components": {
        "ClearOnTriggerComponent": {"NumberOfUsesToClear": 2}, "TriggerWithAdjacentTilesComponent": {},
        "TriggerAnimationComponent": {"ReduceToOneBreakTriggers": ["Crack(1)"], "LastBreakTriggers": ["Crack(0)"]}}})json");
    refillWith("AT");
    startLevel({"#DOG", "#PIG", "cCAT"});
    Recorder<int> cracks(*tileAt(0, 0), "Crack");
    // DOG is two rows above the tile, so playing it must not crack it.
    playPath({{1, 2}, {2, 2}, {3, 2}});
    EXPECT_THAT(cracks.calls(), IsEmpty());
    // CAT is played beside the tile first, then PIG, which has dropped into the same cells. Each
    // turn adds one crack.
    for (int turn = 0; turn < 2; ++turn) playPath({{1, 0}, {2, 0}, {3, 0}});
    EXPECT_THAT(cracks.calls(), ElementsAre(1, 0));
    EXPECT_NE(letterAt(0, 0), '*');
}

}  // namespace
