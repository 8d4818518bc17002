/*
 * Opens the selector in which a player picks Facebook friends to ask, taps through it and checks
 * the cells, texts and states it shows and the results it reports. logInWithFriends() prepares the
 * friends on the server, then boots and logs in; open() loads the settings of one purpose and
 * connects the results to mResults. Friends start out ticked, so tapping a cell unticks it. The
 * tap helpers rest afterwards, because the next tap would otherwise come too soon. What was sent
 * outlives a restart, so later openings in a test show fewer friends.
 */
#include "engine/components/rendering/LabelComponent.h"
#include "engine/components/rendering/SlicedSpriteComponent.h"
#include "engine/components/touch/TouchComponent.h"
#include "engine/components/ui/ToggleButtonComponent.h"
#include "engine/components/ui/mfs/MFSCellComponent.h"
#include "engine/components/ui/mfs/MFSStateParameters.h"
#include "engine/globals/SerializedFactory.h"
#include "engine/globals/StateManager.h"
#include "engine/globals/globalValueRegistry/GlobalValueRegistry.h"
#include "engine/scenesCore/SceneState.h"
#include "engine/utilities/StringUtilities.h"
#include "online/AccountTest.h"

namespace engine {
namespace {

using namespace support;
using namespace testing;
using Type = RequestManager::Type;

class FriendSelectorTest : public AccountTest {
protected:
    static RequestManager& requests() { return globals().getRequestManager(); }

    // Clears the server's users first, so that a test knows exactly which friends exist. They are
    // created before the boot and the login, so the game finds them when it fetches its lists. The
    // second list holds friends who do not play yet.
    void logInWithFriends(const std::vector<std::string>& playing, const std::vector<std::string>& invitable = {}) {
        server.removeFacebookUsers();
        for (const std::string& name : playing) server.facebookUser(name);
        for (const std::string& name : invitable) server.facebookUser(name, false);
        boot();
        logIn("Me");
    }

    /// As a request button does it: without those who were asked lately.
    void open(const std::string& purpose = "lives") {
        // The purpose is part of the path: "lives" loads configData/mfs/livesMfsParameters.
        std::shared_ptr parameters = globals().getSerializedFactory().createSerializedObject<MFSStateParameters>(
            "configData/mfs/" + purpose + "MfsParameters");
        // Read before the next line replaces the whole set of arguments, of which only the type is
        // carried over. The ids of friends asked lately are added, which is what keeps them out of
        // the grid.
        const Type type = parameters->getRequestArgs().type;
        parameters->setRequestArgs({.type = type, .excludedIds = requests().getThrottleFBIDs(type)});
        parameters->setResultCallback(mResults.delegate());
        requests().sendFBRequestWithCustomMFS(parameters);
        rest();
    }

    /// Long enough for answers, animations and the pause between two taps.
    void rest() {
        settle();
        stepSeconds(0.7f);
    }

    /// The shown cells, by the name on them.
    std::map<std::string, MFSCellComponent*> cells() const {
        // The key is the first word of the label, so "Ada Byron" is found as "Ada", and a label
        // without a space is used whole. Two friends with the same first word would share one
        // entry. The map sorts by key, capitals before small letters, and the tests list their
        // expected cells in that order.
        std::map<std::string, MFSCellComponent*> shown;
        for (stage::Node* const child : get("Grid").getChildren()) {
            auto* const cell = dynamic_cast<SceneObject&>(*child).getComponent<MFSCellComponent>();
            const auto* const label = cell->getFriendNameLabelObject()->getComponent<LabelComponent>();
            if (child->isVisible()) shown[label->getString().substr(0, label->getString().find(' '))] = cell;
        }
        return shown;
    }

    // at() throws if no such cell is shown, so a wrong name ends the test instead of tapping
    // somewhere else.
    void tapCell(const std::string& name) {
        tap(cells().at(name)->getOwner()->convertToWorldSpace({}));
        rest();
    }

    void tapButton(const std::string& name) {
        tap(name);
        rest();
    }

    // The lookup starts at the root of the current state, so the selector has to be that state.
    // Values come back as text, which is why counts are compared with strings such as "2".
    static std::string value(const std::string& name) {
        SceneObject* const root = globals().getStateManager().getCurrentSceneState()->getRoot();
        return globals().getGlobalValueRegistry().retrieveStringFromRegistryHierarchy(root, "MFSComponent::" + name);
    }

    /// Without the line breaks of wrapping.
    std::string textOf(std::string_view path) const {
        const std::string text = get<SceneObject>(path).getComponent<LabelComponent>()->getString();
        return StringUtilities::join(StringUtilities::split(text, " \n"), " ");
    }

    bool isAllSelected() const {
        return get<SceneObject>("SelectAllButton").getComponent<ToggleButtonComponent>()->isToggledOn();
    }

    // The grey face shows when a tap on Send would do nothing, for instance offline or with nobody
    // ticked.
    bool looksUnavailable() const {
        return get<SceneObject>("GreyFace").getComponent<SlicedSpriteComponent>()->isEnabled();
    }

    // Collects over the whole test and is not emptied between two openings, so its count covers
    // every send so far.
    Recorder<RequestManager::requestArgs, int> mResults;
};

// Of three friends Cy is unticked, so two ids are sent and only Cy's cell stays. The close state
// turns from close_without_sending to close once something has gone out. Ada then logs in on
// another device, finds the request and deletes it.
TEST_F(FriendSelectorTest, AskedFriendsVanishStayThrottledAndFindTheRequest) {
    logInWithFriends({"Ada Byron", "Bo Lind", "Cy Young"});
    open();
    tapCell("Cy");
    EXPECT_EQ(value("getCloseState"), "close_without_sending");
    tapButton("SendButton");
    EXPECT_THAT(mResults.calls(), ElementsAre(FieldsAre(Field(&RequestManager::requestArgs::friendIds, SizeIs(2)), 0)));
    EXPECT_THAT(cells(), ElementsAre(Key("Cy")));
    EXPECT_EQ(value("getCloseState"), "close");

    // The throttle has to be stored: after the restart Ada and Bo are still left out.
    restart();
    open();
    EXPECT_THAT(cells(), ElementsAre(Key("Cy")));

    switchDevice("tablet");
    boot();
    const User ada = logIn("Ada Byron");
    Recorder<int, std::vector<RequestManager::request>> inbox;
    requests().getFBRequests(inbox.delegate());
    settle();
    ASSERT_THAT(inbox.calls(),
                ElementsAre(FieldsAre(0, ElementsAre(Field(&RequestManager::request::type, Type::LivesRequest)))));
    Recorder<int, std::string> deleted;
    // The assertion above guarantees one answer with one request, which makes both index
    // operations valid.
    requests().deleteFBRequest(std::get<1>(inbox.calls()[0])[0].id, deleted.delegate());
    settle();
    EXPECT_THAT(deleted.calls(), ElementsAre(FieldsAre(0, "success")));
    EXPECT_THAT(server.requestsTo(ada), IsEmpty());
}

// A send that leaves friends to ask keeps the selector open, as above; one that leaves nobody closes it.
TEST_F(FriendSelectorTest, ASendThatLeavesNobodyClosesTheSelectorWithAWordOfWhatWasSent) {
    logInWithFriends({});
    // Remembered without the selector, to show that the dialog afterwards sits directly on this
    // state and that OK leads back to it.
    const std::string before = states();
    const struct {
        std::vector<std::string> playing, invitable;
        std::string word;
    } cases[] = {
        {{"Ada Byron"}, {}, R"(Sent to Ada: "Please send me a life!")"},
        {{"Cy Young"}, {"Bo Lind"}, R"(Sent to Bo and Cy: "Please send me a life!")"},
        {{"Gus", "Di", "Flo"}, {"Ed", "Hal"}, R"(Sent to Di, Ed and 3 other friends: "Please send me a life!")"},
    };
    // Each case adds new friends, while those of earlier cases stay throttled, so the number of
    // cells equals the new names alone. The message sorts both kinds together and names two at
    // most when there are many: of five friends Di and Ed are named and 5 - 2 = 3 are counted.
    for (const auto& [playing, invitable, word] : cases) {
        for (const std::string& name : playing) server.facebookUser(name);
        for (const std::string& name : invitable) server.facebookUser(name, false);
        restart();  // The game keeps the friend lists that it has fetched.
        open();
        ASSERT_EQ(cells().size(), playing.size() + invitable.size()) << "those asked before stay away";
        tapButton("SendButton");
        EXPECT_EQ(states(), before + ".requestSentDialog") << word;
        EXPECT_EQ(textOf("Message"), word);
        screenshot("friendSelector_sent");
        tapButton("OkButton");
        EXPECT_EQ(states(), before);
    }
}

// A send leaves those whom the player left out as they were, says what went to whom, and the last send names all.
TEST_F(FriendSelectorTest, ASendThatLeavesFriendsSaysWhatWasSentAndKeepsTheirUnticks) {
    logInWithFriends({"Ada Byron", "Bo Lind", "Cy Young"});
    open();
    EXPECT_FALSE(isShown("SentNote"));
    tapCell("Cy");
    tapButton("SendButton");
    ASSERT_THAT(cells(), ElementsAre(Key("Cy")));
    EXPECT_FALSE(cells().at("Cy")->getToggle().isToggledOn());
    EXPECT_TRUE(looksUnavailable());
    EXPECT_TRUE(isShown("SentNote"));
    EXPECT_EQ(textOf("SentNote"), R"(Sent to Ada and Bo: "Please send me a life!")");
    screenshot("friendSelector_sentToSome");
    // Cy is still unticked, so this tap must send nothing and the count of results stays at one.
    tapButton("SendButton");
    EXPECT_EQ(mResults.count(), 1);

    // Ticking Cy leaves nobody to ask after the send. The dialog then also names Ada and Bo, who
    // were asked in the first round.
    tapCell("Cy");
    tapButton("SendButton");
    ASSERT_EQ(currentState(), "requestSentDialog");
    EXPECT_EQ(textOf("Message"), R"(Sent to Ada, Bo and Cy: "Please send me a life!")");
}

// Goes through the two reasons for an empty grid, no connection and nobody to ask, and ends with
// one friend, whose cell makes the note go away.
TEST_F(FriendSelectorTest, AnEmptySelectorSaysWhy) {
    boot();
    open();
    EXPECT_TRUE(isShown("Note"));
    EXPECT_EQ(textOf("Note"), "Connect to Facebook to ask your friends. You can connect in Settings or in the inbox.");
    EXPECT_TRUE(looksUnavailable());
    screenshot("friendSelector_notConnected");
    tapButton("CloseButton");

    logInWithFriends({});
    open();
    EXPECT_EQ(textOf("Note"), "There is nobody to ask right now. Friends you asked lately can be asked again later.");
    tapButton("CloseButton");

    server.facebookUser("Ada");
    restart();
    open();
    EXPECT_THAT(cells(), SizeIs(1));
    EXPECT_FALSE(isShown("Note"));
}

// Players and invitable friends count alike, so three cells are ticked at first. Unticking one
// turns the toggle off and ticking it again turns it back on. The toggle in turn clears or ticks
// all cells.
TEST_F(FriendSelectorTest, SelectAllFollowsTheCellsAndTheCellsFollowIt) {
    logInWithFriends({"Ada", "Bo"}, {"Cy"});
    open();
    EXPECT_TRUE(isAllSelected());
    tapCell("Bo");
    EXPECT_FALSE(isAllSelected());
    EXPECT_EQ(value("getNumberOfCellsSelected"), "2");
    tapCell("Bo");
    EXPECT_TRUE(isAllSelected());

    tapButton("SelectAllButton");
    EXPECT_EQ(value("getNumberOfCellsSelected"), "0");
    EXPECT_TRUE(looksUnavailable());
    screenshot("friendSelector_nobody");
    // With nobody ticked this must not report a result, not even a failed one.
    tapButton("SendButton");
    EXPECT_EQ(mResults.count(), 0);
    tapButton("SelectAllButton");
    EXPECT_EQ(value("getNumberOfCellsSelected"), "3");
    EXPECT_FALSE(looksUnavailable());
}

// "Major Jones" has the letters only in the surname and "J" is shorter than the search, so both
// disappear. Three cells remain and John is unticked, which leaves two: ticked friends hidden by
// the search do not count.
TEST_F(FriendSelectorTest, TheSearchMatchesTheStartOfANameInAnyCase) {
    logInWithFriends({"John Doe", "Major Jones", "Jonathanopolous X"}, {"JOANNA May", "J"});
    open();
    tapCell("John");
    tap("SearchField");
    type("jo");
    rest();
    EXPECT_THAT(cells(), ElementsAre(Key("JOANNA"), Key("John"), Key("Jonathan...")));
    EXPECT_FALSE(cells().at("John")->getToggle().isToggledOn()) << "the search keeps what the player unticked";
    EXPECT_EQ(value("getNumberOfCellsSelected"), "2");
}

TEST_F(FriendSelectorTest, NothingIsSentOfflineAndAClosedDialogChangesNothing) {
    logInWithFriends({"Ada", "Bo"});
    open();
    goOnline(false);
    EXPECT_TRUE(looksUnavailable());
    tapButton("SendButton");
    EXPECT_EQ(mResults.count(), 0);

    // The player cancels the request dialog, so the result carries a code other than 0. Nobody
    // counts as asked: both cells stay, Bo remains unticked and closing still means closing
    // without sending.
    goOnline(true);
    answerDialog("request", "cancel");
    tapCell("Bo");
    tapButton("SendButton");
    EXPECT_THAT(mResults.calls(), ElementsAre(FieldsAre(_, Ne(0))));
    EXPECT_THAT(cells(), SizeIs(2));
    EXPECT_EQ(value("getNumberOfCellsSelected"), "1");
    EXPECT_EQ(value("getCloseState"), "close_without_sending");
}

// All three players appear but only 15 of the 20 invitable friends, which makes 18 cells.
TEST_F(FriendSelectorTest, EachKindKeepsToItsShareAndRowsOutOfViewTakeNoTaps) {
    std::vector<std::string> strangers;
    for (int number = 0; number < 20; ++number) strangers.push_back("New" + std::to_string(number));
    logInWithFriends({"Ada", "Bo", "Cy"}, strangers);
    open();
    EXPECT_THAT(cells(), SizeIs(3 + 15));
    // Eighteen cells of 80 units put the upper edge of the grid at 1440. That edge must lie 252
    // above the middle of the list, or the list would open scrolled to another place.
    EXPECT_NEAR(get("Grid").convertToWorldSpace({0, 18 * 80}).y, centerOf("List").y + 252, 1.0f) << "starts at the top";

    // Taps beside the button, where the grid goes on outside the list's view. Were a hidden row to
    // take the tap, its cell would lose its tick and the count would fall to 17.
    tap(centerOf("SendButton") + stage::Vec2{180, 0});
    EXPECT_EQ(value("getNumberOfCellsSelected"), "18");
}

// Every purpose has settings of its own to load. Comparing the states after each round shows that
// closing leaves nothing on the stack for the next one.
TEST_F(FriendSelectorTest, EveryPurposeOpensWithItsHeaderAndClosesAgain) {
    boot();
    logIn();
    const std::string before = states();
    for (const char* purpose : {"lives", "zoneGate", "invite", "travelCompanions", "gift"}) {
        open(purpose);
        EXPECT_TRUE(isShown("HeaderContainer/Prompt"));
        EXPECT_THAT(cells(), Not(IsEmpty()));
        screenshot(std::string("friendSelector_") + purpose);
        tapButton("CloseButton");
        EXPECT_EQ(states(), before);
    }
}

}  // namespace
}  // namespace engine
