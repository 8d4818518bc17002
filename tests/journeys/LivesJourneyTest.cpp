#include <gmock/gmock.h>

#include "engine/components/rendering/LabelComponent.h"
#include "engine/components/touch/TouchComponent.h"
#include "engine/globals/Globals.h"
#include "engine/globals/paymentsManager/PaymentsManager.h"
#include "engine/utilities/StringUtilities.h"
#include "game/levelState/LevelStatusManagerComponent.h"
#include "support/LevelTest.h"
#include "support/Player.h"

namespace game {
namespace {

using namespace std::chrono_literals;

/// A player on the shipped campaign who plays by touches, and who tells the state of things from what the screens show.
class LivesJourneyTest : public support::LevelTest {
protected:
    static constexpr int FULL_LIVES = 5;

    /// Waits until the button is shown and input has been on for a while, so that the tap is not taken as a second one.
    void press(std::string_view button) {
        ASSERT_TRUE(stepUntil([&] { return isShown(button); })) << button << " in " << states();
        waitForRest();
        tap(button);
    }

    std::string textOf(std::string_view path) const {
        const auto& label = get<engine::SceneObject>(path).requireComponent<engine::LabelComponent>("No label");
        return engine::StringUtilities::join(engine::StringUtilities::split(label.getString(), " \n"), " ");
    }

    std::int64_t tokens() {
        settle();
        return engine::globals().getPaymentsManager().getRealTokenBalance();
    }

    /// Pauses with the back key and confirms that the level is to be left, which counts as a loss.
    void quitLevel() {
        joinLevel();
        pressBack();
        press("QuitButton");
        press("ButtonOne");
        waitForState("levelLostDialog");
    }

    support::Player player{*this};
};

TEST_F(LivesJourneyTest, APlayerWhoLosesBuysMovesGivesUpRunsOutOfLivesWaitsAndPlaysAgain) {
    boot();
    press("PlayButton");
    waitForState("paris");
    EXPECT_EQ(textOf("LivesCount"), std::to_string(FULL_LIVES));
    press("Level1");
    press("StartButton");

    // Careless play wins the first levels, each of which gives back the life that it took, until one runs out of moves.
    for (int wins = 0; player.playBadly().isWon; ++wins) {
        ASSERT_LT(wins, 10) << "Every level forgives careless play";
        press("NextLevelButton");
        press("StartButton");
    }
    ASSERT_EQ(currentState(), "loseEndConditionDialog");
    const std::string level = states().substr(0, states().find('.'));
    screenshot("lives-journey-out-of-moves");
    EXPECT_EQ(textOf("Offer"), "+5 Moves");
    const std::int64_t before = tokens();
    const std::int64_t price = std::stoll(textOf("Price"));
    press("BuyButton");
    ASSERT_TRUE(stepUntil([&] { return states() == level; })) << states();
    EXPECT_EQ(tokens(), before - price);
    EXPECT_EQ(status().getNumberOfMovesRemaining(), 5u);

    EXPECT_FALSE(player.playBadly().isWon);
    press("GiveUpButton");
    waitForState("levelLostDialog");
    screenshot("lives-journey-given-up");
    EXPECT_EQ(textOf("LivesLeft"), std::to_string(FULL_LIVES - 1));
    EXPECT_THAT(textOf("NextLife"), testing::MatchesRegex("[0-2][0-9]:[0-5][0-9]"));

    // Each try takes a life, which leaving the level does not give back.
    for (int lives = FULL_LIVES - 2; lives >= 0; --lives) {
        press("RetryButton");
        press("StartButton");
        quitLevel();
        EXPECT_EQ(textOf("LivesLeft"), std::to_string(lives));
    }
    press("RetryButton");
    waitForState("outOfEnergyDialog");
    EXPECT_EQ(states(), level + ".levelLostDialog.outOfEnergyDialog");
    EXPECT_EQ(textOf("LivesLeft"), "0");
    screenshot("lives-journey-out-of-lives");

    // Half an hour after the first loss, while the game is closed or not, one life has come back.
    advanceClock(30min);
    stepSeconds(1.0f);
    EXPECT_EQ(textOf("LivesLeft"), "1");
    press("CloseButton");
    waitForState("levelLostDialog");
    press("RetryButton");
    press("StartButton");
    ASSERT_TRUE(player.play().isWon);
    press("CloseButton");
    waitForState("paris");
    stepSeconds(1.0f);
    screenshot("lives-journey-back-on-the-map");
    EXPECT_EQ(textOf("LivesCount"), "1");
}

}  // namespace
}  // namespace game
