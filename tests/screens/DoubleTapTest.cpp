/*
 * Taps a button twice, zero or three frames apart, and checks that the game ends up as one tap
 * would leave it. A table gives for each button the way to its screen, the stack of states
 * expected afterwards and a check of what the action changed. The test picks the row that its
 * parameter names, runs its steps, taps, waits for the late answers, and then compares states,
 * effects and the drawn picture.
 */
#include <functional>

#include "engine/globals/ExperimentNames.h"
#include "engine/globals/StateManager.h"
#include "engine/globals/bridge/android/BridgeDeviceInfoManager.h"
#include "engine/globals/friendManager/FriendManager.h"
#include "engine/globals/newAuthManager/AuthManager.h"
#include "game/globals/GiftingManager.h"
#include "game/globals/RequestInboxManager.h"
#include "game/globals/SoftPromptManager.h"
#include "game/globals/VirtualCurrencySpendManager.h"
#include "screens/ScreenTest.h"
#include "support/Outbox.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using engine::globals;
using support::User;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

constexpr char LINE_BLASTER[] = "items/powerUps/VerticalLineBonusTilePowerUp";

/// A button whose action answers a frame or more after the tap, and which then closes its own screen or opens the next;
/// and the frames between the two taps of a double tap on it. The screens after the double tap must be those that one
/// tap leaves.
class DoubleTapTest : public support::FriendsScreenTest,
                      public testing::WithParamInterface<std::tuple<std::string, int>> {
protected:
    void doubleTap(stage::Vec2 place, int framesBetween) {
        // Both taps go to the same point, even if the first has already changed the screen under
        // it.
        doubleTapAt(place, framesBetween);
        // The waits come before any check, as the action answers after the taps and screens may
        // still be moving.
        settle();
        waitForRest();
    }
};

TEST_P(DoubleTapTest, ADoubleTapOnAButtonWhoseActionAnswersLaterActsOnce) {
    // One row of the table. Here after is the whole stack of state names joined by dots, bottom
    // first, so a screen closed or opened once too often changes it.
    struct Button {
        std::string button;
        std::function<void()> reach;
        std::string after;
        std::function<void()> expectActedOnce;
    };
    // Shared by reference between the purchase row's two lambdas: reach sets it and
    // expectActedOnce reads it, so it has to outlive the table.
    int price = 0;
    const Button buttons[] = {
        {"AcceptAllButton",
         [&] {
             bootLoggedIn(3);
             receive(cy, "life_request");
             receive(bo, "life_gift");
             receive(cy, "life_gift");
             showTopBar();
             press("InboxButton");
         },
         "landingPageState.map",
         [&] {
             // Three lives and two gifts make five, and the one ask from cy is answered with one
             // life.
             EXPECT_EQ(items().getQuantity(LIVES), 5u);
             EXPECT_THAT(server.requestsTo(cy), ElementsAre(HasSubstr("life_gift")));
             EXPECT_THAT(inbox().getAllInboxRequests(), testing::IsEmpty());
         }},
        {"SendAllButton",
         [&] {
             bootLoggedIn(5);
             showTopBar();
             gameGlobals().getGiftingManager().selectFriendIDsForGifting(
                 globals().getFriendManager().getCachedAppUsingFriends(), {});
             open("objects/UI/gifting/giftingDialog");
         },
         "landingPageState.map",
         [&] {
             for (const User& user : {bo, cy}) {
                 EXPECT_THAT(server.requestsTo(user), ElementsAre(HasSubstr("gift_send"))) << user.name;
             }
         }},
        {"RateButton",
         [&] {
             boot();
             showTopBar();
             open("objects/UI/rateMe/rateMeDialog");
         },
         "landingPageState.map", [&] { EXPECT_THAT(support::outbox(*this, "links", "url"), SizeIs(1)); }},
        {"OkButton",
         [&] {
             boot();
             showTopBar();
             gameGlobals().getSoftPromptManager().forceShowSoftPrompt("Hello", "May we?");
             waitForRest();
         },
         "landingPageState.map", [&] { EXPECT_EQ(tokens(), 10); }},
        {"BuyButton",
         [&] {
             boot();
             showTopBar();
             open("states/UI/dialogs/starterPack");
             // The answer is set before the tap, because the purchase dialog comes up as a result
             // of it.
             answerDialog("purchase", "accept");
         },
         "landingPageState.map",
         [&] {
             EXPECT_EQ(tokens(), 100);
             EXPECT_EQ(items().getQuantity(HAMMER), 3u);
         }},
        {"PurchaseButton",
         [&] {
             setConfig("levels/paris/1", R"({"TileGameModeDescription": {"NumberOfTilesToClear": 8}})");
             boot();
             payments().grantTokenAmount(100, "test");
             press("PlayButton");
             // ASSERT_TRUE returns from the function on failure, so it needs one that returns
             // void, as this lambda does.
             ASSERT_TRUE(stepUntil([&] { return states() == "paris"; })) << states();
             waitForRest();
             press("Level1");
             press("LineBlasterButton");
             // Read before the tap, so that the expected balance follows the price shown; a double
             // purchase would leave 100 - 2 * price.
             price = std::stoi(textOf("Price"));
         },
         "paris.levelStartDialog_1",
         [&] {
             EXPECT_EQ(items().getQuantity(LINE_BLASTER), 1u);
             EXPECT_EQ(tokens(), 100 - price);
             EXPECT_TRUE(isShown("LineBlasterButton/Checkmark")) << "the bought power-up is packed";
         }},
        {"VideoButton",
         [&] {
             // Set ahead of boot(), so that the variant is in place when the game starts.
             server.setVariant(engine::experiments::AD_COLONY, 2);
             boot();
             showTopBar();
             press("StoreButton");
         },
         "landingPageState.map.tokenStoreTableView.W2EFinishedDialog",
         [&] {
             // The finished dialog lies over the store, so it is closed before the balance is
             // read.
             press("OkButton");
             EXPECT_EQ(textOf("BalanceCount"), "5");
         }},
        {"TweetButton",
         [&] {
             boot();
             win(1, 2, 0);
             openMap();
             press("ClaimButton");
         },
         "paris.dailyBonus", [&] { EXPECT_EQ(tokens(), 5 + 5); }},
        {"ConnectButton",
         [&] {
             boot();
             server.facebookUser("Alex");
             setSetting("facebookUser", "Alex");
             showTopBar();
             press("SettingsButton");
         },
         "landingPageState.map.settingsDialog.fbConnectSuccess",
         [&] { EXPECT_TRUE(globals().getAuthManager().isFBAuthenticated()); }},
    };
    const auto& [button, framesBetween] = GetParam();
    // The result is used without a check, so a name added to the suite's values needs a row in the
    // table.
    const auto& row = *std::ranges::find(buttons, button, &Button::button);
    row.reach();
    const std::string before = states();
    doubleTap(centerOf(button), framesBetween);

    EXPECT_EQ(states(), row.after) << "from " << before;
    row.expectActedOnce();
    const stage::Image picture = capture();
    const auto isDrawn = [](stage::Color4 pixel) { return pixel.r + pixel.g + pixel.b > 0; };
    // More than a quarter of the pixels must have some colour; std::ssize is signed, as the count
    // is.
    EXPECT_GT(std::ranges::count_if(picture.pixels, isDrawn), std::ssize(picture.pixels) / 4)
        << "the screen under is drawn";
    screenshot("double-tap-on-" + button + "-" + std::to_string(framesBetween));
}

INSTANTIATE_TEST_SUITE_P(Buttons, DoubleTapTest,
                         testing::Combine(testing::Values("AcceptAllButton", "SendAllButton", "RateButton", "OkButton",
                                                          "BuyButton", "PurchaseButton", "VideoButton", "TweetButton",
                                                          "ConnectButton"),
                                          testing::Values(0, 3)),
                         [](const auto& info) {
                             // Gives names such as OkButton_3FramesBetween; GoogleTest allows just
                             // letters, digits and underscores in them.
                             return std::get<0>(info.param) + "_" + std::to_string(std::get<1>(info.param)) +
                                    "FramesBetween";
                         });

}  // namespace
}  // namespace game
