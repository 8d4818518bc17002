/*
 * Plays small levels to their end and walks through the dialogs that follow, by taps, by the back
 * key and by double taps. The helpers of the first fixture build on one another: one starts a
 * board, others lose or win it with a single word, and others go on from the lost level or the
 * pause menu. Each test then reads the stack of states, the labels, the lives, the token balance
 * and the events sent so far. Those events add up over a whole test, so tests that repeat an
 * action compare with an earlier count. The last fixture runs through the same dialogs at several
 * screen sizes and with the device turned.
 */
#include <functional>

#include "engine/components/rendering/DisplayNodes.h"
#include "engine/components/touch/TouchComponent.h"
#include "engine/components/ui/scroll/RotatableScrollView.h"
#include "engine/components/ui/scroll/ScrollViewComponent.h"
#include "engine/components/utility/ValueRegistryComponent.h"
#include "engine/globals/StateManager.h"
#include "engine/globals/newAuthManager/AuthManager.h"
#include "engine/scenesCore/SceneState.h"
#include "game/UI/levelState/leaderboard/LeaderboardPanelComponent.h"
#include "game/globals/ItemManager.h"
#include "game/globals/VirtualCurrencySpendManager.h"
#include "interface/HudTest.h"
#include "stage/scene/Director.h"
#include "support/Outbox.h"
#include "support/Speakers.h"

namespace support {
namespace {

using engine::globals;
using game::gameGlobals;
using game::ItemManager;
using testing::ElementsAre;
using testing::SizeIs;

// One word spends the only move. The goal stays at the 30 tiles that the base fixture configures,
// so a word of three letters loses the level.
constexpr char ONE_MOVE[] = R"({"LevelStatusManagerComponent": {"NumberOfMoves": 1}})";
// CAT clears three tiles, which is the whole goal, so the same single move wins. The last mastery
// level lies far above what a test scores in play: 12000 and a word pass 1000 and 2000 but not
// 900000, which gives two stars.
constexpr char ONE_WORD_WINS[] = R"({"TileGameModeComponent": {"NumberOfTilesToClear": 3},
    "LevelStatusManagerComponent": {"NumberOfMoves": 1, "MasteryLevels": [1000, 2000, 900000]}})";

class LevelDialogsTest : public HudTest {
protected:
    static ItemManager& items() { return gameGlobals().getItemManager(); }
    // Lives are kept as the quantity of an item, so they are read and set through the same manager
    // as the power-ups.
    static unsigned lives() { return items().getQuantity(ItemManager::ENERGY_KEY); }
    static void setLives(int lives) { items().setQuantity(ItemManager::ENERGY_KEY, lives, ""); }
    static game::VirtualCurrencySpendManager& wallet() { return gameGlobals().getVirtualCurrencySpendManager(); }

    // CAT, DOG and BIRD can each be played along a row. The default adds no settings, which leaves
    // the level with moves to spare for tests that only need it open.
    void start(std::string_view components = "{}") { startLevel({"CATS", "DOGS", "BIRD"}, components); }

    // Leaves the offer of more moves on top of the level, with no moves remaining. The callers go
    // on from there by buying, giving up or going back.
    void runOutOfMoves() {
        start(ONE_MOVE);
        playWord("CAT");
        waitForDialog("loseEndConditionDialog");
    }

    /// Gives up a lost level with no life left and asks to try again, which offers lives for tokens.
    void retryWithoutALife() {
        // The lives are emptied while the offer is still open, before the loss is accepted, so
        // that the retry finds none and leads to the refill dialog instead of the start card.
        setLives(0);
        tap("GiveUpButton");
        waitForDialog("levelLostDialog");
        tap("RetryButton");
        waitForDialog("outOfEnergyDialog");
    }

    // Leaves the won dialog on top, worth two stars. It returns as soon as the dialog is there,
    // without the pause for it to stand still, so that a caller can still catch the score rolling
    // up.
    void win() {
        start(ONE_WORD_WINS);
        // The points must come before the word, because the word ends the level.
        status().addToScore(12000);
        playWord("CAT");
        waitForState("levelWonDialog");
    }

    // Needs the level itself on top, where its settings button can be tapped. The question stays
    // open for the caller to answer.
    void askToQuit() {
        tap("LevelSettingsButton");
        waitForDialog("levelSettingsDialog");
        tap("QuitButton");
        waitForDialog("confirmationDialog");
    }

    // The setting names the user who logs in, and must be made before the login. Whether the login
    // succeeds is not checked here: a test that has the login cancelled gets the user back all the
    // same.
    User logIn() {
        const User user = server.facebookUser("Alex");
        setSetting("facebookUser", "Alex");
        globals().getAuthManager().loginToFacebook();
        settle();
        return user;
    }
};

TEST_F(LevelDialogsTest, ThePauseMenuSilencesTheMusicAndTheClicks) {
    boot();
    support::Speakers speakers;  // Booting opens a sound device of its own.
    start();
    // This second is played and thrown away, and only the half second after it is judged. The
    // later pairs of calls work the same way, so that what sounded before a tap has died down.
    speakers.listen(1.0f);
    EXPECT_FALSE(speakers.listen(0.5f).isSilent()) << "the city's music";

    tap("LevelSettingsButton");
    waitForDialog("levelSettingsDialog");
    tap("MusicToggle");
    tap("SoundToggle");
    speakers.listen(1.0f);
    EXPECT_TRUE(speakers.listen(0.5f).isSilent());
    // This toggle is tapped only for the click that it makes. The music is off by now, so a sound
    // could come only from the click.
    tap("HintsToggle");
    EXPECT_TRUE(speakers.listen(0.5f).isSilent()) << "a click with the sounds off";

    tap("SoundToggle");
    speakers.listen(1.0f);
    tap("HintsToggle");
    EXPECT_FALSE(speakers.listen(0.5f).isSilent()) << "a click with the sounds on";
    // Lets the last click fade. The music toggle clicks too, as the sounds are on again, so
    // another second passes before the music is judged alone.
    speakers.listen(1.0f);
    tap("MusicToggle");
    speakers.listen(1.0f);
    EXPECT_FALSE(speakers.listen(0.5f).isSilent()) << "the music is back";
}

TEST_F(LevelDialogsTest, WinningRollsTheScoreUpAndTracksOneView) {
    win();
    // The final score is taken from the level, since the label is still counting towards it.
    const unsigned score = status().getScore();
    stepSeconds(0.7f);
    // After 0.7 seconds the label must stand strictly between zero and the score, and a second
    // later it must have arrived. A label that jumped straight to the end would fail here.
    EXPECT_THAT(std::stoul(textOf("ScoreLabel")), testing::AllOf(testing::Gt(0u), testing::Lt(score)));
    stepSeconds(1.0f);
    EXPECT_EQ(textOf("ScoreLabel"), std::to_string(score));
    EXPECT_EQ(textOf("BestScoreLabel"), std::to_string(score));
    EXPECT_TRUE(isShown("StarOn2") && isShown("BestOn2"));
    EXPECT_FALSE(isShown("StarOn3") || isShown("BestOn3"));
    // Events read as phylum/class/genus, and a view has no phylum, hence the leading slash. The
    // list must match exactly, so a second view sent while the score rolls would fail.
    EXPECT_THAT(flows("success_screen"), ElementsAre("/view/mastery_star_2"));

    tap("ShareButton");
    settle();
    // The shared text writes the score with commas, unlike the label: 12000 would read 12,000.
    EXPECT_THAT(outbox(*this, "shares", "text").at(0).asString(),
                testing::HasSubstr(engine::StringUtilities::getNumberWithCommas(score)));

    tap("RetryButton");
    waitForDialog("levelStartDialog_1");
    // The won dialog remains under the start card, so its close event is looked for only after the
    // whole stack is emptied. The order of the events is left open, but each must come once.
    globals().getStateManager().popAllStates();
    EXPECT_THAT(flows("success_screen"), testing::UnorderedElementsAre("/view/mastery_star_2", "/close/mastery_star_2",
                                                                       "replay_button/click/mastery_star_2"));
}

TEST_F(LevelDialogsTest, NextLeadsBackToTheMap) {
    win();
    stepSeconds(0.7f);
    tap("NextLevelButton");
    // The names of the stack start with the city only when the level is gone from beneath the
    // dialog, so this waits for the map itself.
    EXPECT_TRUE(stepUntil([this] { return states().starts_with("paris"); }));
    EXPECT_THAT(flows("success_screen"), testing::Contains("next_level_button/click/mastery_star_2"));
}

TEST_F(LevelDialogsTest, AHigherScoreOnTheLeaderboardBecomesTheBest) {
    // The level is won by hand here, as the friend's data must be loaded between the start and the
    // winning word. It also leaves out the extra 12000 points, so that the play itself earns less
    // than two stars.
    start(ONE_WORD_WINS);
    // The login runs first, as it yields the user whose score is set.
    server.setScore(logIn(), LEVEL, 950000);
    // The cache is emptied so that the preload has to fetch the new score rather than keep an
    // older answer.
    globals().getLeaderboardManager().clearCache();
    globals().getLeaderboardManager().preloadFacebookFriendsLeaderboardData(LEVEL);
    settle();

    playWord("CAT");
    waitForDialog("levelWonDialog");
    EXPECT_EQ(textOf("BestScoreLabel"), "950000");
    // The server's 950000 is taken over as the player's own best. It passes the last mastery level
    // of 900000, so the best row shows three stars while the row for this play does not reach two.
    EXPECT_EQ(progression().getScoreForLevel(LEVEL), 950000u);
    EXPECT_TRUE(isShown("BestOn3"));
    EXPECT_FALSE(isShown("StarOn2"));
}

TEST_F(LevelDialogsTest, BuyingMovesPlaysOnAndGivingUpCostsALife) {
    runOutOfMoves();
    EXPECT_EQ(textOf("Offer"), "+5 Moves");
    // The balance is set to exactly the price on the label, so the zero checked below shows that
    // the label and the charge agree.
    wallet().setTemporaryTokenBalance(std::stoi(textOf("Price")));
    tap("BuyButton");
    waitForIdle();
    EXPECT_EQ(states(), "1");
    // The word had used the only move, so the five bought are all there are.
    EXPECT_EQ(textOf("MovesLabel"), "5");
    EXPECT_EQ(status().getLatestExtraPurchase(), "extra_moves_1");
    EXPECT_EQ(wallet().getTemporaryTokenBalance(), 0);

    // Cut down to one move, the next word ends the level again. BIRD is the bottom row, which
    // clearing CAT above it did not disturb.
    status().setNumberOfMoves(1);
    playWord("BIRD");
    waitForDialog("loseEndConditionDialog");
    // Temporary hammers last no longer than the level: giving up must take the count from two to
    // zero, together with one of the five lives.
    items().setTemporaryItemQuantity("items/powerUps/HammerPowerUp", 2);
    tap("GiveUpButton");
    waitForDialog("levelLostDialog");
    EXPECT_EQ(states(), "1.levelLostDialog");
    EXPECT_EQ(textOf("Description"), "Collect 30 tiles");
    EXPECT_EQ(lives(), 4u);
    EXPECT_EQ(items().getTemporaryItemQuantity("items/powerUps/HammerPowerUp"), 0);
    // The genus is the latest purchase. The first offer came before one was made, so its view ends
    // in an empty genus, while the second offer carries extra_moves_1.
    EXPECT_THAT(flows("out_of_moves"),
                testing::IsSupersetOf({"dialog/view/", "dialog/view/extra_moves_1", "dialog/close/extra_moves_1"}));

    tap("RetryButton");
    waitForState("levelStartDialog_1");
}

TEST_F(LevelDialogsTest, OfflineOnlyTemporaryTokensBuyAndTheBackKeyGivesUp) {
    runOutOfMoves();
    setOnline(false);
    settle();
    tap("BuyButton");
    // Gives a purchase the time to go through, so that the dialog still being on top means that it
    // was refused.
    stepSeconds(1.0f);
    EXPECT_EQ(currentState(), "loseEndConditionDialog");

    setOnline(true);
    pressBack();
    waitForDialog("levelLostDialog");
    // Only the class of this event is filled, which leaves a slash on both sides.
    EXPECT_THAT(flows("out_of_moves"), testing::Contains("/android_back/"));
}

// The strip of friends' scores belongs to the level that is over, so it goes while the next start card covers it.
TEST_F(LevelDialogsTest, TheFriendsStripOfALevelsEndHidesUnderTheStartCardThatRetryOpens) {
    // Each entry names the dialog that ends a level and the steps that lead to it. The lost level
    // goes through the offer of moves first, the won one does not.
    const struct {
        const char* dialog;
        std::function<void()> reach;
    } ends[] = {{"levelLostDialog",
                 [&] {
                     runOutOfMoves();
                     tap("GiveUpButton");
                 }},
                {"levelWonDialog", [&] { win(); }}};
    for (const auto& [dialog, reach] : ends) {
        SCOPED_TRACE(dialog);
        reach();
        waitForDialog(dialog);
        // The strip has to be visible at first, or finding it hidden later would prove nothing
        // about the start card.
        ASSERT_TRUE(isShown("Friends"));

        tap("RetryButton");
        waitForState("levelStartDialog_1");
        stepSeconds(0.5f);
        screenshot(std::string("retry-from-") + dialog);
        EXPECT_FALSE(isShown("Friends"));

        // Empties the stack, and steps once for that to take effect, before the next entry starts
        // a level of its own.
        globals().getStateManager().popAllStates();
        step();
    }

    // The refill dialog covers the lost dialog just as the start card does. Here the cover is
    // taken away again, which must bring the strip back.
    runOutOfMoves();
    retryWithoutALife();
    EXPECT_FALSE(isShown("Friends"));
    pressBack();
    waitForDialog("levelLostDialog");
    EXPECT_TRUE(isShown("Friends")) << "back on top, the dialog shows its friends again";
}

TEST_F(LevelDialogsTest, RetryNeedsALifeWhichCanBeBought) {
    runOutOfMoves();
    retryWithoutALife();
    EXPECT_EQ(states(), "1.levelLostDialog.outOfEnergyDialog");

    wallet().setTemporaryTokenBalance(std::stoi(textOf("Price")));
    tap("RefillButton");
    waitForDialog("levelLostDialog");
    // A refill goes from none to the full five, not up by one.
    EXPECT_EQ(lives(), 5u);
    EXPECT_EQ(wallet().getTemporaryTokenBalance(), 0) << "the price shown is the price paid";
    tap("RetryButton");
    waitForState("levelStartDialog_1");

    // The closed dialog must not hear of later lives.
    globals().getStateManager().popAllStates();
    step();
    setLives(1);
}

// Each of these buys at the next step. On a busy machine a frame may take longer than a button's pause between two
// taps, so that both taps of a quick double tap land before that step: the second must buy nothing more, nor close the
// screen that the first purchase uncovers.
TEST_F(LevelDialogsTest, ADoubleTapOnAPriceInALevelBuysOnceAndClosesOnlyItsOwnDialog) {
    // One entry for each thing sold inside a level: how to reach its price, the stack before and
    // after the purchase, and a count that the purchase must raise.
    const struct {
        const char* price;
        std::function<void()> reach;
        const char* before;
        const char* after;
        std::function<int()> bought;
    } prices[] = {
        {"BuyButton", [&] { runOutOfMoves(); }, "1.loseEndConditionDialog", "1",
         [&] { return static_cast<int>(status().getNumberOfMovesRemaining()); }},
        {"RefillButton",
         [&] {
             runOutOfMoves();
             retryWithoutALife();
         },
         "1.levelLostDialog.outOfEnergyDialog", "1.levelLostDialog", [&] { return static_cast<int>(lives()); }},
        {"PurchaseButton",
         [&] {
             start();
             stepSeconds(0.7f);
             tap("HammerButton");
             waitForDialog("purchasePowerUpDialog");
         },
         "1.purchasePowerUpDialog", "1",
         [&] { return static_cast<int>(items().getQuantityWithTemporaryItems("items/powerUps/HammerPowerUp")); }},
    };
    for (const auto& [price, reach, before, after, bought] : prices) {
        SCOPED_TRACE(price);
        reach();
        // Stops here if the dialog was not reached, since the price and the button looked up next
        // belong to it.
        ASSERT_EQ(states(), before);
        const int cost = std::stoi(textOf("Price"));
        // Enough for two purchases, so that the second tap is not refused merely for want of
        // tokens. With a price of 9 the balance would be 18, and 9 must remain.
        wallet().setTemporaryTokenBalance(2 * cost);
        const int had = bought();

        doubleTapAt(centerOf(price));
        stepSeconds(1.0f);
        EXPECT_EQ(states(), after);
        EXPECT_EQ(wallet().getTemporaryTokenBalance(), cost);
        // Only a rise is asked for, as the entries sell different amounts. That it was a single
        // purchase is shown by the balance.
        EXPECT_GT(bought(), had);
        screenshot(std::string("double-tap-on-") + price);

        globals().getStateManager().popAllStates();
        step();
    }
}

// These close their dialog only once their answer has come: a sent request, a tweet, a quit that the level takes at its
// next step; or they close it and open the next at once. The second tap of a double tap, in the same busy frame or a
// few frames later while the dialog leaves, must neither act again nor reach the dialog that the first one uncovers or
// opens.
TEST_F(LevelDialogsTest, ADoubleTapOnAButtonThatClosesItsDialogInALevelActsOnce) {
    // With the other users gone, Bo is the friend whom the request goes to, so counting Bo's
    // requests counts the sends.
    server.removeFacebookUsers();
    const User bo = server.facebookUser("Bo");
    server.setVariant("lxr_twitter_out_of_lives", 2);
    // These counters are filled by the reach steps and read by the checks, both of which hold them
    // by reference. Each button is tried twice in one test, so a check compares with the count
    // just before its own taps.
    std::size_t asked = 0;
    const auto count = [&](const std::string& kingdom, const std::string& start) {
        return std::ranges::count_if(flows(kingdom), [&](const std::string& flow) { return flow.starts_with(start); });
    };
    const auto countQuits = [&] { return count("quit_level", "quit_level/click/"); };
    const auto countNexts = [&] { return count("success_screen", "next_level_button/click/"); };
    std::ptrdiff_t quits = 0;
    std::ptrdiff_t nexts = 0;
    // The reach step opens the dialog and takes any count needed, the stack afterwards shows that
    // nothing further was opened or closed, and the last function shows that the action ran once.
    const struct {
        const char* button;
        std::function<void()> reach;
        const char* after;
        std::function<void()> expectActedOnce;
    } buttons[] = {
        {"SendButton",
         [&] {
             // The login comes before the refill dialog opens, as asking friends needs a user who
             // is logged in.
             runOutOfMoves();
             logIn();
             retryWithoutALife();
             tap("AskButton");
             waitForDialog("mfs");
             asked = server.requestsTo(bo).size();
         },
         "1.levelLostDialog.outOfEnergyDialog.requestSentDialog",
         [&] { EXPECT_THAT(server.requestsTo(bo), SizeIs(asked + 1)); }},
        {"TweetButton",
         [&] {
             // The dialog is reached with no lives, so the tweet's one life makes exactly 1.
             // Acting twice would show as a second life or as a closed lost dialog.
             runOutOfMoves();
             retryWithoutALife();
         },
         "1.levelLostDialog", [&] { EXPECT_EQ(lives(), 1u); }},
        {"ButtonOne",
         [&] {
             start();
             askToQuit();
             // Counted after the question has opened and just before it is answered, so that
             // earlier rounds do not matter.
             quits = countQuits();
         },
         "1.levelLostDialog",
         [&] {
             EXPECT_EQ(textOf("Description"), "You quit the level");
             EXPECT_EQ(countQuits(), quits + 1);
         }},
        {"GiveUpButton",
         [&] {
             // Lives carry over from round to round, so they are put back to five. Giving up once
             // leaves 4, giving up twice would leave 3.
             setLives(5);
             runOutOfMoves();
         },
         "1.levelLostDialog", [&] { EXPECT_EQ(lives(), 4u); }},
        {"RetryButton",
         [&] {
             setLives(5);
             runOutOfMoves();
             tap("GiveUpButton");
             waitForDialog("levelLostDialog");
         },
         "1.levelLostDialog.levelStartDialog_1",
         [&] { EXPECT_EQ(lives(), 4u) << "the start card's Play is not tapped"; }},
        {"NextLevelButton",
         [&] {
             win();
             stepSeconds(0.7f);
             nexts = countNexts();
         },
         "paris", [&] { EXPECT_EQ(countNexts(), nexts + 1); }},
    };
    for (const auto& [button, reach, after, expectActedOnce] : buttons) {
        for (const int framesBetween : {0, 3}) {
            SCOPED_TRACE(std::string(button) + ", " + std::to_string(framesBetween) + " frames between the taps");
            reach();
            doubleTapAt(centerOf(button), framesBetween);
            // First the answers of the server are waited for, then a second passes in which a
            // wrongly opened or closed dialog would show in the stack.
            settle();
            stepSeconds(1.0f);
            EXPECT_EQ(states(), after);
            expectActedOnce();
            screenshot("double-tap-in-a-level-on-" + std::string(button) + "-" + std::to_string(framesBetween));

            globals().getStateManager().popAllStates();
            step();
            skip(std::chrono::hours(25));  // Till the friend may be asked and the tweet made again.
        }
    }
}

TEST_F(LevelDialogsTest, OutOfLivesThePlayerAsksFriendsByTouchAndATweetGivesOneLife) {
    server.removeFacebookUsers();
    const User bo = server.facebookUser("Bo");
    // The tests that tap the tweet button set this variant before the refill dialog opens.
    server.setVariant("lxr_twitter_out_of_lives", 2);
    runOutOfMoves();
    logIn();
    retryWithoutALife();

    tap("AskButton");
    waitForDialog("mfs");
    tap("SendButton");
    settle();
    // The matcher takes exactly one request, so a friend asked twice would fail as well as one not
    // asked.
    EXPECT_THAT(server.requestsTo(bo), ElementsAre(testing::HasSubstr("life_request")));

    // Sending leaves a notice on top of the refill dialog, and the back key closes only that
    // notice.
    pressBack();
    waitForDialog("outOfEnergyDialog");
    tap("TweetButton");
    settle();
    waitForDialog("levelLostDialog");
    EXPECT_EQ(lives(), 1u);
}

TEST_F(LevelDialogsTest, BeforeALevelFriendsAreAskedForCompanionsByTouch) {
    server.removeFacebookUsers();
    const User bo = server.facebookUser("Bo");
    runOutOfMoves();
    logIn();
    // Unlike the helper that empties the lives first, this leaves some after giving up, so the
    // retry leads to the start card.
    tap("GiveUpButton");
    waitForDialog("levelLostDialog");
    tap("RetryButton");
    waitForDialog("levelStartDialog_1");

    tap("CompanionsButton");
    waitForDialog("purchasePowerUpDialog");
    tap("AskFriendsButton");
    waitForDialog("mfs");
    tap("SendButton");
    settle();
    EXPECT_THAT(server.requestsTo(bo), ElementsAre(testing::HasSubstr("travel_companions_request")));
}

TEST_F(LevelDialogsTest, ConnectOnTheWonDialogLogsInByTouchAndShowsFriends) {
    server.removeFacebookUsers();
    // Bo's score is far above what winning gives here, which puts Bo in the first cell of the
    // strip.
    server.setScore(server.facebookUser("Bo"), LEVEL, 999999);
    win();
    stepSeconds(0.7f);
    // The answer is laid down before the button is tapped, as the login asks for it while the tap
    // is being handled. The user is named by hand too, since the login runs from the button and
    // not from the helper.
    answerDialog("login", "accept");
    setSetting("facebookUser", "Alex");
    tap("ConnectButton");
    settle();
    stepSeconds(2.0f);
    EXPECT_TRUE(globals().getAuthManager().isFBAuthenticated());
    EXPECT_FALSE(isShown("ConnectButton"));
    get("Cells").getChildren().at(0)->setName("First");
    // The cell was just given a name of its own, which makes a path that the label can be found
    // by.
    EXPECT_EQ(textOf("First/Name"), "Bo");
}

TEST_F(LevelDialogsTest, QuittingALevelAsksFirst) {
    start();
    askToQuit();
    EXPECT_EQ(textOf("Title"), "Quit Level?");
    EXPECT_EQ(textOf("Subtitle"), "You will lose");

    // The two buttons and the back key must each lead back to the bare level. Every round ends by
    // asking again, so the question is open once more when the loop is over and the quit is
    // confirmed below.
    for (const auto& decline : std::initializer_list<std::function<void()>>{
             [this] { tap("ButtonTwo"); }, [this] { tap("CloseButton"); }, [this] { pressBack(); }}) {
        decline();
        stepSeconds(0.7f);
        ASSERT_EQ(states(), "1") << "the menu closes with the question";
        askToQuit();
    }
    // Of the three ways to decline, one is the back key, so its event must be there once and no
    // more.
    EXPECT_THAT(flows("settings"), testing::Contains("quit_level_confirm/android_back/in_level").Times(1));

    tap("ButtonOne");
    waitForDialog("levelLostDialog");
    EXPECT_EQ(states(), "1.levelLostDialog");
    EXPECT_EQ(textOf("Description"), "You quit the level");
    EXPECT_EQ(textOf("LivesLeft"), std::to_string(lives())) << "a level that is quit keeps its life";
}

TEST_F(LevelDialogsTest, TheTiltHintSettingIsOnlyForGolfAndForMenusOutsideALevel) {
    server.setVariant("lxr_tilt_hint", 2);
    for (const auto& [mode, isOffered] : {std::pair{"tile", false}, std::pair{"golf", true}}) {
        startLevelFile(std::string("states/levels/samples/") + mode);
        // In a level the back key opens the settings, where in a dialog it closes the dialog.
        pressBack();
        waitForDialog("levelSettingsDialog");
        EXPECT_EQ(isShown("TiltHints"), isOffered) << mode;
    }
    // The same dialog is now opened with no level under it, and there the setting is offered
    // whatever was played before.
    globals().getStateManager().popAllStates();
    pushState("states/UI/levels/levelSettingsDialog");
    EXPECT_TRUE(isShown("TiltHints"));
}

TEST_F(LevelDialogsTest, QuittingTheGameAsksToEndItAndLeavesItsStateAsItIs) {
    boot();
    // A scene with little more than the parts that listen for the back key and ask about quitting,
    // in place of a menu.
    pushScene(R"({"components": {"KeyboardComponent": {"KeyCode": 6}, "QuitGameComponent": {}}})");
    const std::string before = states();
    pressBack();
    waitForDialog("confirmationDialog");
    screenshot("dialog-quit-game");
    EXPECT_EQ(textOf("Title"), "Quit Game?");
    // Outside a level no life is at stake, so that label stays empty. The event below tells the
    // two cases apart as well, with menu_screen where a level sends in_level.
    EXPECT_EQ(textOf("LifeNumber"), "");
    pressBack();
    stepSeconds(0.7f);
    EXPECT_EQ(states(), before);
    EXPECT_THAT(flows("settings"), testing::Contains("quit_level_confirm/android_back/menu_screen"));

    pressBack();
    waitForDialog("confirmationDialog");
    tap("ButtonOne");
    // Confirming only asks for the game to close. The stack must be the same afterwards, so that
    // the shutdown finds the game as the player left it.
    EXPECT_TRUE(isCloseRequested());
    stepSeconds(0.7f);
    EXPECT_EQ(states(), before);
    EXPECT_FALSE(isInBackground()) << "the launcher's shutdown takes it there, once the frame is over";
}

TEST_F(LevelDialogsTest, FriendsReplaceTheLoginPanelOnceALoginSucceeds) {
    win();
    stepSeconds(0.7f);
    EXPECT_EQ(textOf("Me"), "Me");
    EXPECT_EQ(textOf("HighScore"), std::to_string(status().getScore()));

    // The first login is turned down, and the login panel has to stay for a second attempt.
    answerDialog("login", "cancel");
    logIn();
    EXPECT_TRUE(isShown("ConnectButton"));

    answerDialog("login", "accept");
    // The score is set before the login that loads the strip, and is high enough for the first
    // rank.
    server.setScore(server.facebookUser("Maximiliananita Smith"), LEVEL, 999999);
    logIn();
    stepSeconds(2.0f);
    screenshot("dialog-won-friends");
    EXPECT_FALSE(isShown("ConnectButton") || isShown("Spinner"));
    get("Cells").getChildren().at(0)->setName("First");
    // A long name is cut to its first ten letters, with three dots after them.
    EXPECT_EQ(textOf("First/Name"), "Maximilian...");
    EXPECT_EQ(textOf("First/Points"), "999999");
    EXPECT_EQ(textOf("First/Rank"), "1");
}

TEST_F(LevelDialogsTest, TheWonDialogsFriendsStripShowsFiveFriendsWholeAndScrollsToTheRest) {
    server.removeFacebookUsers();
    win();
    stepSeconds(0.7f);
    // Five friends with 900 points each rank below the player, who has more than 12000. That makes
    // six cells: the player first, then the friends.
    for (const char* name : {"Ada", "Bo", "Cy", "Dee", "Eve"}) server.setScore(server.facebookUser(name), LEVEL, 900);
    logIn();
    stepSeconds(2.0f);
    screenshot("dialog-won-five-friends");

    const stage::Rect view =
        object("Scroller").getComponent<engine::ScrollViewComponent>()->getScrollView()->getViewRect();
    // Two opposite corners of the image are tested in the coordinates of the whole scene, which is
    // enough for an upright rectangle.
    const auto isWhollyInView = [&view](const engine::SceneObject& part) {
        const stage::Node* const image = engine::findDisplayNode(part);
        // A part that draws nothing must not pass for one that is out of view, as is expected of
        // the sixth place.
        if (!image) throw std::runtime_error(part.getName() + " shows nothing");
        const stage::Size size = image->getContentSize();
        return view.contains(image->convertToWorldSpace({})) &&
               view.contains(image->convertToWorldSpace({size.width, size.height}));
    };
    // Names and scores stand at the card's own scale, as its title does, rather than shrunk to fit.
    const auto scaleOf = [this](const std::string& part) {
        const stage::Node& image = *engine::findDisplayNode(object(part));
        const float height = image.getContentSize().height;
        // The height on the screen divided by the part's own height: a label 20 high that covers
        // 30 on the screen has a scale of 1.5.
        return (image.convertToWorldSpace({0, height}).y - image.convertToWorldSpace({}).y) / height;
    };
    const auto cells = get("Cells").getChildren();
    ASSERT_EQ(cells.size(), 6u);
    for (std::size_t place = 0; place < cells.size(); ++place) {
        cells[place]->setName("Place" + std::to_string(place));
        for (const char* part : {"Rim", "Name", "Points"}) {
            // Compares with the expectation both ways: places 0 to 4 must be whole, and place 5
            // must not be.
            EXPECT_EQ(isWhollyInView(object("Place" + std::to_string(place) + "/" + part)), place < 5)
                << "place " << place << ", " << part;
        }
    }
    for (const char* part : {"Place0/Name", "Place4/Points"}) EXPECT_FLOAT_EQ(scaleOf(part), scaleOf("Title")) << part;
    // Drags from the fourth cell to the first, which moves the strip by about three places and
    // brings the last cell into view. The points are all taken before the strip starts to move.
    swipe({centerOf("Place3/Rim"), centerOf("Place1/Rim"), centerOf("Place0/Rim")});
    stepSeconds(1.0f);
    EXPECT_TRUE(isWhollyInView(object("Place5/Rim")) && isWhollyInView(object("Place5/Points")));
}

TEST_F(LevelDialogsTest, ThePlayerTakesTheLastPlaceShownOnlyOnALevelThatTheyHaveBeaten) {
    boot();
    logIn();
    progression().setLastPlayedLevelName(LEVEL);
    game::LeaderboardPanelComponent::Ranking entries;
    // Points fall by one with each place, from 99 at the first to 70 at the thirtieth. The player
    // is put at index 24, which is place 25 with 75 points.
    for (int place = 1; place <= 30; ++place)
        entries.push_back({"friend" + std::to_string(place), 100 - place, place, "Jo"});
    entries[24].userId = globals().getAuthManager().getCurrentUserFBID();

    const auto state = pushScene(R"({"components": {"ValueRegistryComponent": {}},
        "children": {"Panel": {"base": "objects/UI/levels/leaderboard/friendsPanel"}}})");
    settle();
    auto& panel = *object("Panel").getComponent<game::LeaderboardPanelComponent>();
    const auto value = [&](const std::string& name) {
        return state->getRoot()->getComponent<engine::ValueRegistryComponent>()->retrieveValueAsString(
            "LeaderboardPanelComponent::" + name);
    };

    // The panel's callback is called directly, so the test decides both the result and the entries
    // without a server.
    panel.onLeaderboardDataRetrievedForTopFBFriends(engine::RESULT_SUCCESS, entries);
    EXPECT_EQ(value("getRank"), "25");
    EXPECT_EQ(value("getFriendCount"), "19");
    EXPECT_EQ(value("getMasteryString"), "mastery_star_0");

    // The same 75 points that the entry holds. With the level now beaten, the player moves from
    // place 25 to the last of the 20 cells shown.
    progression().setScoreForLevel(LEVEL, 75);
    panel.onLeaderboardDataRetrievedForTopFBFriends(engine::RESULT_SUCCESS, entries);
    EXPECT_EQ(value("getRank"), "20");
    EXPECT_EQ(get("Cells").getChildren().size(), 20u);
    // Twenty cells of 91 each make the content 1820 wide, with no room kept for the entries left
    // out.
    EXPECT_EQ(get("Cells").getContentSize().width, 20 * 91);

    // A failure says nothing about whether there are scores, so the notice stays hidden. Only a
    // successful answer without entries shows it.
    panel.onLeaderboardDataRetrievedForTopFBFriends(engine::RESULT_FAILURE, {});
    EXPECT_FALSE(isShown("NoScores"));
    panel.onLeaderboardDataRetrievedForTopFBFriends(engine::RESULT_SUCCESS, {});
    EXPECT_TRUE(isShown("NoScores"));
}

// One way to hold a phone: the size of its screen, and the side of the board that gravity pulls
// towards.
struct Holding {
    int width;
    int height;
    game::Direction gravity;
};

class HeldDialogsTest : public LevelDialogsTest, public testing::WithParamInterface<Holding> {
protected:
    /// Waits for the dialog, and checks that all of its card can be seen.
    void expectWhole(const std::string& name) {
        waitForDialog(name);
        // Every direction but down counts as turned. The mark also keeps the screenshots apart for
        // the two holdings that are both 720 wide.
        const bool isTurned = GetParam().gravity != game::Direction::Down;
        screenshot("dialog-" + name + "-" + std::to_string(GetParam().width) + (isTurned ? "-turned" : ""));
        EXPECT_FLOAT_EQ(get("Card").getRotation(), isTurned ? 90.0f : 0.0f) << name;

        const stage::Rect screen{{}, stage::Director::getInstance().getVisibleSize()};
        for (const char* part : {"Dialog", "Title"}) {
            const stage::Node& image = *engine::findImageNode(object(part));
            const stage::Size size = image.getContentSize();
            // Opposite corners remain opposite when the image is turned by a quarter, so the same
            // test serves for both rotations.
            EXPECT_TRUE(screen.contains(image.convertToWorldSpace({})) &&
                        screen.contains(image.convertToWorldSpace({size.width, size.height})))
                << name << " " << part;
        }
    }
};

TEST_P(HeldDialogsTest, EveryDialogFitsTheScreenAndTakesTouches) {
    setScreenSize(GetParam().width, GetParam().height);
    boot();
    // Building is kept apart from showing, so that the device can be turned in between and the
    // first dialog already opens turned.
    buildLevel(describeLevel({"CATS", "DOGS", "BIRD"}, ONE_MOVE));
    // Only a level that tilts follows the device, and turns the window with it.
    turnDevice(GetParam().gravity);
    showLevel();
    expectWhole("preLevelDialog");
    waitForBoard();

    tap("LevelSettingsButton");
    expectWhole("levelSettingsDialog");
    tap("QuitButton");
    expectWhole("confirmationDialog");
    tap("ButtonTwo");
    // The level is a state like the dialogs, named 1, so the same helper waits for it to be
    // uncovered and steady.
    waitForDialog("1");

    playWord("CAT");
    expectWhole("loseEndConditionDialog");
    setLives(0);
    tap("GiveUpButton");
    expectWhole("levelLostDialog");
    tap("RetryButton");
    expectWhole("outOfEnergyDialog");
    // The friend picker opens for a user who is logged in, so this must come before the ask
    // button.
    logIn();
    tap("AskButton");
    expectWhole("mfs");
    tap("CloseButton");
    waitForDialog("outOfEnergyDialog");

    // Starts a fresh level on the same screen and with the device held as before, which covers the
    // dialogs of a win.
    win();
    stepSeconds(1.0f);
    expectWhole("levelWonDialog");
    tap("RetryButton");
    expectWhole("levelStartDialog_1");
}

INSTANTIATE_TEST_SUITE_P(Phones, HeldDialogsTest,
                         testing::Values(Holding{640, 1136, game::Direction::Down},
                                         Holding{768, 1024, game::Direction::Left},
                                         Holding{720, 1600, game::Direction::Down},
                                         Holding{720, 1600, game::Direction::Left}));

}  // namespace
}  // namespace support
