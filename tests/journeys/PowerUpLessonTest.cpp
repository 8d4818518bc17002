/*
 * Plays the levels whose lessons hand out power-ups, and checks how many the player holds, how
 * many uses the level counts and what the buttons show. A test starts a level file, has the player
 * take turns until the bubble opens with given words, and then taps the power-up's button itself
 * or lets the player finish the lesson. Lent items and items to keep go through the same item
 * manager, whose counts outlast a level start. That is why many tests start the same level twice
 * and compare the counts. Level components are looked up only once a level has been started.
 */
#include <chrono>
#include <string>

#include "engine/components/rendering/LabelComponent.h"
#include "engine/componentsCore/SceneObject.h"
#include "engine/globals/Globals.h"
#include "engine/globals/Navigation.h"
#include "engine/globals/StateManager.h"
#include "engine/utilities/StringUtilities.h"
#include "game/configData/PowerUpItem.h"
#include "game/globals/GameGlobals.h"
#include "game/globals/ItemManager.h"
#include "game/globals/LevelProgressionManager.h"
#include "game/levelState/LevelStatusManagerComponent.h"
#include "game/levelState/bonusTiles/BonusTileFormationComponent.h"
#include "game/levelState/hazards/BreakableHazardTileComponent.h"
#include "game/levelState/powerUps/BasePowerUpComponent.h"
#include "game/levelState/powerUps/PowerUpManagerComponent.h"
#include "game/levelState/tutorial/TutorialComponent.h"
#include "game/mapState/LevelStartDialogStateParameters.h"
#include "game/mapState/MapStates.h"
#include "support/LevelTest.h"
#include "support/Player.h"

namespace game {
namespace {

using namespace std::chrono_literals;

// These paths are the names that the item manager counts by. The level's own count of uses takes
// the last part alone, such as "HammerPowerUp".
constexpr char SONGBIRD[] = "items/powerUps/TwitterPowerUp";
constexpr char COMPANIONS[] = "items/powerUps/TravelCompanionsPowerUp";
constexpr char HAMMER[] = "items/powerUps/HammerPowerUp";
constexpr char LINE_BLASTER[] = "items/powerUps/VerticalLineBonusTilePowerUp";

class PowerUpLessonTest : public support::LevelTest {
protected:
    static ItemManager& items() { return gameGlobals().getItemManager(); }

    // Starts the level from its beginning, even if it is already open, and plays until the
    // tutorial reports its end. A turn that cannot be taken is a fatal failure, but that returns
    // from this helper only and the calling test runs on.
    void finishLesson(const std::string& level) {
        startLevelFile("states/levels/" + level);
        while (!component<TutorialComponent>().isTutorialOver()) ASSERT_TRUE(player.takeTurn());
    }

    // The pause before the tap and the two steps after it are part of the helper, so a caller can
    // check the result of the tap at once.
    void tapButton(std::string_view name) {
        skip(600ms);
        tap(name);
        step(2);
    }

    /// Without the line breaks of wrapping; empty between steps.
    std::string bubbleText() const {
        using engine::StringUtilities;
        // A missing bubble, an object of another type and a bubble without a label all come out as
        // null here, and so as an empty text.
        const auto* const bubble = dynamic_cast<const engine::SceneObject*>(find("Bubble"));
        const auto* const label = bubble ? bubble->getComponent<engine::LabelComponent>() : nullptr;
        // Splitting at spaces and newlines and joining with single spaces makes the text
        // independent of the wrapping: "Here's a\nsongbird" reads "Here's a songbird".
        return label ? StringUtilities::join(StringUtilities::split(label->getString(), " \n"), " ") : "";
    }

    // Unlike bubbleText(), this has no fallback: the path must name an object that has a label.
    std::string textOf(std::string_view path) const {
        return get<engine::SceneObject>(path).getComponent<engine::LabelComponent>()->getString();
    }

    // Takes no turn if the bubble already opens with these words. The text is looked at before
    // each turn, so five turns may pass (0 to 4) and the check fails when a sixth would be needed.
    void takeTurnsUntilTheBubbleSays(std::string_view start) {
        for (int turn = 0; !bubbleText().starts_with(start); ++turn) {
            ASSERT_LT(turn, 5) << "the lesson never says " << start;
            ASSERT_TRUE(player.takeTurn());
        }
        stepSeconds(0.5f);
    }

    support::Player player{*this};
};

TEST_F(PowerUpLessonTest, TheSongbirdLessonLendsOneBirdForThatLevelOnly) {
    startLevelFile("states/levels/kyoto/24");
    takeTurnsUntilTheBubbleSays("Here's a songbird");
    ASSERT_EQ(items().getQuantityWithTemporaryItems(SONGBIRD), 1u);
    // Looked up once and read again after the bird has flown, so no level may be started between
    // the two reads.
    const auto& meter = component<BonusTileFormationComponent>();
    const unsigned toGo = meter.getTilesToClearUntilNextBonusTile();

    tapButton("SongbirdButton");
    tapButton("ConfirmPowerUp");
    // This also holds if no power-up ever became active. The checks on the meter and on the count
    // below show that the bird was really used.
    ASSERT_TRUE(stepUntil([&] { return !component<PowerUpManagerComponent>().getLatestActivePowerUp(); }));
    EXPECT_LT(meter.getTilesToClearUntilNextBonusTile(), toGo);
    EXPECT_EQ(items().getQuantityWithTemporaryItems(SONGBIRD), 0u);
    EXPECT_TRUE(stepUntil([&] { return component<TutorialComponent>().isTutorialOver(); }));

    startLevelFile("states/levels/kyoto/24");
    EXPECT_FALSE(player.findTutorialStep());
    EXPECT_EQ(items().getQuantityWithTemporaryItems(SONGBIRD), 0u);
}

TEST_F(PowerUpLessonTest, ABirdLentAndNotSpentIsGoneFromTheButtonOnARestart) {
    startLevelFile("states/levels/kyoto/24");
    takeTurnsUntilTheBubbleSays("Here's a songbird");
    ASSERT_EQ(items().getQuantityWithTemporaryItems(SONGBIRD), 1u);

    startLevelFile("states/levels/kyoto/24");
    // No turn is taken after the restart, so the count is read before the player moves the lesson
    // on to lend another bird.
    step(2);
    EXPECT_EQ(items().getQuantityWithTemporaryItems(SONGBIRD), 0u);
    EXPECT_EQ(get<engine::SceneObject>("SongbirdCount").getComponent<engine::LabelComponent>()->getString(), "+");
}

TEST_F(PowerUpLessonTest, TheLessonsHammerSmashesACrateAndALaterOneASandedTileWhole) {
    // Each cell holds a cover of three hits.
    const auto smash = [&](support::Cell cell) {
        // Holds the object and not the cell, because another tile may stand in the cell once this
        // one is gone.
        const stage::Ref<engine::SceneObject> covered = tileAt(cell.x, cell.y);
        ASSERT_TRUE(covered->getComponent<BreakableHazardTileComponent>());
        tapCell(cell.x, cell.y);
        ASSERT_TRUE(stepUntil([&] { return !component<PowerUpManagerComponent>().getLatestActivePowerUp(); }));
        waitForIdle();
        EXPECT_FALSE(covered->isInScene());
        EXPECT_EQ(items().getQuantityWithTemporaryItems(HAMMER), 0u);
    };

    startLevelFile("states/levels/paris/8");
    takeTurnsUntilTheBubbleSays("Here is a hammer");
    tapButton("HammerButton");
    takeTurnsUntilTheBubbleSays("Now tap a tile or a crate");
    smash({1, 0});
    screenshot("hammered-crate");
    EXPECT_TRUE(stepUntil([&] { return component<TutorialComponent>().isTutorialOver(); }));

    finishLesson("cairo/14");
    // Set only after the lesson is over, so that exactly one hammer is at hand and smash() can
    // expect none to be left.
    items().setQuantity(HAMMER, 1, "test");
    tapButton("HammerButton");
    smash({1, 2});
    screenshot("hammered-sand");
}

// "Here is a hammer" means one smash: a lesson begun again after a quit, before its hammer was swung, gives no second.
TEST_F(PowerUpLessonTest, TheHammerLessonGivesOneSmashHoweverOftenItBegins) {
    startLevelFile("states/levels/paris/8");
    takeTurnsUntilTheBubbleSays("Here is a hammer");
    startLevelFile("states/levels/paris/8");
    takeTurnsUntilTheBubbleSays("Here is a hammer");
    // A second gift on top of the unused first would show "2".
    EXPECT_EQ(textOf("HammerCount"), "1");
    tapButton("HammerButton");
    takeTurnsUntilTheBubbleSays("Now tap a tile");
    tapCell(3, 1);
    ASSERT_TRUE(stepUntil([&] { return component<TutorialComponent>().isTutorialOver(); }));
    waitForIdle();
    EXPECT_EQ(items().getQuantityWithTemporaryItems(HAMMER), 0u);
    EXPECT_EQ(textOf("HammerCount"), "+");
}

// A lent power-up goes with its level, so a lesson left with it unused is shown again, and lends it again: the lesson's
// one use in all, and the player's own stay as they were.
TEST_F(PowerUpLessonTest, ALessonLeftBeforeItsLentPowerUpIsUsedLendsItAgain) {
    // The hammer's lesson is left one bubble after its offer, when it already asks for a tile, and
    // the songbird's at the offer itself.
    const struct {
        const char* level;
        const char* leftAt;
        const char* item;
        const char* powerUp;
    } lessons[] = {
        {"paris/8", "Now tap a tile", HAMMER, "HammerPowerUp"},
        {"kyoto/24", "Here's a songbird", SONGBIRD, "TwitterPowerUp"},
    };
    boot();
    for (const auto& [level, leftAt, item, powerUp] : lessons) {
        SCOPED_TRACE(level);
        // The player owns two and the lesson lends one, so one use leaves 2 + 1 - 1 = 2. If the
        // second beginning lent nothing, the use would come out of the player's own and leave 1.
        items().setQuantity(item, 2, "test");
        startLevelFile(std::string("states/levels/") + level);
        takeTurnsUntilTheBubbleSays(leftAt);

        finishLesson(level);
        EXPECT_EQ(status().getNumPowerUpUses(powerUp), 1u);
        EXPECT_EQ(items().getQuantityWithTemporaryItems(item), 2u);
    }
}

// A gift to keep is given when its step shows, so a lesson that a quit there would show again would give it twice.
TEST_F(PowerUpLessonTest, TheLineBlasterLessonGivesOneHoweverOftenItBegins) {
    startLevelFile("states/levels/cairo/18");
    takeTurnsUntilTheBubbleSays("A free Line Blaster");
    startLevelFile("states/levels/cairo/18");
    // The lesson may not show at all on the second start, in which case the loop takes no turn.
    for (int turn = 0; player.findTutorialStep(); ++turn) {
        ASSERT_LT(turn, 5);
        ASSERT_TRUE(player.takeTurn());
    }
    // Counts without temporary items, since this gift is the player's to keep.
    EXPECT_EQ(items().getQuantity(LINE_BLASTER), 1u);
}

TEST_F(PowerUpLessonTest, TheCompanionsLessonGivesOneToChooseBeforeALaterLevel) {
    finishLesson("kyoto/22");
    EXPECT_EQ(items().getQuantity(COMPANIONS), 1u);

    startLevelFile("states/levels/kyoto/22");
    EXPECT_FALSE(player.findTutorialStep());
    EXPECT_EQ(items().getQuantity(COMPANIONS), 1u);
}

// A lesson that gives a power-up for the start card is told again on the card, where it can be picked: on the first
// card that opens once its level is won, unless that card's level cannot take it, and once.
TEST_F(PowerUpLessonTest, TheStartCardAfterAGiftTellsHowToPickIt) {
    const struct {
        const char* giftLevel;
        const char* nextLevel;
        const char* item;
        const char* lesson;
        const char* button;
    } gifts[] = {
        {"cairo/18", "cairo/19", LINE_BLASTER, "Here is your free Line Blaster!", "LineBlasterButton"},
        {"kyoto/22", "kyoto/23", COMPANIONS, "Here are your Travel Companions!", "CompanionsButton"},
    };
    for (const auto& [giftLevel, nextLevel, item, lesson, button] : gifts) {
        SCOPED_TRACE(giftLevel);
        // Opens the start card over whatever is showing and returns its bubble's text, empty if it
        // has no lesson. Each call needs a closeTheCard() after it, or the cards pile up.
        const auto lessonOnTheCardOf = [&](const std::string& level) {
            engine::pushSceneState(mapStates::LEVEL_START_DIALOG,
                                   std::make_shared<LevelStartDialogStateParameters>("states/levels/" + level, false));
            waitForRest();
            return bubbleText();
        };
        const auto closeTheCard = [&] {
            engine::globals().getStateManager().popState();
            step();
        };
        finishLesson(giftLevel);
        ASSERT_EQ(items().getQuantity(item), 1u);
        EXPECT_EQ(lessonOnTheCardOf(nextLevel), "") << "before its level is won";
        closeTheCard();

        // Setting a score stands for winning the level. The order of the cards matters from here:
        // the one that cannot take the item comes first, which shows that it does not use up the
        // lesson.
        gameGlobals().getLevelProgressionManager().setScoreForLevel(std::string("states/levels/") + giftLevel, 1000);
        EXPECT_EQ(lessonOnTheCardOf("paris/3"), "") << "on a card whose level cannot take it";
        closeTheCard();
        EXPECT_THAT(lessonOnTheCardOf(nextLevel), testing::StartsWith(lesson));
        stepSeconds(0.5f);
        screenshot(std::string("start-card-lesson-") + button);
        tapButton("TapToContinue");
        // The bubble has to be gone before the button is tapped, so that the tap picks the item.
        EXPECT_EQ(bubbleText(), "");
        tapButton(button);
        EXPECT_TRUE(isShown(std::string(button) + "/Checkmark"));
        closeTheCard();

        EXPECT_EQ(lessonOnTheCardOf(nextLevel), "") << "a second time";
        closeTheCard();
    }
}

TEST_F(PowerUpLessonTest, TheSwapAndInspirationLessonsUseTheOneTheyLendAndNoneOfTheirOwn) {
    boot();
    // A std::string and not a const char*, because the path is put together with + from a literal.
    for (const std::string powerUp : {"SwapTilesPowerUp", "InspirationPowerUp"}) {
        items().setQuantity("items/powerUps/" + powerUp, 2, "test");
    }
    finishLesson("cairo/13");
    EXPECT_EQ(status().getNumPowerUpUses("SwapTilesPowerUp"), 1u);
    // The row starts as "ODG" and reads "DOG" after the swap.
    EXPECT_EQ(rows().back().substr(0, 3), "DOG") << "the O and the D trade places";

    finishLesson("cairo/15");
    EXPECT_EQ(status().getNumPowerUpUses("InspirationPowerUp"), 1u);
    for (const std::string powerUp : {"SwapTilesPowerUp", "InspirationPowerUp"}) {
        EXPECT_EQ(items().getQuantityWithTemporaryItems("items/powerUps/" + powerUp), 2u) << powerUp;
    }
}

/// A lesson that offers a power-up, and the button of that power-up.
struct Offer {
    const char* level;
    const char* bubble;
    const char* button;
    // The display name, such as "Swap", and not the name that uses are counted by,
    // "SwapTilesPowerUp".
    const char* powerUp;
};

class PowerUpOfferTest : public PowerUpLessonTest, public testing::WithParamInterface<Offer> {};

// A step that ended on a tap anywhere would take the tap on the button for itself, and the button would not hear it.
TEST_P(PowerUpOfferTest, TheFirstTapOnThePowerUpThatTheLessonOffersUsesIt) {
    const Offer& offer = GetParam();
    startLevelFile(std::string("states/levels/") + offer.level);
    // A fatal failure inside the helper would not stop this test by itself. The wrapper does, so
    // the button is not tapped under the wrong bubble.
    ASSERT_NO_FATAL_FAILURE(takeTurnsUntilTheBubbleSays(offer.bubble));
    tapButton(offer.button);
    // Read straight after the one tap, with no further wait, so a tap that was spent on closing
    // the bubble leaves nothing active and fails.
    const BasePowerUpComponent* const used = component<PowerUpManagerComponent>().getLatestActivePowerUp();
    ASSERT_TRUE(used);
    EXPECT_EQ(used->getPowerUpItem().getDisplayName(), offer.powerUp);
}

// The display name becomes the end of the test's name, as in ".../Hammer", so it must be unique in
// this list and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Lessons, PowerUpOfferTest,
                         testing::Values(Offer{"paris/8", "Here is a hammer", "HammerButton", "Hammer"},
                                         Offer{"cairo/13", "Here's a free Swap", "SwapButton", "Swap"},
                                         Offer{"cairo/15", "Stuck for a word?", "InspirationButton", "Inspiration"},
                                         Offer{"kyoto/24", "Here's a songbird", "SongbirdButton", "Songbird"}),
                         [](const testing::TestParamInfo<Offer>& info) { return std::string(info.param.powerUp); });

TEST_F(PowerUpLessonTest, TheHammerLessonSmashesTheFirstTileThatThePlayerTaps) {
    startLevelFile("states/levels/paris/8");
    takeTurnsUntilTheBubbleSays("Here is a hammer");
    tapButton("HammerButton");
    takeTurnsUntilTheBubbleSays("Now tap a tile");
    screenshot("hammer-lesson-swing");
    // Read once the hammer is picked but not swung, so the test shows that the swing is what takes
    // it from the count.
    const auto hammers = items().getQuantityWithTemporaryItems(HAMMER);
    tapCell(3, 1);
    ASSERT_TRUE(stepUntil([&] { return component<TutorialComponent>().isTutorialOver(); }));
    EXPECT_EQ(status().getNumPowerUpUses("HammerPowerUp"), 1u);
    EXPECT_EQ(items().getQuantityWithTemporaryItems(HAMMER), hammers - 1);
    EXPECT_FALSE(component<PowerUpManagerComponent>().getLatestActivePowerUp());
}

}  // namespace
}  // namespace game
