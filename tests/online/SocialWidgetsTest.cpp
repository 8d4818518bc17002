/*
 * Runs the components that show players' faces and share to social services inside a booted game,
 * against a scripted server. The picture tests decide per user whether a download fails or is held
 * open, then read from the sprites which loads have got through. The button tests script the
 * answers of dialogs where they need them, tap, and look at the trigger messages, the stack of
 * states and the outbox. Requests and time advance through settle() and the step calls, so the
 * place of an expectation between these waits is part of what it tests.
 */
#include "engine/components/rendering/LabelComponent.h"
#include "engine/components/touch/TouchComponent.h"
#include "engine/components/ui/PlayerImageUIComponent.h"
#include "engine/components/ui/ShareButtonComponent.h"
#include "engine/globals/SceneFactory.h"
#include "engine/globals/StateManager.h"
#include "engine/globals/globalValueRegistry/GlobalValueRegistry.h"
#include "engine/scenesCore/SceneState.h"
#include "engine/utilities/FileUtilities.h"
#include "game/globals/GameGlobals.h"
#include "game/globals/ItemManager.h"
#include "online/AccountTest.h"
#include "stage/scene/ClippingNode.h"
#include "support/Outbox.h"

namespace engine {
namespace {

using namespace support;
using namespace testing;

class PlayerImageTest : public AccountTest {
protected:
    void SetUp() override {
        boot();
        mRoot = pushScene("{}")->getRoot();
    }

    /// A new holder of a picture, which starts to load that of a new friend.
    SceneObject* addPicture(const std::string& name, bool clip = false) {
        Json::Value description = parseJson(R"({"position": [320, 500], "components": {"SpriteComponent": {},
            "PlayerImageUIComponent": {"Width": 80, "Height": 80, "ShouldShowGenericPlayerImage": true}}})");
        description["components"]["PlayerImageUIComponent"]["ClipToSprite"] = clip;
        SceneObject* const object = globals().getSceneFactory().createSceneObjectFromJson(description);
        mRoot->addChild(object);
        load(object, name);
        return object;
    }

    // The name is looked up anew here and in pictureOf(), so a fault set for a name meets that
    // name's load only as long as facebookUser() gives the same id when a name is repeated.
    void load(SceneObject* object, const std::string& name) { object->sendMessage("LoadPlayerImage", idOf(name)); }
    std::string idOf(const std::string& name) const { return server.facebookUser(name).id; }
    std::string pictureOf(const std::string& name) const { return idOf(name) + "/picture"; }

    static stage::Sprite* spriteOf(SceneObject* object) { return object->getComponent<SpriteComponent>()->getSprite(); }
    // The generic avatar is drawn from a sprite frame, while a downloaded picture leaves the
    // sprite without one. False therefore says just that no frame is set, not whose face is shown.
    static bool showsAvatar(SceneObject* object) { return spriteOf(object)->getSpriteFrame() != nullptr; }

    /// Takes every download slot until the server is healed.
    std::vector<SceneObject*> fillSlots() {
        std::vector<SceneObject*> pictures;
        for (const char* name : {"Held 1", "Held 2", "Held 3", "Held 4"}) {
            // The hold must be in place before addPicture() starts the load, or the answer could
            // free the slot again. The result keeps the order of the names, so held[2] is "Held
            // 3".
            server.fail(pictureOf(name), Fault::Held);
            pictures.push_back(addPicture(name));
        }
        return pictures;
    }

    SceneObject* mRoot = nullptr;
};

TEST_F(PlayerImageTest, FourDownloadAtOnceAndFailuresMakeWayForTheRest) {
    std::vector<SceneObject*> pictures;
    for (const char* name : {"A", "B", "C", "D"}) server.fail(pictureOf(name), Fault::Error);
    for (const char* name : {"A", "B", "C", "D", "E", "F"}) pictures.push_back(addPicture(name));
    // Waiting for "at least four" also ends if a fifth request goes out too early, which the exact
    // count below then reports. E and F must still be queued here.
    ASSERT_TRUE(waitUntil([&] { return countRequests("/picture") >= 4; }));
    EXPECT_EQ(countRequests("/picture"), 4);

    settle();
    // A to D failed and keep the avatar. E and F have their faces, which they could get only after
    // the failures gave up their slots.
    EXPECT_THAT(pictures, ElementsAre(Truly(showsAvatar), Truly(showsAvatar), Truly(showsAvatar), Truly(showsAvatar),
                                      Not(Truly(showsAvatar)), Not(Truly(showsAvatar))));
    // The downloaded picture is scaled to the Width of 80 from the component's description,
    // whatever its own size.
    EXPECT_NEAR(spriteOf(pictures[5])->getBoundingBox().size.width, 80.0f, 0.01f);
}

TEST_F(PlayerImageTest, AKnownFaceNeedsNoSlotAndAStoppedOrDestroyedLoadPassesItsOn) {
    // Loaded to the end while slots are free, so that the second holder of this face can show it
    // with all four slots taken.
    addPicture("Known");
    settle();
    const std::vector<SceneObject*> held = fillSlots();
    SceneObject* const known = addPicture("Known");
    SceneObject* const first = addPicture("First");
    settle();
    EXPECT_FALSE(showsAvatar(known));
    EXPECT_TRUE(showsAvatar(first));

    // Taking the holder out of the scene ends its load, and the slot goes to "First", which has
    // been waiting with the avatar until now.
    held[0]->removeFromParent();
    step(2);
    settle();
    EXPECT_FALSE(showsAvatar(first));

    // "First" is done, which leaves one slot open. "Held 5" occupies it, so that "Second" has to
    // wait and its face can only come from the stop below.
    server.fail(pictureOf("Held 5"), Fault::Held);
    addPicture("Held 5");
    SceneObject* const second = addPicture("Second");
    settle();
    EXPECT_TRUE(showsAvatar(second));
    held[2]->sendMessage("StopLoadingPlayerImage");
    settle();
    EXPECT_FALSE(showsAvatar(second));

    server.heal();
    settle();
    EXPECT_TRUE(showsAvatar(held[2])) << "its answer came after the stop";
}

TEST_F(PlayerImageTest, AStaleAnswerShowsNoFaceAndLeavesTheNewerLoadWaiting) {
    // The stop comes at once, so the answer for "Former" arrives when nobody wants it any more. It
    // also comes before fillSlots(), so that this load does not count against the four held ones
    // and "Newer" really has to queue.
    SceneObject* const picture = addPicture("Former");
    picture->sendMessage("StopLoadingPlayerImage");
    fillSlots();
    load(picture, "Newer");
    settle();
    // The late answer for "Former" is in by now. It must neither put that face on the sprite nor
    // pass for the answer to "Newer", which has not been asked for yet.
    EXPECT_TRUE(showsAvatar(picture));

    server.heal();
    settle();
    EXPECT_FALSE(showsAvatar(picture));
    // One request shows that the stale answer neither dropped the queued load, which would give 0,
    // nor started it a second time.
    EXPECT_EQ(countRequests(pictureOf("Newer")), 1);
}

TEST_F(PlayerImageTest, AClippedPictureKeepsTheAvatarAsItsOnlyStencil) {
    SceneObject* const picture = addPicture("A", true);
    const auto isClipper = [](const stage::Node* node) { return dynamic_cast<const stage::ClippingNode*>(node); };
    // Has to be read before settle(), while the avatar is still on screen: both colour checks
    // below compare with this pixel.
    const stage::Color4 avatar = colorAt({320, 500});
    settle();
    load(picture, "B");
    settle();
    EXPECT_TRUE(showsAvatar(picture));
    // Two pictures have been loaded by now, so a load that added a clipping node without reusing
    // or removing the former one would give 2. The cast yields null for other kinds of node, which
    // count_if takes as false.
    EXPECT_EQ(std::ranges::count_if(picture->getChildren(), isClipper), 1);
    EXPECT_NE(colorAt({320, 500}), avatar);

    picture->sendMessage("SetGenericPlayerImage");
    EXPECT_EQ(colorAt({320, 500}), avatar);
}

TEST(PlayerImageFileTest, AnIdCannotChooseTheFile) {
    // Both slashes become %2f and the question mark %3f, while dots and letters stay. Without a
    // separator the ".." is just part of a name and cannot lead to another directory.
    EXPECT_EQ(PlayerImageUIComponent::getPictureFileName("/../a?b"), "profile_picture%2f..%2fa%3fb");
}

TEST_F(PlayerImageTest, ThePlayersOwnPictureAnimatesItsCompanionsOnceItIsThere) {
    logIn();
    pushScene(R"({"children": {"Other": {}, "Me": {"position": [320, 500], "components": {
        "SpriteComponent": {}, "TouchComponent": {},
        "PlayerImageUIComponent": {"ShouldShowCurrentPlayerImage": true, "AssociatedImageContainers": ["Other"],
                                   "AnimationNames": ["out", "in"]}}}}})");
    auto &me = get<SceneObject>("Me"), &other = get<SceneObject>("Other");
    // Listens on the companion, not on the tapped object, and from before the picture arrives, so
    // an animation played too early would show up as an extra call.
    Recorder<std::string> animations(other, "PlayAnimation");
    settle();
    EXPECT_FALSE(showsAvatar(&me));
    // Three taps on two names show that the list starts over: out, in, out.
    for (int taps = 0; taps < 3; ++taps) {
        tap("Me");
        stepSeconds(1.0f);
    }
    EXPECT_THAT(animations.calls(), ElementsAre("out", "in", "out"));

    auto& picture = *me.getComponent<PlayerImageUIComponent>();
    // Each call moves the rotation on by one, starting with the component's own object and going
    // on to the associated containers. With one companion the third call is back at the start.
    for (SceneObject* const expected : {&me, &other, &me}) EXPECT_EQ(picture.getNextImageContainer(), expected);
}

TEST_F(PlayerImageTest, AnItemShowsTheFaceOfOneWhoGaveIt) {
    pushScene(R"({"children": {"Face": {}, "Item": {"components": {
        "SetFBImageByItemExtraDataComponent": {"FriendImageContainer": "Face"}}}}})");
    Recorder<std::string> loads(get<SceneObject>("Face"), "LoadPlayerImage");
    const std::string item = "items/resources/energy";
    // No giver is stored for the item yet, so this message must not start a load. The single
    // recorded call comes from the second message, which picks "9", the first of the two ids.
    get<SceneObject>("Item").sendMessage("SetFBImageByItemExtraData", item);
    game::gameGlobals().getItemManager().setItemExtraData(item, {"9", "12"});
    get<SceneObject>("Item").sendMessage("SetFBImageByItemExtraData", item);
    EXPECT_THAT(loads.calls(), ElementsAre("9"));
}

// Has no SetUp() of its own: the game boots inside showButton(), so a test can call it again after
// restartHost().
class SocialButtonsTest : public AccountTest {
protected:
    /// Boots to a scene whose "Button" has a touch component and the given one.
    SceneObject& showButton(const std::string& component) {
        boot();
        // The component is spliced in as text behind a comma, so it must be a bare "Name": {...}
        // pair without outer braces. The touch circle lies around (320, 500), the point that a tap
        // by coordinates has to hit.
        pushScene(R"({"children": {"Button": {"position": [320, 500], "components": {
            "TouchComponent": {"Bounds": {"CircleBounds": {"Radius": 50}}}, )" +
                  component + "}}}}");
        return get<SceneObject>("Button");
    }

    SceneObject& showTweetButton() {
        // The literal needs its own delimiter, because the triggers contain a parenthesis followed
        // by a quote, which would end a plain raw string. All four triggers send "Outcome" with a
        // different word, so one recorder can tell the results apart.
        return showButton(R"*("TweetButtonComponent": {"TweetSet": "twitter/powerUpTweets",
            "TweetedTriggers": ["Outcome(\"tweeted\")"], "TweetedFailedTriggers": ["Outcome(\"failed\")"],
            "LoginFailedTriggers": ["Outcome(\"no login\")"], "LoginCancelledTriggers": ["Outcome(\"cancelled\")"]})*");
    }
};

TEST_F(SocialButtonsTest, ATweetBlocksInputBehindItsProgressScreenAndPlaysTheTriggersOfItsOutcome) {
    Recorder<std::string> outcomes(showTweetButton(), "Outcome");
    const std::string before = states();
    // The element type is deduced from the first pair, which is why only that one is spelled out.
    // Every run must end in the state it began in with input enabled again, or the next tap would
    // not reach the button.
    for (const auto& [login, tweet] :
         {std::pair{"cancel", "accept"}, {"fail", "accept"}, {"accept", "fail"}, {"accept", "accept"}}) {
        answerDialog("twitterLogin", login);
        answerDialog("tweet", tweet);
        tap("Button");
        waitForState("twitterProgressState");
        EXPECT_FALSE(TouchComponent::isInputEnabled());
        stepSeconds(1.0f);
        EXPECT_EQ(states(), before);
    }
    EXPECT_THAT(outcomes.calls(), ElementsAre("cancelled", "no login", "failed", "tweeted"));
    // Four taps leave one tweet, since just the last run has both dialogs accepted. The stored
    // message is that of the latest run too.
    EXPECT_THAT(outbox(*this, "tweets", "text"), ElementsAre(ResultOf(jsonText, HasSubstr("#Lexiroam"))));
    EXPECT_EQ(globals().getGlobalValueRegistry().retrieveValueAsString("TweetButtonComponent::getLastMessage"),
              "success");
}

// The progress screen has no button, so it must go with its tweet from wherever it lies by then: here under a dialog
// that came up meanwhile, after which nothing could have taken it away.
TEST_F(SocialButtonsTest, ATweetThatEndsUnderAnotherDialogTakesItsProgressScreenWithIt) {
    showTweetButton();
    const std::string before = states();
    answerDialog("twitterLogin", "accept");
    answerDialog("tweet", "accept");
    tap("Button");
    waitForState("twitterProgressState");
    // Guards the premise: if the tweet were over, the dialog pushed next would not lie on top of
    // the progress screen and the test would prove nothing.
    ASSERT_FALSE(TouchComponent::isInputEnabled()) << "the tweet has ended already";
    pushState("states/UI/payments/noInternetDialog");
    stepSeconds(1.0f);
    // The progress state has to vanish from the middle of the stack, leaving the dialog above it
    // in place.
    EXPECT_EQ(states(), before + ".noInternetDialog");
    tap("OkButton");
    stepSeconds(1.0f);
    EXPECT_EQ(states(), before);
    EXPECT_TRUE(TouchComponent::isInputEnabled());
}

TEST_F(SocialButtonsTest, ATweetButtonThatGoesMidwayLeavesNothingBehind) {
    // The first pass removes the button while input is blocked but before the test has waited for
    // the progress screen, the second with that screen up. Both must give input back and record no
    // result for the abandoned tweet.
    for (const bool isProgressShown : {false, true}) {
        SceneObject& button = showTweetButton();
        const std::string before = states();
        support::tapAt({320, 500});
        if (isProgressShown) waitForState("twitterProgressState");
        ASSERT_FALSE(TouchComponent::isInputEnabled());
        button.removeFromParent();
        step(3);
        EXPECT_TRUE(TouchComponent::isInputEnabled());
        EXPECT_EQ(states(), before);
        EXPECT_FALSE(globals().getGlobalValueRegistry().hasValueForKey("TweetButtonComponent::getLastMessage"));
        // Gives the next pass a fresh start, as showTweetButton() boots the game again.
        restartHost();
    }
}

TEST_F(SocialButtonsTest, TheShareButtonSharesItsRecordWithTheLatestSymbols) {
    auto& share = *showButton(R"("ShareButtonComponent": {"ShareScreenDataPath": "share/levelWonShare"})")
                       .getComponent<ShareButtonComponent>();
    // The single setter overrides one entry and leaves the others, so the score reads "1,200" and
    // the level 3. A cleared symbol is not replaced by nothing: "[City]" stays in the text as
    // written.
    share.setReplacementSymbols({{"[Score]", "1"}, {"[LevelNum]", "3"}, {"[City]", "Paris"}});
    share.setReplacementSymbol("[Score]", "1,200");
    share.clearReplacementSymbol("[City]");
    tap("Button");
    stepSeconds(1.0f);
    share.setEnabled(false);
    tap("Button");
    EXPECT_THAT(outbox(*this, "shares", "text"),
                ElementsAre(ResultOf(jsonText, HasSubstr("I scored 1,200 on level 3 in [City]!"))));
}

TEST_F(SocialButtonsTest, TheSupportLabelShowsThePlayerId) {
    // The label's description holds no text. The id is written by the component beside it, so the
    // object needs both.
    const SceneObject& object =
        showButton(R"("LabelComponent": {"FontSize": 20, "Dimensions": [400, 40]}, "QidLabelComponent": {})");
    EXPECT_THAT(object.getComponent<LabelComponent>()->getString(),
                StartsWith("QID: " + auth().getCurrentUserPlayerID()));
}

}  // namespace
}  // namespace engine
