/*
 * Exercises the hazards of the board by playing small levels: bombs, breakable tiles, ice, minimum
 * lengths, mutating letters, traffic lights and tilt locks. Typically a test describes its tiles,
 * starts a level from rows of marks, then plays words, swipes or turns the device and reads back
 * letters, textures, labels and the list of available words. Marks must be defined before
 * startLevel turns the rows into tiles, and the last row is y = 0. Levels start with gravity down,
 * which settles whether a tilt lock is open at first.
 */
#include <set>

#include "engine/components/rendering/LabelComponent.h"
#include "engine/components/rendering/SpriteComponent.h"
#include "engine/components/touch/Touchable.h"
#include "engine/components/utility/GroupsComponent.h"
#include "engine/globals/SceneFactory.h"
#include "engine/globals/UserStatsManager.h"
#include "engine/utilities/FileUtilities.h"
#include "game/globals/GameGlobals.h"
#include "game/globals/ItemManager.h"
#include "game/levelState/LevelNames.h"
#include "game/levelState/gameboard/BaseGameboardOverlayComponent.h"
#include "game/levelState/gameboard/GameboardInformationComponent.h"
#include "game/levelState/gameboard/GridSpaceComponent.h"
#include "game/levelState/hazards/BombHazardTileComponent.h"
#include "game/levelState/hazards/CountdownTriggerComponent.h"
#include "game/levelState/hazards/SpreadingHazardComponent.h"
#include "game/levelState/hints/HintFormationComponent.h"
#include "game/levelState/powerUps/PowerUpManagerComponent.h"
#include "game/levelState/tiles/LetterTileComponent.h"
#include "game/levelState/tiles/TileComponent.h"
#include "game/levelState/tiles/TileMovementComponent.h"
#include "rules/RulesTest.h"
#include "support/Json.h"
#include "tools/lexicon/TrieEncoder.h"

namespace game {
namespace {

using namespace testing;
using namespace std::chrono_literals;
using engine::globals;
using engine::SceneObject;
using support::Recorder;

class HazardTest : public support::RulesTest {
protected:
    // Refills are all X, so the letters that fall in after a word are known in advance.
    HazardTest() { refillWith("X"); }

    /// One of the shipped tiles, with a letter and with `components` added to its description.
    void defineHazard(char mark, const std::string& prefab, char letter, std::string_view components = "{}",
                      bool isTrapped = false) {
        // The shipped prefab is the base, so components need hold only what differs. A letter of
        // 0, as for the crate, adds no LetterOverride.
        Json::Value tile;
        tile["base"] = "objects/levels/tiles/" + prefab;
        tile["components"] = support::parseJson(components);
        if (letter) tile["components"]["LetterTileComponent"]["LetterOverride"] = std::string(1, letter);
        if (isTrapped) tile["children"]["Ice"]["base"] = "objects/levels/hazards/thickIce";
        defineTile(mark, tile.toStyledString());
    }

    /// Puts the board's own pooled or new tile in a cell, as a tile bag would.
    SceneObject* placeTile(const std::string& prefab, char letter, int x, int y) {
        SceneObject* const tile = globals().getSceneFactory().createSceneObject("objects/levels/tiles/" + prefab);
        tile->getComponent<LetterTileComponent>()->setLetter(letter, false);
        board().getGridSpace(x, y)->removeTileObject();
        board().getGridSpace(x, y)->addTileObject(tile);
        engine::setTouchable(tile, true);
        return tile;
    }

    /// Gives the player one Inspiration, uses it through its confirmation, and steps until it is over.
    bool useAnInspiration() {
        gameGlobals().getItemManager().setQuantity("items/powerUps/InspirationPowerUp", 1, "test");
        tap("InspirationButton");
        step(2);
        tap("ConfirmPowerUp");
        return stepUntil([&] { return !component<PowerUpManagerComponent>().getLatestActivePowerUp(); });
    }

    /// In place of the shipped dictionary, and of its words that everybody knows.
    void useWords(const std::set<std::string>& words, const std::set<std::string>& everyday) {
        // Everyday words belong in both sets. With cat and fox in the first and only cat in the
        // second, fox can be played but counts as rare.
        setResource("data/lexicon/lexicon", tools::encodeTrie(words));
        setResource("data/lexicon/common", tools::encodeTrie(everyday));
    }

    bool isUsable(int x, int y) const { return tileComponent<TileComponent>(x, y).canBeUsedInWordFormation(); }
    std::string textOf(std::string_view name) const {
        return get<SceneObject>(name).getComponent<engine::LabelComponent>()->getString();
    }
    std::size_t piecesOf(std::string_view outline) const { return get(outline).getChildren().size(); }

    std::string faceAt(int x, int y) const {
        const SceneObject* const view = tileComponent<TileComponent>(x, y).getView();
        return view->getComponent<engine::SpriteComponent>()->membersToJson()["Texture"].asString();
    }

    bool isListed(const std::string& text) const {
        const auto* const words =
            component<GameboardInformationComponent>().getAvailableWordList().getWordsOfLength(std::ssize(text));
        return words && std::ranges::count(*words, text, &WordList::Word::text) > 0;
    }

    std::size_t countIce() const {
        return component<engine::GroupsManagerComponent>().copyGroup(SpreadingHazardComponent::GROUP_NAME).size();
    }
};

std::string bombAt(int turns) {
    return R"({"BombHazardTileComponent": {"BombLevelEndCondition": {"BombLevelEndCondition": {"CountdownTimer": )" +
           std::to_string(turns) + "}}}}";
}

// Bombs

TEST_F(HazardTest, ABombCountsWordsButNotTiltsAndLosesTheLevelAtZero) {
    // The bomb at (6, 0) is on neither word's path, so both count against it: 2 to 1 with CAT, 1
    // to 0 with PIG.
    defineHazard('b', "bombTile", 'X', bombAt(2));
    startLevel({"CATXPIG", "XXXXXXX", "DOGXXXb"});
    playWord("CAT");
    tilt(Direction::Left);
    tilt(Direction::Down);
    EXPECT_EQ(textOf("Timer"), "1");
    EXPECT_EQ(piecesOf("Fuse"), 1u);

    playWord("PIG");
    EXPECT_EQ(textOf("Timer"), "0");
    EXPECT_EQ(currentState(), "loseEndConditionDialog");

    stepSeconds(1.0f);
    tap("BuyButton");
    waitForIdle();
    EXPECT_EQ(textOf("Timer"), "5");
    EXPECT_EQ(piecesOf("Fuse"), 5u);
}

TEST_F(HazardTest, ABombPlayedOnItsLastTurnIsDefusedOnceAndComesBackFromThePoolWound) {
    startLevel({"COWXHEN", "FOXXANT", "DOGXXXX", "XXXXCAX"});
    const stage::Ref<SceneObject> bomb = placeTile("bombTile", 'T', 6, 0);
    // The shipped bomb starts at 5, so four words leave it at 1, the last turn on which it can
    // still be played.
    for (const char* const word : {"COW", "HEN", "FOX", "ANT"}) playWord(word);
    ASSERT_EQ(textOf("Timer"), "1");

    Recorder<std::string> sounds(*bomb, "PlaySound");
    // The bomb is the T of CAT, so the word that would bring it to 0 also takes it off the board
    // before the level is lost.
    playWord("CAT");
    EXPECT_FALSE(isLost());
    EXPECT_THAT(sounds.calls(), ElementsAre("sfx_bomb_defuse.wav"));

    // Equal addresses prove that the pool handed back the same object; only then does a reading of
    // 5 show that its timer was reset.
    ASSERT_EQ(placeTile("bombTile", 'T', 6, 0), bomb.get());
    EXPECT_EQ(textOf("Timer"), "5");
}

TEST_F(HazardTest, ACountPlaysItsOwnListAndThenTheDangerZones) {
    boot();
    pushScene(R"json({"children": {"Dial": {"components": {"CountdownTriggerComponent": {"DangerZoneNumber": 3,
        "DefaultTriggers": ["Say(\"many\")"], "ThreeTriggers": ["Say(\"three\")"], "ZeroTriggers": ["Say(\"none\")"],
        "InsideDangerZoneTriggers": ["Say(\"danger\")"], "OutsideDangerZoneTriggers": ["Say(\"calm\")"]}}}}})json");
    Recorder<std::string> said(get<SceneObject>("Dial"), "Say");
    auto* const countdown = get<SceneObject>("Dial").getComponent<CountdownTriggerComponent>();
    // A call first plays the list for its count. 7 has none, so it plays the default and then
    // calm; 3 equals DangerZoneNumber and is already inside, giving three and danger. The calls
    // with 0 and -1 add no zone word, and -1 falls back to the default.
    countdown->onCount(7, false);
    countdown->onCount(3, false);
    countdown->onCount(0, true);
    countdown->onCount(-1, true);
    EXPECT_THAT(said.calls(), ElementsAre("many", "calm", "three", "danger", "none", "many"));
}

// Breakables and traps

TEST_F(HazardTest, ACrustOfThreeHitsIsAPlainTileAfterTwo) {
    defineHazard('t', "crustTile", 'T');
    startLevel({"DOGXXXX", "XXXXPIG", "CAtHENX", "XXXXXXX"});
    // The face is numbered by the hits left before the crust is off: crust_2 at first, crust_1
    // after a word beside it, then a plain tile.
    EXPECT_EQ(faceAt(2, 1), "crust_2.png");
    playPath({{3, 1}, {4, 1}, {5, 1}});
    EXPECT_EQ(faceAt(2, 1), "crust_1.png");
    EXPECT_FALSE(isUsable(2, 1));
    EXPECT_FALSE(isListed("cat"));

    playAs("HEN", {{3, 1}, {4, 1}, {5, 1}});
    EXPECT_TRUE(isListed("cat"));
    EXPECT_TRUE(TileMovementComponent::ofMovable(tileAt(2, 1)));
    tapCell(2, 1);
    EXPECT_EQ(faceAt(2, 1), "board_tile_bg_selected.png") << "also after a change of layer";

    playAs("HEN", {{3, 1}, {4, 1}, {5, 1}});
    EXPECT_EQ(letterAt(2, 1), 'T') << "words beside it no longer hit it";
    playWord("CAT");
    EXPECT_THAT(playedWords(), ElementsAre("HEN", "HEN", "HEN", "CAT"));
}

TEST_F(HazardTest, ACrateTakesOneHitAWordAndIsCountedWhenItBreaks) {
    defineHazard('c', "crateTile", 0, R"({"ClearOnTriggerComponent": {"NumberOfUsesToClear": 2}})");
    defineHazard('p', "crustTile", 'P', R"({"ClearOnTriggerComponent": {"NumberOfUsesToClear": 1}})");
    startLevel({"HXXXDOG", "EXXXXXX", "NXXXXXX", "CAXXXXX", "cTXXpIG"});
    EXPECT_TRUE(isListed("pig")) << "a crust of one hit is none";
    const auto broken = [] { return globals().getUserStatsManager().getValueOfStat("BreakableTileCleared"); };

    // C at (0, 1) and T at (1, 0) both touch the crate at (0, 0), yet the word costs it one hit,
    // not two.
    playWord("CAT");
    EXPECT_EQ(faceAt(0, 0), "crate_1.png");
    EXPECT_EQ(broken(), 0);
    // With C gone, column 0 has dropped by one, so the N of HEN now lies on the crate and deals
    // the second hit.
    playWord("HEN");
    EXPECT_EQ(letterAt(0, 0), 'X');
    EXPECT_EQ(broken(), 1);
}

TEST_F(HazardTest, ATrapHoldsItsTileInTheAirUntilAWordBesideItOpensIt) {
    defineHazard('t', "trappedTile", 'T');
    defineHazard('d', "trappedTile", 'D', R"({"GroupsComponent": {"Groups": ["TileSelectDisabled"]}})");
    startLevel({"tHENd", "XXXXX", "PIGXX", "XXCOW"});
    // PIG lies two rows below the trap and leaves room under it; T must still hang at (0, 3) and
    // not fall.
    playWord("PIG");
    EXPECT_EQ(letterAt(0, 3), 'T');
    EXPECT_FALSE(isUsable(0, 3));

    const stage::Ref<SceneObject> trapped = tileAt(0, 3);
    const stage::Ref<SceneObject> barred = tileAt(4, 3);
    // The path runs from beside T at (0, 3) to beside D at (4, 3), so one word opens both traps. D
    // stays unusable because its group bars selection as well.
    playAs("HEN", {{1, 3}, {2, 3}, {3, 3}});
    EXPECT_EQ(find("Trap"), nullptr);
    EXPECT_TRUE(trapped->getComponent<TileComponent>()->canBeUsedInWordFormation());
    EXPECT_FALSE(barred->getComponent<TileComponent>()->canBeUsedInWordFormation());
    EXPECT_TRUE(TileMovementComponent::ofMovable(barred));
}

// Ice

TEST_F(HazardTest, IceGrowsByOnePieceAfterAWordThatMissesIt) {
    startLevel({"PIGXDOG", "XXXXXXX", "CATXXXX", "X#XXXXX"}, R"({"GameboardComponent": {"GridSpacesMap": {
        "0,0": {"base": "objects/levels/hazards/iceGridSpace"},
        "5,0": {"base": "objects/levels/hazards/iceGridSpace"}, "6,0": {"base": "objects/levels/hazards/iceGridSpace"}}}})");
    ASSERT_EQ(countIce(), 3u);
    EXPECT_FALSE(isUsable(0, 0));

    // C at (0, 1) lies on top of the lone ice at (0, 0) and removes it. A word that touches ice
    // brings no growth, so the count falls from 3 to 2.
    playWord("CAT");
    EXPECT_EQ(countIce(), 2u);
    EXPECT_TRUE(isUsable(0, 0));
    tilt(Direction::Left);
    tilt(Direction::Down);
    EXPECT_EQ(countIce(), 2u);

    // DOG in the top row misses the ice at (5, 0) and (6, 0). The new piece must border it, which
    // leaves (4, 0), (5, 1) and (6, 1), and just one of these may be frozen.
    playWord("DOG");
    EXPECT_EQ(countIce(), 3u);
    EXPECT_THAT((std::array{isUsable(4, 0), isUsable(5, 1), isUsable(6, 1)}), Contains(false).Times(1));
}

TEST_F(HazardTest, AnIslandFreezesInAWaveBeforeTheFirstTurn) {
    Json::Value level = describeLevel({"CATXX", "XXXXX", "XXXXX"});
    for (int x = 0; x < 5; ++x) {
        level["components"]["GameboardComponent"]["GridSpacesMap"][std::to_string(x) + ",0"]["base"] =
            "objects/levels/hazards/iceGridSpace";
    }
    buildLevel(level);
    showLevel();
    // Each round waits for one more piece. The string marks iced cells, such as .ii.. for two, and
    // must hold an unbroken run; the exact count shows that pieces come singly.
    for (std::size_t pieces = 1; pieces <= 5; ++pieces) {
        EXPECT_FALSE(board().isIdle());
        ASSERT_TRUE(stepUntil([&] { return countIce() >= pieces; }));
        std::string frozen;
        for (int x = 0; x < 5; ++x) frozen += isUsable(x, 0) ? '.' : 'i';
        EXPECT_THAT(frozen, HasSubstr(std::string(pieces, 'i'))) << "the pieces stay together";
        EXPECT_EQ(countIce(), pieces);
    }
    waitForIdle(0.1f);
}

TEST_F(HazardTest, FrozenHazardsNeitherCountNorSpell) {
    // Each tile would react without its ice: the bomb at 1 would reach 0 on the first word, and a
    // lock of direction 4 would be open, as gravity is down.
    defineHazard('b', "bombTile", 'X', bombAt(1), true);
    defineHazard('l', "trafficLightTile", 'X', "{}", true);
    defineHazard('m', "mutatingTile", 'M', "{}", true);
    defineHazard('k', "tiltLockTile", 'X', R"({"TiltLockHazardTileComponent": {"TileDirection": 4}})", true);
    startLevel({"CATXPIG", "DOGXHEN", "XXXXXXX", "XXXXXXX", "XXXXXXX", "blmkXXX"});
    for (int x = 0; x < 4; ++x) EXPECT_FALSE(isUsable(x, 0)) << x;

    playWord("CAT");
    playWord("PIG");
    stepSeconds(1.0f);
    EXPECT_EQ(textOf("Timer"), "1");
    EXPECT_EQ(faceAt(1, 0), "tile_traffic_go.png");
    EXPECT_EQ(letterAt(2, 0), 'M');
}

// What the lessons say

/// A tile that a swipe passes over without taking it surprises the player unless its lesson said so.
TEST_F(HazardTest, TheLessonOfEachTileThatCannotJoinAWordSaysSo) {
    // Three tiles that refuse to join: one frozen, one crusted, and a lock of direction 2, which
    // is shut while gravity is down.
    defineHazard('i', "letterTile", 'T', "{}", true);
    defineHazard('c', "crustTile", 'T');
    defineHazard('k', "tiltLockTile", 'T', R"({"TiltLockHazardTileComponent": {"TileDirection": 2}})");
    startLevel({"CAiX", "CAcX", "CAkX"});
    const struct {
        int row;
        const char* lesson;
        const char* saying;
    } rows[] = {
        {0, "ice", "Frozen tiles can't move or join a word."},
        {1, "crust", "Crusted tiles can't join a word."},
        {2, "tiltLock", "A locked tile joins words only once its arrow meets its mark."},
    };
    for (const auto& [row, lesson, saying] : rows) {
        SCOPED_TRACE(lesson);
        press(0, row);
        sweep({{1, row}, {2, row}});
        EXPECT_EQ(selectedLetters(), "CA");
        release();

        const auto step = engine::FileUtilities::getJsonFromFile(std::string(engine::SceneFactory::FILE_PATH) +
                                                                 "objects/tutorial/lessons/" + lesson + ".json");
        EXPECT_THAT((*step)["children"]["Bubble"]["components"]["LabelComponent"]["Text"].asString(),
                    HasSubstr(saying));
    }
    EXPECT_THAT(playedWords(), IsEmpty());
}

// Minimum length

TEST_F(HazardTest, AMinimumOfFiveRefusesFourLettersAndShowsWhatIsLacking) {
    defineHazard('l', "minimumLengthTile5", 'L');
    startLevel({"DOGXX", "XXXXX", "PlANT"});
    // PLAN runs through L and has four letters, one short of the minimum. ANT is shorter still but
    // does not touch L, so the rule leaves it alone.
    EXPECT_FALSE(isListed("plan"));
    EXPECT_TRUE(isListed("plant"));
    EXPECT_TRUE(isListed("ant"));

    playPath({{0, 0}, {1, 0}, {2, 0}, {3, 0}});
    EXPECT_THAT(playedWords(), IsEmpty());
    EXPECT_EQ(textOf("Needed"), "5");

    Recorder<> longEnough(*tileAt(0, 0), levelMessages::PART_OF_LONG_ENOUGH_MINIMUM_LENGTH_WORD);
    Recorder<> tooShort(*tileAt(0, 0), levelMessages::NOT_PART_OF_LONG_ENOUGH_MINIMUM_LENGTH_WORD);
    press(0, 0);
    sweep({{1, 0}, {2, 0}});
    EXPECT_EQ(textOf("Needed"), "2");
    EXPECT_EQ(piecesOf("Progress"), 3u);
    screenshot("minimum-length-swipe");
    // The swipe goes from 3 letters to 4, to 5 and back to 4. The messages mark only the
    // crossings: one when the fifth letter joins, one when it leaves, and none for 3 to 4.
    sweep({{3, 0}, {4, 0}, {3, 0}});
    EXPECT_EQ(textOf("Needed"), "1");
    EXPECT_EQ(longEnough.count(), 1);
    EXPECT_EQ(tooShort.count(), 1);

    Recorder<int> clears(
        get<SceneObject>("Corner").getComponent<CountdownTriggerComponent>()->getTriggersInvokedSignal());
    sweep({{4, 0}});
    release();
    // The last sweep and the release may have set triggers off; dropping those leaves only what
    // happens while the word is being cleared.
    clears.clear();
    waitForIdle();
    EXPECT_THAT(playedWords(), ElementsAre("PLANT"));
    EXPECT_EQ(clears.count(), 1);
}

// Mutating letters

class MutatingTest : public HazardTest {
protected:
    /// The tile then takes two seconds over its change.
    void startMutation() {
        // PIG sets the tile off, and S at (2, 0) starts to turn into T. The helper returns while
        // the change is under way, so tests can interfere with it.
        defineHazard('m', "mutatingTile", 'S', R"({"MutatingLetterHazardTileComponent": {"MutateDelay": 2.0}})");
        startLevel({"PIGXHEN", "XXXXXXX", "XXXXDOG", "CAmXXXX"});
        playWord("PIG");
    }

    int tilesMutating() const {
        // The count is read through a return value: with 1 tile changing it goes to 2 and back to
        // 1. The two calls must stay paired, or the count would be left wrong.
        auto& information = component<GameboardInformationComponent>();
        information.incrementTilesMutating();
        return information.decrementTilesMutating();
    }
};

TEST_F(MutatingTest, LettersMoveOnAfterAWordAndTheWordsAreSearchedOnce) {
    defineHazard('z', "mutatingTile", 'Z');
    defineHazard('s', "mutatingTile", 'S');
    startLevel({"PIGXDOG", "XXXXXXX", "CzsXXXX"});
    tilt(Direction::Left);
    tilt(Direction::Down);
    playWord("PIG");
    // Recording starts after the word, so the one signal is for the letters: two tiles change, but
    // the board is announced as changed once.
    Recorder searches(board().getGameboardChangedSignal());
    stepSeconds(2.0f);

    EXPECT_EQ(rows().back(), "CATXXXX");
    EXPECT_TRUE(isListed("cat"));
    EXPECT_EQ(searches.count(), 1);
}

TEST_F(MutatingTest, ASwipeOverTheTileNeitherStopsItsChangeNorIsStuckByIt) {
    startMutation();
    // The tap falls on the changing tile. The press then holds a swipe of D and O open for 2.5
    // seconds, past the end of the 2 second change.
    tapCell(2, 0);
    press(4, 1);
    sweep({{5, 1}});
    stepSeconds(2.5f);
    EXPECT_EQ(letterAt(2, 0), 'T');
    sweep({{6, 1}});
    release();
    waitForIdle();
    EXPECT_EQ(selectedLetters(), "");
    EXPECT_THAT(playedWords(), ElementsAre("PIG", "DOG"));
}

TEST_F(MutatingTest, AChangeThatEndsDuringTheNextWordLeavesThatTurnInOrder) {
    startMutation();
    stepSeconds(1.7f);
    // With 1.7 of 2 seconds gone, the change ends about 0.3 seconds into the turn of HEN. The
    // assertion on the state makes sure that it does end in mid-turn, or the test would prove
    // nothing.
    swipeCells(findPath("HEN"));
    ASSERT_TRUE(stepUntil([this] { return letterAt(2, 0) == 'T'; }));
    ASSERT_TRUE(board().isInState<GameboardComponent::TriggerSelectedTilesState>());
    waitForIdle();
    EXPECT_THAT(rows(), Each(Not(HasSubstr("."))));
}

TEST_F(MutatingTest, ATileThatIsClearedOrReplacedWhileChangingHoldsNothingUp) {
    // The tile leaves once through a word and once by being swapped. Either way it must give back
    // its share of the count, which would otherwise stay at 1.
    for (const bool isReplaced : {false, true}) {
        startMutation();
        const stage::Ref<SceneObject> tile = tileAt(2, 0);
        ASSERT_EQ(tilesMutating(), 1);
        if (isReplaced) {
            placeTile("letterTile", 'Q', 2, 0);
            step(2);
        } else {
            playPath({{1, 0}, {2, 0}});
        }
        EXPECT_EQ(tilesMutating(), 0);
        EXPECT_FALSE(engine::GroupsComponent::isMember(*tile, levelGroups::TILE_UPDATING));
    }
}

// Traffic lights

TEST_F(HazardTest, ALightRunsThroughTheStatesThatItHas) {
    // This light names WarningState as its start but describes only Go and Stop, so it begins with
    // Go.
    defineHazard('a', "parts/specialTile", 'X', R"({"TrafficLightHazardTileComponent": {"StartingState": "WarningState",
        "GoState": {"TrafficLightGoState": {"StateCount": 2, "RepeatCount": 2, "CanRepeat": true}},
        "StopState": {"TrafficLightStopState": {"StateCount": 1, "RepeatCount": 1, "CanRepeat": true}}}})");
    defineHazard('b', "parts/specialTile", 'X', R"({"TrafficLightHazardTileComponent": {"StartingState": "StopState",
        "WarningState": {"TrafficLightWarningState": {"StateCount": 1}},
        "StopState": {"TrafficLightStopState": {"StateCount": 2}}}})");
    defineHazard('c', "trafficLightTile", 'X');
    startLevel({"CATXPIG", "COWXHEN", "FOXXANT", "DOGXXXX", "abcXXXX"});

    std::string history[3];
    const auto look = [&] {
        for (int x = 0; x < 3; ++x) history[x] += isUsable(x, 0) ? '+' : '-';
    };
    look();
    for (const char* const word : {"CAT", "PIG", "COW", "HEN", "FOX"}) {
        playWord(word);
        look();
    }
    // Six looks, one before the five words and one after each. The first light has two turns of Go
    // and one of Stop, then the same again. The second stops for 2 turns at first but for 1 later,
    // having no RepeatCount, with one Warning turn between.
    EXPECT_THAT(history, ElementsAre("++-++-", "--+-+-", "+++--+"));
}

// Tilt locks

TEST_F(HazardTest, ALockOpensWhenItsArrowArrivesAndShutsAtOnceDroppingTheSwipe) {
    // A TileDirection of 2 opens with gravity to the right, 4 with gravity down and 6 with gravity
    // to the left.
    defineHazard('t', "tiltLockTile", 'T',
                 R"({"TiltLockHazardTileComponent": {"TileDirection": 2, "ArrowAnimationDuration": 2.0}})");
    defineHazard('g', "tiltLockTile", 'G', R"({"TiltLockHazardTileComponent": {"TileDirection": 4}})");
    startLevel({"XXXX", "CAtg"});
    EXPECT_FALSE(isUsable(2, 0));
    EXPECT_TRUE(isUsable(3, 0));
    EXPECT_TRUE(isListed("cat")) << "the player can tilt";

    // G shuts the moment the device turns, while T waits for its arrow. The 2 seconds are for a
    // full circle, so a quarter turn takes 0.5: shut at 0.4, open at 0.6. The long way round would
    // take 1.5.
    turnDevice(Direction::Right);
    EXPECT_FALSE(isUsable(3, 0));
    stepSeconds(0.4f);
    EXPECT_FALSE(isUsable(2, 0));
    stepSeconds(0.2f);
    EXPECT_TRUE(isUsable(2, 0)) << "a quarter turn, the short way";
    screenshot("tilt-lock-open");

    press(0, 0);
    sweep({{1, 0}, {2, 0}});
    ASSERT_EQ(selectedLetters(), "CAT");
    // The turn comes while the finger is still down: T shuts at once and the swipe is lost, so the
    // release plays nothing.
    tilt(Direction::Down);
    release();
    EXPECT_FALSE(isUsable(2, 0));
    EXPECT_THAT(playedWords(), IsEmpty());
}

/// The board's list decides shuffles and the end for want of words, and the player can turn the device.
TEST_F(HazardTest, ABoardWhoseOnlyWordNeedsATurnIsNeitherShuffledNorLost) {
    // The only word there is ends in a T that is shut while gravity is down, so the board has a
    // listed word but none that can be played at once.
    useWords({"cat"}, {"cat"});
    defineHazard('t', "tiltLockTile", 'T', R"({"TiltLockHazardTileComponent": {"TileDirection": 2}})");
    startLevel({"XXX", "CAt"});
    const Rows dealt = rows();
    stepSeconds(3.0f);
    EXPECT_FALSE(find("objects/levels/tileSwap/tileSwapAnnouncement"));
    EXPECT_EQ(rows(), dealt);
    EXPECT_FALSE(isCovered());

    tilt(Direction::Right);
    stepSeconds(1.0f);
    playWord("CAT");
    EXPECT_THAT(playedWords(), ElementsAre("CAT"));
}

/// The hints and the inspiration take their words from the list, so a word through a shut lock would send the player
/// to a tile that takes no part until the device is turned, while another word can be played at once.
TEST_F(HazardTest, AWordThroughALockIsListedAtEveryAngleButOfferedOnlyWhereItOpens) {
    setConfig("levels/paris/1", R"({"TileGameModeDescription": {}})");
    useWords({"cat", "fox"}, {"cat", "fox"});
    defineHazard('t', "tiltLockTile", 'T', R"({"TiltLockHazardTileComponent": {"TileDirection": 2}})");
    startLevel({"XXXX", "CAtX", "FOXX"});
    for (const Direction gravity : {Direction::Left, Direction::Up, Direction::Right, Direction::Down}) {
        SCOPED_TRACE(static_cast<int>(gravity));
        tilt(gravity);
        EXPECT_TRUE(isListed("cat"));
        EXPECT_TRUE(isListed("fox"));
        // New recorders start each round from zero. T belongs only to cat and F only to fox, so a
        // fade tells which word is hinted.
        Recorder<float> lockHinted(*tileAt(2, 1), "FadeIn"), foxHinted(*tileAt(0, 0), "FadeIn");
        stepSeconds(11.0f);
        // With gravity to the right the lock is open and both words can be played, so either hint
        // would do and neither is checked.
        if (gravity != Direction::Right) {
            EXPECT_EQ(lockHinted.count(), 0);
            EXPECT_EQ(foxHinted.count(), 1);
        }
    }

    // The loop ends with gravity down, so the lock is shut and the inspiration must show fox.
    ASSERT_TRUE(useAnInspiration());
    EXPECT_EQ(component<PowerUpManagerComponent>().getPreviousInspirationWord().text, "fox");
    stepSeconds(1.0f);
    screenshot("tilt-lock-inspiration");
}

/// A rare word puzzles the player whichever way the device stands, while a turn opens the lock on an everyday one.
TEST_F(HazardTest, HintsAndTheInspirationOfferAnEverydayWordBehindALockBeforeARareOneThatCanBePlayed) {
    setConfig("levels/paris/1", R"({"TileGameModeDescription": {}})");
    useWords({"cat", "fox"}, {"cat"});
    defineHazard('t', "tiltLockTile", 'T', R"({"TiltLockHazardTileComponent": {"TileDirection": 2}})");
    startLevel({"XXXX", "CAtX", "FOXX"});
    Recorder<float> lockHinted(*tileAt(2, 1), "FadeIn"), foxHinted(*tileAt(0, 0), "FadeIn");
    // Gravity is down, so fox can be played at once but is rare, while cat is everyday but shut.
    // The everyday word wins.
    stepSeconds(11.0f);
    EXPECT_EQ(lockHinted.count(), 1);
    EXPECT_EQ(foxHinted.count(), 0);

    ASSERT_TRUE(useAnInspiration());
    EXPECT_EQ(component<PowerUpManagerComponent>().getPreviousInspirationWord().text, "cat");
    tilt(Direction::Left);
    EXPECT_EQ(component<PowerUpManagerComponent>().getPreviousInspirationWord().text, "cat")
        << "the word bought stays rather than give way to a rare one";
}

/// A turn changes the board, and the word that was bought must not go with that change: once the lock on its path has
/// shut, another everyday word that can be played takes its place, and with none the word bought stays.
TEST_F(HazardTest, ABoughtInspirationShowsAWordAfterEachTurn) {
    setConfig("levels/paris/1", R"({"TileGameModeDescription": {}})");
    useWords({"cat", "fox"}, {"cat", "fox"});
    // The two locks are never open together: cat needs gravity down, fox needs it to the left, and
    // with gravity to the right both are shut.
    defineHazard('t', "tiltLockTile", 'T', R"({"TiltLockHazardTileComponent": {"TileDirection": 4}})");
    defineHazard('x', "tiltLockTile", 'X', R"({"TiltLockHazardTileComponent": {"TileDirection": 6}})");
    startLevel({"XXXX", "CAtX", "FOxX"});
    ASSERT_TRUE(useAnInspiration());

    /// The word under the overlays, which must lie on its tiles.
    const auto shown = [this] {
        const WordList::Word& word = component<PowerUpManagerComponent>().getPreviousInspirationWord();
        const auto* const overlays = board().getOverlay(BaseGameboardOverlayComponent::OVERLAY_NAME);
        EXPECT_TRUE(overlays && overlays->size() == word.path.size());
        for (std::size_t i = 0; overlays && i < std::min(overlays->size(), word.path.size()); ++i) {
            const SceneObject* const tile = tileAt(word.path[i].x, word.path[i].y);
            EXPECT_TRUE(std::ranges::any_of(
                *overlays, [&](const SceneObject* overlay) { return overlay->getPosition() == tile->getPosition(); }))
                << word.text << " " << i;
        }
        // Returned as a copy, so it stays as it was when a later turn replaces the word in the
        // manager.
        return word;
    };
    const auto isOpen = [this](const WordList::Word& word) {
        return component<GameboardInformationComponent>().isWordPlayableNow(word);
    };
    EXPECT_EQ(shown().text, "cat") << "the only word that can be played";
    const struct {
        Direction gravity;
        const char* word;
        bool isOpen;
    } turns[] = {
        {Direction::Left, "fox", true},    // cat's lock has shut and fox's has opened
        {Direction::Right, "fox", false},  // both are shut, so the word on show stays
        {Direction::Down, "cat", true},
        {Direction::Down, "cat", true},  // a turn that changes nothing
    };
    for (const auto& turn : turns) {
        SCOPED_TRACE(static_cast<int>(turn.gravity));
        tilt(turn.gravity);
        const WordList::Word word = shown();
        EXPECT_EQ(word.text, turn.word);
        EXPECT_EQ(isOpen(word), turn.isOpen);
    }
    // The one item given was spent on the first use; the changes of word that followed took no
    // other.
    EXPECT_EQ(gameGlobals().getItemManager().getQuantity("items/powerUps/InspirationPowerUp"), 0);
    EXPECT_FALSE(component<HintFormationComponent>().isEnabled());
}

TEST_F(HazardTest, NoWordIsListedThroughLocksThatFaceDifferentWays) {
    defineHazard('u', "tiltLockTile", 'A', R"({"TiltLockHazardTileComponent": {"TileDirection": 0}})");
    defineHazard('t', "tiltLockTile", 'T', R"({"TiltLockHazardTileComponent": {"TileDirection": 4}})");
    defineHazard('p', "tiltLockTile", 'P', R"({"TiltLockHazardTileComponent": {"TileDirection": 0}})");
    // A and P share direction 0, so one turn opens both and cap is listed although both are shut
    // at the start. A with 0 and T with 4 are never open together, so cat is not.
    startLevel({"XXp", "Cut"});
    EXPECT_FALSE(isListed("cat"));
    EXPECT_TRUE(isListed("cap"));
}

}  // namespace
}  // namespace game
