/*
 * Plays the request inbox and the gifting dialog against a test server, with alex as the player
 * and bo and cy as friends. A test puts requests on the server, opens a screen, touches rows and
 * then compares what the rows and badge show, what the inbox holds and what the server has
 * received. Several tests make server calls slow, held or failing, so that a second tap or a fetch
 * falls between a tap and its answer. Rows are listed newest first, so the request received last
 * is at row 0.
 */
#include "engine/globals/StateManager.h"
#include "engine/globals/UserStatsManager.h"
#include "engine/globals/friendManager/FriendManager.h"
#include "game/globals/GiftingManager.h"
#include "game/globals/RequestInboxManager.h"
#include "screens/ScreenTest.h"
#include "stage/graphics/Texture.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using engine::globals;
using support::User;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

class InboxTest : public support::FriendsScreenTest {
protected:
    void openInbox() {
        showTopBar();
        press("InboxButton");
    }

    // A disabled label counts as no badge, whatever text it still holds.
    std::string badge() const {
        return componentOf<engine::LabelComponent>("InboxCount").isEnabled() ? textOf("InboxCount") : "";
    }
};

TEST_F(InboxTest, GiftsFillTheLivesAndARequestSendsOne) {
    bootLoggedIn(4);
    receive(cy, "life_request");
    receive(bo, "life_gift");
    receive(cy, "life_gift");
    openInbox();
    EXPECT_EQ(badge(), "3");
    EXPECT_THAT(column("Requests", "Description"),
                ElementsAre("Cy just gave you a life!", "Bo just gave you a life!", "Cy asks you to send a life!"));

    pressRow("Requests", 0);
    // The fifth life fills the count, and the timer's "Full" follows it directly in the joined
    // text.
    EXPECT_EQ(textOf("LivesCount") + textOf("LivesTimer"), "5Full");
    EXPECT_TRUE(inRow("Requests", 0, "Veil").isVisible());
    EXPECT_EQ(textOf("VeilTitle"), "Wait! You don't need this yet.");
    pressRow("Requests", 0);
    EXPECT_EQ(badge(), "2");

    // Cancelling the dialog must leave the ask in its row, to be answered by the next press.
    answerDialog("request", "cancel");
    pressRow("Requests", 1);
    EXPECT_EQ(badge(), "2");
    answerDialog("request", "accept");
    pressRow("Requests", 1);
    EXPECT_THAT(server.requestsTo(cy), ElementsAre(HasSubstr("life_gift")));
    EXPECT_EQ(globals().getUserStatsManager().getValueOfStat("LivesSent"), 1);
    // What is left for alex on the server is Bo's veiled gift; the accepted gift and the answered
    // ask have been deleted there.
    EXPECT_THAT(server.requestsTo(alex), SizeIs(1));

    press("DisabledAcceptAllButton");
    EXPECT_THAT(states(), testing::EndsWith("requestInbox.energyFullDialog"));
}

// The veil over a gift that the player has no room for hides the row whole, or both texts would be hard to read.
TEST_F(InboxTest, AGiftWithNoRoomIsVeiledFromEdgeToEdge) {
    bootLoggedIn(5);
    receive(cy, "life_gift");
    openInbox();
    ASSERT_TRUE(inRow("Requests", 0, "Veil").isVisible());
    screenshot("inbox-veiled-gift");

    const stage::Color3 veil{76, 66, 107};
    // Clear of the veil's own two lines: its corners, the sender's picture, the gift's icon and the time left.
    for (const stage::Vec2 place : {stage::Vec2{-195, 45}, stage::Vec2{-180, -2}, stage::Vec2{160, 40},
                                    stage::Vec2{176, -40}, stage::Vec2{195, -45}}) {
        EXPECT_THAT(support::colorAt(middleOfRow("Requests", 0) + place), support::LooksLike(veil))
            << place.x << ", " << place.y;
    }
}

TEST_F(InboxTest, AcceptAllTakesWhatThereIsRoomForAndCloses) {
    bootLoggedIn(4);
    receive(cy, "life_request");
    receive(bo, "life_gift");
    receive(cy, "life_gift");
    openInbox();
    EXPECT_FALSE(isShown("DisabledAcceptAllButton"));

    press("AcceptAllButton");
    EXPECT_EQ(currentState(), "map");
    EXPECT_EQ(textOf("LivesCount"), "5");
    // One gift filled the fifth life and the ask was answered, which leaves the other gift of the
    // three.
    EXPECT_EQ(badge(), "1");
    EXPECT_THAT(server.requestsTo(cy), SizeIs(1));
}

TEST_F(InboxTest, ATapActsOnTheRequestThatItsRowShows) {
    bootLoggedIn(0);
    receive(bo, "life_gift");
    receive(cy, "life_request");
    receive(cy, "life_gift");
    openInbox();

    // The newest request, Cy's gift, goes from the inbox while the table still shows three rows.
    // The touch on row 0 then finds its request gone, and row 2 must still mean Bo's gift, though
    // the inbox holds just two requests by now.
    inbox().deleteFBRequest(inbox().getAllInboxRequests().front());
    touchRowAtOnce("Requests", 0);
    touchRowAtOnce("Requests", 2);
    waitForRest();
    EXPECT_EQ(items().getQuantity(LIVES), 1u);
    EXPECT_THAT(column("Requests", "Description"), ElementsAre("Cy asks you to send a life!"));
}

TEST_F(InboxTest, TheSecondAnswerToAGiftLeavesOtherRequestsAlone) {
    bootLoggedIn(0);
    receive(cy, "life_request");
    receive(bo, "gift_send");
    openInbox();

    answerDialog("request", "cancel");
    for (int row : {0, 1}) touchRowAtOnce("Requests", row);
    waitForRest();
    EXPECT_EQ(items().getQuantity(LIVES), 1u);
    EXPECT_THAT(column("Requests", "Description"), ElementsAre("Cy asks you to send a life!"));
}

TEST_F(InboxTest, ADoubleTapOnARequestWhoseAnswerIsOnItsWayAnswersOnce) {
    bootLoggedIn(0);
    receive(cy, "life_request");
    receive(bo, "gift_send");
    openInbox();
    // Answers to these posts are held until heal(), so the later taps fall while the first is
    // still under way.
    server.fail("POST /social", support::Fault::Held);
    // A double tap on the gift, whose life back is then on its way, and one on the ask that takes its row. The ask came
    // under the finger with the first tap on the gift, so the quick run of taps on the gift leaves it, and the next
    // double tap is the one that lands on it.
    for (int taps = 0; taps < 4; ++taps) tap(middleOfRow("Requests", 0));
    // Long enough to end the run of taps, so that the next two count as a new double tap.
    skip(600ms);
    for (int taps = 0; taps < 2; ++taps) tap(middleOfRow("Requests", 0));

    server.heal();
    waitForRest();
    EXPECT_EQ(items().getQuantity(LIVES), 1u);
    EXPECT_THAT(server.requestsTo(bo), ElementsAre(HasSubstr("gift_reciprocate")));
    EXPECT_THAT(server.requestsTo(cy), ElementsAre(HasSubstr("life_gift")));
    EXPECT_THAT(inbox().getAllInboxRequests(), IsEmpty());
}

TEST_F(InboxTest, AReusedRowDoesNotShowTheLastSendersPicture) {
    bootLoggedIn(5);
    receive(bo, "life_request");
    openInbox();
    const auto picture = [this] {
        return inRow("Requests", 0, "Picture").getComponent<engine::SpriteComponent>()->getSprite()->getTexture();
    };
    // The reference keeps Bo's texture alive; otherwise a new texture might get the same address
    // and look like the old one.
    const stage::Ref<stage::Texture> pictureOfBo = picture();

    // Cy's picture cannot load now, so whatever the row shows is what it falls back on.
    server.fail("picture", support::Fault::Error);
    receive(cy, "life_request");
    inbox().refreshRequests();
    waitForRest();
    ASSERT_EQ(textInRow("Requests", 0, "Description"), "Cy asks you to send a life!");
    EXPECT_NE(picture(), pictureOfBo.get());
}

TEST_F(InboxTest, AGiftCountsDownForADayAndThenGoes) {
    bootLoggedIn(5);
    receive(bo, "life_request");
    receive(bo, "life_gift");
    openInbox();
    skip(1h);
    // Twenty-four hours less one; the ask below the gift has no time to show.
    EXPECT_THAT(column("Requests", "TimeLeft"), ElementsAre("23:00:00", ""));

    skip(23h);
    // At 1 + 23 = 24 hours the row first says that it has expired, and it goes once the screen is
    // at rest.
    EXPECT_EQ(textOf("VeilTitle"), "Expired!");
    waitForRest();
    EXPECT_THAT(column("Requests", "Heading"), ElementsAre("Help your friend!"));
    EXPECT_FALSE(isShown("Veil"));
}

// The gate opened offline, so its five helpers' answers wait on Facebook. The map deletes them while the fetch that it
// starts at the same time is on its way, and that fetch must not bring them back to be deleted once more.
TEST_F(InboxTest, HelpLeftFromAnOfflineLaunchIsDeletedOnceWithoutAnError) {
    bootLoggedIn(5, {"Ada", "Dee", "Eve"});
    for (const char* name : {"Ada", "Bo", "Cy", "Dee", "Eve"}) {
        server.sendRequest(server.facebookUser(name), alex, R"({"type": "zone_gate_gift", "request_id": "paris_1"})");
    }
    restartHost();
    setOnline(false);
    boot();
    win(1, 5, 2);
    progression().setHighestUnlockedLevelName(PARIS, paris(6));
    openMap();

    restartHost();
    setOnline(true);
    boot();
    // Slow deletions are still under way at the next visit to the map, which would delete the same
    // answers again if it did not know of them.
    server.fail("DELETE /graph", support::Fault::Slow);
    for (int visit = 0; visit < 3; ++visit) openMap();
    settle();
    // One deletion for each helper: a sixth would mean an answer was deleted twice.
    EXPECT_EQ(server.requests("DELETE /graph").size(), 5u);
    EXPECT_THAT(server.requestsTo(alex), IsEmpty());
    EXPECT_THAT(inbox().getZoneGateResponses("paris_1"), IsEmpty());
    EXPECT_THAT(log(), Not(HasSubstr("E/Brevark")));
}

TEST_F(InboxTest, AnAcceptedGiftThatAFetchStillListsStaysAccepted) {
    bootLoggedIn(3);
    receive(bo, "life_gift");
    openInbox();
    // The fetch starts before the tap and the deletion is slow, so the list that comes back can
    // still hold the accepted gift.
    server.fail("DELETE /graph", support::Fault::Slow);
    // As when the window has the focus back at the moment of the tap.
    inbox().refreshRequests();
    touchRowAtOnce("Requests", 0);
    settle();
    waitForRest();
    EXPECT_EQ(items().getQuantity(LIVES), 4u);
    EXPECT_THAT(inbox().getAllInboxRequests(), IsEmpty());
    EXPECT_EQ(badge(), "");
}

// Left on Facebook, the gift would come back on the next launch to be accepted a second time.
TEST_F(InboxTest, AnAcceptedGiftWhoseDeletionFailedIsDeletedByTheNextFetchAndNotShownMeanwhile) {
    bootLoggedIn(3);
    receive(bo, "life_gift");
    openInbox();
    // The 1 makes a single deletion fail; the next one goes through, which gives the two requests
    // counted below.
    server.fail("DELETE /graph", support::Fault::Error, 1);
    pressRow("Requests", 0);
    settle();
    ASSERT_THAT(server.requestsTo(alex), SizeIs(1));

    inbox().refreshRequests();
    settle();
    EXPECT_THAT(inbox().getAllInboxRequests(), IsEmpty());
    EXPECT_THAT(server.requestsTo(alex), IsEmpty());
    EXPECT_EQ(server.requests("DELETE /graph").size(), 2u);

    restart();
    openInbox();
    // 3 + 1 = 4; a fifth life would mean that the gift had come back after the restart.
    EXPECT_EQ(items().getQuantity(LIVES), 4u);
    EXPECT_EQ(badge(), "");
}

TEST_F(InboxTest, TheLastRowOfALongInboxCountsTheRestAndKeepsNothingOfItsCell) {
    bootLoggedIn(5);
    for (int i = 0; i < 60; ++i) receive(bo, "life_gift");
    openInbox();
    EXPECT_EQ(badge(), "9");

    table("Requests").setContentOffset({});
    step(2);
    // The table ends at row 49: rows 0 to 48 show 49 requests and the last one counts the other 60
    // - 49 = 11.
    EXPECT_EQ(table("Requests").cellAtIndex(50), nullptr);
    EXPECT_EQ(textInRow("Requests", 49, "Description"), "11 additional messages");
    EXPECT_EQ(textInRow("Requests", 49, "TimeLeft"), "");
    EXPECT_FALSE(inRow("Requests", 49, "Veil").isVisible());

    // With no lives there is room for a gift, so the press would take one if the last row still
    // stood for a request.
    items().setQuantity(LIVES, 0, "");
    pressRow("Requests", 49);
    EXPECT_EQ(inbox().getTotalNumberOfRequests(), 60);

    goOnline(false);
    EXPECT_EQ(badge(), "");
    pressRow("Requests", 0);
    EXPECT_EQ(inbox().getTotalNumberOfRequests(), 60);

    // The reload that this posts must not reach the closed inbox.
    inbox().deleteRequestCache();
    // Popped before another step, so that the posted reload runs in step(2) with the inbox gone.
    // Getting through that step is the check.
    globals().getStateManager().popState();
    step(2);
}

TEST_F(InboxTest, APlayerWithoutFacebookIsOfferedTheIncentiveOnceFarEnough) {
    boot();
    openInbox();
    EXPECT_EQ(badge(), "");
    EXPECT_THAT(textOf("EmptyText"), HasSubstr("Connect to Facebook"));
    EXPECT_EQ(find("Incentive"), nullptr);
    EXPECT_FALSE(isShown("AcceptAllButton") || isShown("DisabledAcceptAllButton"));
    press("CloseButton");

    progression().setHighestUnlockedLevelName(PARIS, paris(5));
    // No request is waiting, so the 1 is the incentive itself.
    EXPECT_EQ(badge(), "1");
    press("InboxButton");
    EXPECT_EQ(textOf("IncentiveTokens"), "+50");

    press("ConnectButton");
    // Connecting brings up a screen of its own over the inbox, and Back closes it.
    pressBack();
    waitForRest();
    EXPECT_EQ(tokens(), 50);
    EXPECT_EQ(find("Incentive"), nullptr);
    EXPECT_THAT(textOf("EmptyText"), HasSubstr("No new messages"));
    EXPECT_FALSE(isShown("ConnectButton"));
}

TEST_F(InboxTest, AskingForLivesLeavesOutThoseWhoWereAskedLately) {
    bootLoggedIn(0);
    // Marks cy as asked already, before the friends to ask are chosen.
    globals().getRequestManager().saveThrottleFBIDs(engine::RequestManager::Type::LivesRequest, {cy.id});
    openInbox();
    press("AskButton");
    ASSERT_EQ(currentState(), "mfs");
    press("SendButton");

    EXPECT_THAT(server.requestsTo(bo), ElementsAre(HasSubstr("life_request")));
    EXPECT_THAT(server.requestsTo(cy), IsEmpty());
    EXPECT_THAT(eventsWith("gift_request"), ElementsAre(HasSubstr(R"("ok")")));
}

// Send shows nothing while the ask is on its way, and tapping it again must not ask the same friends twice.
TEST_F(InboxTest, SendTappedAgainWhileTheAskIsOnItsWayAsksOnce) {
    bootLoggedIn(0);
    openInbox();
    press("AskButton");
    ASSERT_EQ(currentState(), "mfs");
    answerDialog("request", "fail");
    // A failed ask leaves the friend list open, so Send can be pressed again without choosing
    // anew.
    press("SendButton");

    answerDialog("request", "accept");
    server.fail("POST /social", support::Fault::Held);
    press("SendButton");
    // The first ask is still held, so this press must be ignored; the events below count one
    // failure and one success.
    press("SendButton");
    server.heal();
    waitForRest();
    for (const User& user : {bo, cy}) EXPECT_THAT(server.requestsTo(user), ElementsAre(HasSubstr("life_request")));
    EXPECT_THAT(eventsWith("gift_request"), ElementsAre(HasSubstr(R"("fail")"), HasSubstr(R"("ok")")));
}

TEST_F(InboxTest, AWithheldFriendListCanBeAskedForAgain) {
    bootLoggedIn(5);
    server.revokePermission(alex, "user_friends");
    restart();
    openInbox();
    ASSERT_TRUE(isShown("AllowFriendsButton"));

    answerDialog("permission", "fail");
    // A refusal keeps the button, so that the player can try again.
    press("AllowFriendsButton");
    EXPECT_TRUE(isShown("AllowFriendsButton"));

    answerDialog("permission", "accept");
    press("AllowFriendsButton");
    EXPECT_FALSE(isShown("AllowFriendsButton"));
}

class GiftingDialogTest : public InboxTest {
protected:
    // Returns the names in the order of the rows. The tests do not count on a fixed order but work
    // out from it which friend is first.
    std::vector<std::string> openGifting() {
        bootLoggedIn(5);
        showTopBar();
        gameGlobals().getGiftingManager().selectFriendIDsForGifting(
            globals().getFriendManager().getCachedAppUsingFriends(), {});
        open("objects/UI/gifting/giftingDialog");
        return column("Friends", "Name");
    }
};

TEST_F(GiftingDialogTest, EachGiftTakesItsRowAwayAndTheLastOneCloses) {
    const std::vector<std::string> names = openGifting();
    ASSERT_THAT(names, testing::UnorderedElementsAre("Bo", "Cy"));
    // A fetch of the inbox that ends with this dialog open must not disturb its rows.
    inbox().refreshRequests();
    settle();

    answerDialog("request", "cancel");
    pressRow("Friends", 0);
    EXPECT_EQ(column("Friends", "Name"), names);

    answerDialog("request", "accept");
    pressRow("Friends", 0);
    EXPECT_THAT(column("Friends", "Name"), ElementsAre(names[1]));
    // names[1] has moved up to row 0; sending to the last friend closes the dialog.
    pressRow("Friends", 0);
    EXPECT_EQ(currentState(), "map");
    for (const User& user : {bo, cy}) EXPECT_THAT(server.requestsTo(user), ElementsAre(HasSubstr("gift_send")));
}

// The list closes the gap under the finger at once, and a double tap must not send to the friend who moves up.
TEST_F(GiftingDialogTest, ADoubleTapOnAFriendSendsToThatFriendAlone) {
    const std::vector<std::string> names = openGifting();
    ASSERT_THAT(names, SizeIs(2));
    const stage::Vec2 firstRow = middleOfRow("Friends", 0);
    tap(firstRow);
    // The limit of 0.3 seconds keeps the second tap close enough to the first to be a double tap.
    ASSERT_TRUE(stepUntil([&] { return column("Friends", "Name").size() == 1; }, 0.3f));
    // The second friend's row now lies exactly where the first was, so the next tap falls on it.
    ASSERT_EQ(middleOfRow("Friends", 0), firstRow);
    tap(firstRow);
    waitForRest();

    EXPECT_EQ(currentState(), "giftingDialog");
    EXPECT_THAT(column("Friends", "Name"), ElementsAre(names[1]));
    const User& second = names[1] == "Bo" ? bo : cy;
    EXPECT_THAT(server.requestsTo(second), IsEmpty());
}

// The row stays until its gift has gone, and a second tap on it meanwhile must not send that friend another life.
TEST_F(GiftingDialogTest, ADoubleTapWhileTheGiftIsOnItsWaySendsOneGift) {
    const std::vector<std::string> names = openGifting();
    ASSERT_THAT(names, SizeIs(2));
    const User& first = names[0] == "Bo" ? bo : cy;
    const stage::Vec2 firstRow = middleOfRow("Friends", 0);
    server.fail("POST /social", support::Fault::Held);
    tap(firstRow);
    tap(firstRow);
    ASSERT_EQ(column("Friends", "Name"), names);

    server.heal();
    waitForRest();
    EXPECT_THAT(server.requestsTo(first), ElementsAre(HasSubstr("gift_send")));
    EXPECT_THAT(column("Friends", "Name"), ElementsAre(names[1]));
    EXPECT_THAT(eventsWith("gift_sent"), ElementsAre(HasSubstr(R"("ok")")));
}

TEST_F(GiftingDialogTest, SendingToAllClosesOnlyOnSuccess) {
    openGifting();
    answerDialog("request", "fail");
    press("SendAllButton");
    EXPECT_EQ(currentState(), "giftingDialog");

    answerDialog("request", "accept");
    press("SendAllButton");
    EXPECT_EQ(currentState(), "map");
    // One request each: the failed try sent nothing, and the second try sent once.
    for (const User& user : {bo, cy}) EXPECT_THAT(server.requestsTo(user), SizeIs(1));
}

}  // namespace
}  // namespace game
