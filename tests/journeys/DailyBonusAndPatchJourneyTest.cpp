/*
 * Drives a single test through a player's first two days: two wins earn the first daily gift, a
 * restart on the same day offers no other, and a return a day later brings both a content patch
 * and the second gift. The token balance kept in the fixture links the two claims, since each is
 * checked against what the last one left. The patch is made from the shipped level file, and the
 * moves on screen are compared before and after it.
 */
#include "journeys/Journey.h"
#include "stage/files/Files.h"
#include "support/Json.h"

namespace game {
namespace {

using namespace std::chrono_literals;

constexpr char FIRST_LEVEL[] = "data/content/states/levels/paris/1.json";
constexpr int EXTRA_MOVES = 10;

class DailyBonusAndPatchJourneyTest : public support::Journey {
protected:
    /// The first level as shipped, with more moves.
    static std::string firstLevelWithMoves(int moves) {
        Json::Value level = support::parseJson(stage::files::readText(FIRST_LEVEL).value());
        // Only this number changes. jsoncpp adds a missing key instead of failing, so the names
        // must match those in the shipped file.
        level["components"]["LevelStatusManagerComponent"]["NumberOfMoves"] = moves;
        return support::jsonText(level);
    }

    // Needs the gift on screen and tokensBefore holding the balance before the claim: a gift of 5
    // on a balance of 20 must give 25.
    void claimTheDailyGift(const std::string& day, int tokensInIt) {
        press("ClaimButton");
        screenshot("journey-daily-gift-" + day);
        EXPECT_EQ(textOf("TodayDay"), day);
        EXPECT_EQ(tokens(), tokensBefore + tokensInIt);
        press("DoneButton");
        // The next claim counts from here, so a step between two claims that earned or spent
        // tokens would fail it.
        tokensBefore = tokens();
    }

    void comeBackTomorrow() {
        restartHost();
        // The clock moves before the boot, so the game starts up on the new day.
        advanceClock(24h);
        boot();
        goToTheMap();
    }

    int tokensBefore = 0;
};

TEST_F(DailyBonusAndPatchJourneyTest, GiftsOnTwoDaysAndAPatchThatGivesTheFirstLevelMoreMoves) {
    boot();
    press("PlayButton");
    press("Level1");
    press("StartButton");
    ASSERT_TRUE(stepUntil([&] { return isShown("MovesLabel"); }));
    // Read from the screen before the first move, so the patched count can be checked without
    // writing the shipped one here.
    const int shippedMoves = std::stoi(textOf("MovesLabel"));
    ASSERT_TRUE(player.play().isWon);
    press("NextLevelButton");
    press("StartButton");
    ASSERT_TRUE(player.play().isWon);
    press("NextLevelButton");

    ASSERT_TRUE(stepUntil([&] { return isShown("ClaimButton"); })) << "The second win earns a daily gift";
    tokensBefore = tokens();
    EXPECT_EQ(textOf("TodayDay") + " " + textOf("TodayQuantity"), "Day 1 x5");
    claimTheDailyGift("Day 1", 5);
    EXPECT_EQ(states(), "paris.levelStartDialog_3") << "The gift does not stop the journey";
    restart();
    goToTheMap();
    EXPECT_EQ(states(), "paris") << "One gift a day";

    server.publishPatch(2'000'000'000, {{FIRST_LEVEL, firstLevelWithMoves(shippedMoves + EXTRA_MOVES)},
                                        {"patch_version.txt", "spring"}});
    comeBackTomorrow();
    ASSERT_TRUE(stepUntil([&] { return currentState() == "contentUpdateDialogComponent"; })) << states();
    screenshot("journey-content-update");
    press("OkButton");
    // The dialog leads back to the landing page, so the way to the map is taken a second time.
    waitForState("landingPageState");
    goToTheMap();

    ASSERT_TRUE(stepUntil([&] { return isShown("ClaimButton"); })) << states();
    EXPECT_EQ(textOf("TodayQuantity"), "x10");
    claimTheDailyGift("Day 2", 10);
    EXPECT_EQ(states(), "paris");

    press("Level1");
    press("StartButton");
    ASSERT_TRUE(stepUntil([&] { return isShown("MovesLabel"); }));
    EXPECT_EQ(std::stoi(textOf("MovesLabel")), shippedMoves + EXTRA_MOVES);
    screenshot("journey-patched-level");
    EXPECT_TRUE(player.play().isWon);
}

}  // namespace
}  // namespace game
