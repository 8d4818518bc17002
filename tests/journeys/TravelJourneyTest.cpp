#include <cctype>
#include <cstdlib>

#include <gmock/gmock.h>

#include "engine/components/rendering/LabelComponent.h"
#include "engine/components/touch/TouchComponent.h"
#include "engine/components/ui/scroll/RotatableTableView.h"
#include "engine/components/ui/scroll/TableViewComponent.h"
#include "engine/globals/Globals.h"
#include "engine/globals/paymentsManager/PaymentsManager.h"
#include "engine/utilities/StringUtilities.h"
#include "game/globals/GameGlobals.h"
#include "game/globals/LevelProgressionManager.h"
#include "game/levelState/LevelStatusManagerComponent.h"
#include "support/LevelTest.h"
#include "support/Player.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// A player on the shipped campaign who travels from the first city to the end of the road by touches, and who tells
/// the state of things from what the screens show.
class TravelJourneyTest : public support::LevelTest {
protected:
    static constexpr const char* PLAYER = "Alex";
    static constexpr int MOST_TRIES = 4;

    static LevelProgressionManager& progression() { return gameGlobals().getLevelProgressionManager(); }
    static std::string city(const std::string& name) { return "states/maps/progression/" + name; }
    static std::string level(const std::string& cityName, int number) {
        return "states/levels/" + cityName + "/" + std::to_string(number);
    }

    /// What the player has won between two sessions, recorded as the end of a level records it. These levels are not
    /// what the journey is about, and playing each one would only make it longer.
    static void wonMeanwhile(const std::string& cityName, int first, int last, unsigned stars) {
        for (int number = first; number <= last; ++number) {
            progression().setScoreForLevel(level(cityName, number), 1000);
            progression().setNumberOfMasteryEarnedForLevel(level(cityName, number), stars);
        }
        progression().setHighestUnlockedLevelName(city(cityName), level(cityName, last));
    }

    /// Waits until the button is shown and input has been on for a while, so that the tap is not taken as a second one.
    void press(std::string_view button) {
        ASSERT_TRUE(stepUntil([&] { return isShown(button); })) << button << " in " << states();
        waitForRest();
        tap(button);
    }

    void waitForStates(const std::string& expected) {
        ASSERT_TRUE(stepUntil([&] { return states() == expected; })) << states() << " is not " << expected;
        waitForRest();
    }

    /// From the landing page to the map of the current city.
    void openMap(const std::string& cityName) {
        press("PlayButton");
        waitForStates(cityName);
    }

    /// Without the blanks and line breaks that fitting adds.
    static std::string plain(const std::string& text) {
        using engine::StringUtilities;
        return StringUtilities::join(StringUtilities::split(text, " \n"), " ");
    }

    std::string textOf(std::string_view path) const {
        return plain(get<engine::SceneObject>(path).requireComponent<engine::LabelComponent>("No label").getString());
    }

    std::int64_t shownTokens() const { return std::stoll(textOf("TokenCount")); }

    /// The package of the store that carries this tag: taps it, and gives the number of tokens it holds.
    std::int64_t buyPackageTagged(const std::string& tag) {
        const auto& packages = *get<engine::SceneObject>("Packages").getComponentDynamic<engine::TableViewComponent>();
        for (int row = 0; const auto* const cell = packages.getTableView()->cellAtIndex(row); ++row) {
            const stage::Node& face = *cell->getChildren().front();
            const auto label = [&](const std::string& name) {
                for (const auto& child : face.getChildren()) {
                    if (child->getName() != name) continue;
                    const auto& object = dynamic_cast<const engine::SceneObject&>(*child);
                    return plain(object.requireComponent<engine::LabelComponent>("No label").getString());
                }
                return std::string();
            };
            if (label("Tag") != tag) continue;
            const std::int64_t amount = std::stoll(label("Amount"));
            tap(face.convertToWorldSpace({}));  // A purchase closes the store.
            settle();
            return amount;
        }
        throw std::runtime_error("No package is tagged " + tag);
    }

    /// A letter tile near the middle of the board's window, for a power-up to aim at.
    support::Cell findLetterTile() const {
        const Rows shown = rows();
        const int height = static_cast<int>(shown.size());
        const int width = static_cast<int>(shown.front().size());
        for (int distance = 0; distance < width + height; ++distance) {
            for (int y = 0; y < height; ++y) {
                for (int x = 0; x < width; ++x) {
                    if (std::abs(x - width / 2) + std::abs(y - height / 2) != distance) continue;
                    if (std::isupper(static_cast<unsigned char>(letterAt(x, y)))) return {x, y};
                }
            }
        }
        throw std::runtime_error("The board has no letter tile");
    }

    /// Plays the level that is opening until it is won, trying again after a loss.
    void playUntilWon() {
        for (int tries = 1; !player.play().isWon; ++tries) {
            ASSERT_LT(tries, MOST_TRIES) << "The level is never won";
            press("GiveUpButton");
            press("RetryButton");
            press("StartButton");
        }
    }

    support::Player player{*this};
};

TEST_F(TravelJourneyTest, APlayerBuysAHammerOpensThreeGatesThreeWaysAndReachesTheEndOfTheRoad) {
    // A returning player, who has won the first four levels of Paris with two stars each.
    boot();
    wonMeanwhile("paris", 1, 4, 2);
    progression().setHighestUnlockedLevelName(city("paris"), level("paris", 5));
    restart();
    press("PlayButton");
    waitForStates("paris.dailyBonus");
    press("ClaimButton");
    press("DoneButton");
    waitForStates("paris");

    const std::int64_t tokensAtFirst = shownTokens();
    press("StoreButton");
    waitForStates("paris.tokenStoreTableView");
    screenshot("travel-journey-store");
    const std::int64_t bought = buyPackageTagged("Most Popular");
    waitForStates("paris");
    EXPECT_EQ(shownTokens(), tokensAtFirst + bought);

    press("Level5");
    press("StartButton");
    playUntilWon();

    // The stars of Paris open the river's gate on the way to the next level.
    press("NextLevelButton");
    waitForStates("paris.paris_1");
    screenshot("travel-journey-gate-by-stars");
    const std::string stars = textOf("StarCount");
    EXPECT_GE(std::stoi(stars), std::stoi(stars.substr(stars.find('/') + 1))) << stars;
    press("UnlockButton");
    waitForStates("paris.levelStartDialog_6");
    press("CloseButton");
    waitForStates("paris");
    EXPECT_TRUE(isShown("MiddleGate/Open"));

    // On another day, three more levels won with a star each. Power-ups come with the eighth.
    wonMeanwhile("paris", 6, 8, 1);
    progression().setHighestUnlockedLevelName(city("paris"), level("paris", 9));
    restart();
    openMap("paris");

    // A hammer, bought in the level once its lesson is over, smashes one tile for no move.
    press("Level9");
    press("StartButton");
    joinLevel();
    while (player.findTutorialStep()) player.takeTurn();
    press("HammerButton");
    waitForStates("9.purchasePowerUpDialog");
    const std::int64_t price = std::stoll(textOf("Price"));
    const std::int64_t tokensBeforeHammer = engine::globals().getPaymentsManager().getRealTokenBalance();
    press("PurchaseButton");
    settle();
    EXPECT_EQ(engine::globals().getPaymentsManager().getRealTokenBalance(), tokensBeforeHammer - price);
    const Rows before = rows();
    const unsigned moves = status().getNumberOfMovesRemaining();
    const support::Cell target = findLetterTile();
    tapCell(target.x, target.y);
    waitForIdle();
    screenshot("travel-journey-hammered");
    EXPECT_NE(rows(), before);
    EXPECT_EQ(status().getNumberOfMovesRemaining(), moves);
    EXPECT_TRUE(playedWords().empty());
    playUntilWon();

    press("CloseButton");
    waitForStates("paris");

    // Later the last level of Paris, won with a star, which leaves too few for the last gate: friends help.
    wonMeanwhile("paris", 10, 10, 1);
    restart();
    openMap("paris");
    setSetting("facebookUser", PLAYER);
    press("LastGate");
    waitForStates("paris.paris_2");
    press("ConnectButton");
    press("OkButton");
    waitForStates("paris.paris_2");
    press("AskButton");
    waitForStates("paris.paris_2.mfs");
    press("SendButton");
    settle();
    const std::vector<support::User> helpers{server.facebookUser("Amara Okafor"), server.facebookUser("Bruno Silva"),
                                             server.facebookUser("Daniel Kim")};
    for (const support::User& helper : helpers) {
        EXPECT_THAT(server.requestsTo(helper), ElementsAre(HasSubstr("zone_gate_request"))) << helper.name;
    }
    press("CloseButton");
    press("CloseButton");
    waitForStates("paris");

    // The friends answer while the game is in the background; it looks again when it comes back.
    for (const support::User& helper : helpers) {
        server.sendRequest(helper, server.facebookUser(PLAYER),
                           R"({"type": "zone_gate_gift", "request_id": "paris_2"})");
    }
    minimize();
    restore();
    settle();
    press("LastGate");
    waitForStates("paris.paris_2");
    screenshot("travel-journey-gate-by-friends");
    EXPECT_EQ(textOf("AskButton"), "Unlock Now!");
    EXPECT_TRUE(isShown("Check3"));
    press("AskButton");
    settle();
    waitForStates("cairo.giftingDialog");
    press("CloseButton");
    waitForStates("cairo");
    screenshot("travel-journey-cairo");
    EXPECT_EQ(textOf("CitySign"), "Cairo");
    EXPECT_EQ(textOf("Level1/Number"), "11");

    // The first level of the next city, played; later the rest of its first half, with too few stars for its gate.
    press("Level1");
    press("StartButton");
    playUntilWon();
    press("CloseButton");
    waitForStates("cairo");
    wonMeanwhile("cairo", 12, 15, 1);
    restart();
    openMap("cairo");
    const std::int64_t tokensAtTheNile = shownTokens();
    press("MiddleGate");
    waitForStates("cairo.cairo_1");
    screenshot("travel-journey-gate-by-tokens");
    const std::int64_t toll = std::stoll(textOf("Toll"));
    press("PayButton");
    settle();
    waitForStates("cairo.levelStartDialog_16");
    EXPECT_EQ(shownTokens(), tokensAtTheNile - toll);

    // Much later, everything but the very last level has been won.
    wonMeanwhile("cairo", 16, 20, 2);
    wonMeanwhile("kyoto", 21, 29, 2);
    progression().setHighestUnlockedLevelName(city("kyoto"), level("kyoto", 30));
    progression().setCurrentCityName(city("kyoto"));
    restart();
    openMap("kyoto");
    press("Level10");
    press("StartButton");
    playUntilWon();
    stepSeconds(3.0f);
    screenshot("travel-journey-last-win");
    press("NextLevelButton");
    waitForStates("kyoto.journeyEndDialog");
    screenshot("travel-journey-end");
    press("OkButton");
    waitForStates("kyoto");
    EXPECT_TRUE(progression().isLevelBeaten(level("kyoto", 30)));
}

}  // namespace
}  // namespace game
