/*
 * Starts the game with chosen experiment variants, then checks which ads appeared, which videos
 * played and what they paid. Variants and settings are put in place before boot(), because the
 * networks start during a launch. House ads and videos leave their events in separate outboxes
 * that grow through a whole test, restarts included, so a test matches the full history or
 * compares with an earlier count. The video tests script the ad dialog, tap a button and let time
 * pass between taps.
 */
#include "engine/components/touch/TouchComponent.h"
#include "engine/globals/ExperimentManager.h"
#include "engine/globals/Globals.h"
#include "engine/globals/StateManager.h"
#include "engine/globals/TrackManager.h"
#include "engine/globals/adManager/AdManager.h"
#include "engine/globals/paymentsManager/PaymentsManager.h"
#include "engine/scenesCore/SceneState.h"
#include "support/GameTest.h"
#include "support/Outbox.h"

namespace engine {
namespace {

using namespace support;
using namespace testing;

class AdsTest : public GameTest {
protected:
    static constexpr char FINISHED_DIALOG[] = "states/UI/payments/W2EFinishedDialog";

    static AdManager& ads() { return globals().getAdManager(); }

    /// The house ads start from stored variants, so it takes a second launch.
    void bootWith(std::initializer_list<const char*> experiments) {
        for (const char* name : experiments) server.setVariant(name, 2);
        boot();
        restart();
    }

    // The history begins with "start" once a launch has house ads, so expected lists include it; a
    // launch without them adds nothing at all.
    std::vector<Json::Value> impressions() const { return outbox(*this, "ads", "event"); }

    /// The videos that the video network has played.
    std::ptrdiff_t videos() const {
        // The same outbox also holds a "start" for each launch, which must not count as a video.
        return std::ranges::count_if(outbox(*this, "videos", "event"),
                                     [](const Json::Value& event) { return event == "video"; });
    }

    // The component is a JSON fragment, "Name": {...}, with no braces around it and no comma after
    // it, because it is pasted into an object. The circle of radius 50 gives tap() something to
    // hit.
    void pushButton(const std::string& component) {
        pushScene(R"({"children": {"Button": {"position": [300, 500], "components": {)" + component + R"(,
            "TouchComponent": {"Bounds": {"CircleBounds": {"Radius": 50}}}}}}})");
    }
};

TEST_F(AdsTest, HouseAdsAreOffOnAFirstLaunchAndEachKindHasItsOwnGate) {
    server.setVariant("lxr_oblu_interstitials", 2);
    server.setVariant("lxr_oblu", 4);
    boot();
    ads().showInterstitialAd();
    EXPECT_THAT(impressions(), IsEmpty());

    restart();
    // The first three kinds have no experiment of their own switched on and leave no impression.
    // Of the two interstitials, only the one asked for while online counts.
    ads().showBannerAd();
    ads().showPrestitialAd();
    ads().showMoreGamesList();
    ads().showInterstitialAd();
    setOnline(false);
    ads().showInterstitialAd();
    EXPECT_THAT(impressions(), ElementsAre("start", "interstitial"));
    EXPECT_EQ(outbox(*this, "ads", "targeting").front(), "Variant4");
}

TEST_F(AdsTest, TheBannerFollowsItsStateAndTheConnection) {
    bootWith({"lxr_oblu_banner"});
    const auto afterReconnecting = [&] {
        setOnline(false);
        setOnline(true);
        step();
        return impressions();
    };
    pushScene(R"({"components": {"BannerAdComponent": {}}})");
    // Entering the scene shows the banner, losing the connection hides it, and the return of the
    // connection shows it again.
    EXPECT_THAT(afterReconnecting(), ElementsAre("start", "banner", "banner_hidden", "banner"));

    pushScene("{}");
    // Pushing a scene without a banner hides it, the fifth event. Reconnecting there adds nothing,
    // since no banner is wanted in that state.
    EXPECT_THAT(afterReconnecting(), AllOf(SizeIs(5), Contains("banner_hidden").Times(2)));

    globals().getStateManager().popState();
    EXPECT_EQ(impressions().back(), "banner");
    globals().getStateManager().popState();
    EXPECT_EQ(impressions().back(), "banner_hidden");
}

TEST_F(AdsTest, APrestitialShowsOnceForEachVisitUnlessReturnsAreExempt) {
    bootWith({"lxr_oblu_prestitial"});
    const auto adsForAVisitAndAReturn = [&](const char* scene) {
        const std::size_t before = impressions().size();
        pushScene(scene);
        // Covering the scene and uncovering it again is the return; the push before it is the
        // visit.
        pushScene("{}");
        globals().getStateManager().popState();
        step();
        return impressions().size() - before;
    };
    EXPECT_EQ(adsForAVisitAndAReturn(R"({"components": {"PrestitialAdComponent": {}}})"), 2u);
    // The flag set to false still lets the first visit show its ad and drops just the one on the
    // return.
    EXPECT_EQ(adsForAVisitAndAReturn(R"({"components": {"PrestitialAdComponent": {"ShowWhenStateEntered": false}}})"),
              1u);
}

TEST_F(AdsTest, AnInterstitialCanBeLoadedAhead) {
    bootWith({"lxr_oblu_interstitials"});
    pushScene(R"({"components": {"PrecacheInterstitialComponent": {}}})");
    ads().showInterstitialAd();
    EXPECT_EQ(outbox(*this, "ads", "precached").back(), true);
}

TEST_F(AdsTest, ATapOpensTheListOfOtherGames) {
    // This experiment gets the house ads started at launch; the override below comes too late for
    // that.
    bootWith({"lxr_oblu_interstitials"});
    // The service is never asked for this experiment, so only an override turns it on.
    globals().getExperiment().overrideExperimentVariant("lxr_oblu_moregameslist", 2);
    pushButton(R"("MoreGamesListComponent": {})");
    tap("Button");
    EXPECT_THAT(impressions(), ElementsAre("start", "more_games"));
}

TEST_F(AdsTest, TheVideoNetworkStartsOncePerLaunchAlsoBesideTheHouseAds) {
    bootWith({"lxr_ad_colony", "lxr_oblu_banner"});
    // bootWith() launches twice, so two starts mean one for each launch, although the house ads
    // run in the second as well.
    EXPECT_THAT(outbox(*this, "videos", "event"), ElementsAre("start", "start"));
    EXPECT_THAT(outbox(*this, "videos", "zone"), Each(setting("adColonyZoneId")));
}

TEST_F(AdsTest, TheVideoButtonTakesTouchesOnlyWhileItsZoneHasAVideo) {
    server.setVariant("lxr_ad_colony", 2);
    boot();
    // Looks the button up anew each time, because the second pushButton() puts another one of the
    // same name on top.
    const auto isLive = [&] { return get<SceneObject>("Button").getComponent<TouchComponent>()->isEnabled(); };
    pushButton(R"("AdColonyButtonComponent": {})");
    EXPECT_TRUE(isLive());
    setOnline(false);
    step();
    EXPECT_FALSE(isLive());

    // Index 1 is past the configured zones. The button must stay disabled even once the network is
    // back, and the log names the index.
    pushButton(R"("AdColonyButtonComponent": {"AdColonyZoneIDIndex": 1})");
    setOnline(true);
    step();
    EXPECT_FALSE(isLive());
    EXPECT_THAT(log(), HasSubstr("AdColonyZone index too big: 1"));
}

TEST_F(AdsTest, InterstitialsWaitForTheLevelThatTheSceneNames) {
    bootWith({"lxr_oblu_interstitials"});
    pushScene(R"({"components": {"InterstitialAdComponent": {}}})");
    EXPECT_THAT(impressions(), ElementsAre("start"));
    // A new player has already reached level 1, so the ad appears on entering. The scene above
    // names no level and shows none.
    pushScene(R"({"components": {"InterstitialAdComponent": {"ShowWhenLevelReached": 1}}})");
    EXPECT_THAT(impressions(), ElementsAre("start", "interstitial"));
}

TEST_F(AdsTest, AFinishedVideoPaysTokensAndThanksThePlayer) {
    server.setVariant("lxr_ad_colony", 2);
    setContent(FINISHED_DIALOG, R"({"children": {"Thanks": {}}})");
    boot();
    const auto before = globals().getPaymentsManager().getRealTokenBalance();
    pushButton(R"("AdColonyButtonComponent": {})");
    tap("Button");
    settle();

    EXPECT_TRUE(isShown("Thanks"));
    EXPECT_EQ(globals().getPaymentsManager().getRealTokenBalance(), before + 5);
    const auto isGrant = [](const Json::Value& event) {
        return event["phylum"] == "w2e_grant" && event["amount1"] == 5;
    };
    // Matching exactly once also rules out a grant that is tracked twice for one video.
    EXPECT_THAT(globals().getTrackManager().getPendingEvents(), Contains(Truly(isGrant)).Times(1));
}

// A video that is asked for plays and pays, so the button asks for no other until the network answers; a refusal is an
// answer too, after which the button asks again.
TEST_F(AdsTest, TheVideoButtonAsksForOneVideoAtATimeAndAgainAfterARefusal) {
    using namespace std::chrono_literals;
    server.setVariant("lxr_ad_colony", 2);
    setSetting("adVideoSeconds", "5");
    setContent(FINISHED_DIALOG, R"({"children": {"Thanks": {}}})");
    boot();
    pushButton(R"("AdColonyButtonComponent": {})");

    answerDialog("ad", "cancel");
    tap("Button");
    settle();
    EXPECT_EQ(videos(), 0);
    EXPECT_FALSE(isShown("Thanks"));

    answerDialog("ad", "accept");
    // Keeps the next tap from joining the previous one as a double tap.
    skip(1s);
    tap("Button");
    skip(1s);
    tap("Button");
    // The video lasts 5 s and began 1 s ago, so this goes past its end. The tap in between must
    // not have asked for a second one, or the count below would be 2.
    skip(5s);
    settle();
    EXPECT_EQ(videos(), 1);
    EXPECT_TRUE(isShown("Thanks"));
}

// A network that takes the request and never answers leaves the button dead only until the player leaves its screen,
// comes back to the game, or has waited longer than any video lasts.
TEST_F(AdsTest, TheVideoButtonAsksAgainWhenTheNetworkNeverAnswers) {
    using namespace std::chrono_literals;
    constexpr char STORE[] = "states/test/videoStore";
    server.setVariant("lxr_ad_colony", 2);
    setContent(FINISHED_DIALOG, R"({"children": {"Thanks": {}}})");
    setContent(STORE, R"({"children": {"Button": {"position": [300, 500], "components": {
        "AdColonyButtonComponent": {}, "TouchComponent": {"Bounds": {"CircleBounds": {"Radius": 50}}}}}}})");
    boot();
    pushState(STORE);
    const struct {
        const char* way;
        std::function<void()> out;
    } waysOut[] = {
        {"leaving its screen for another",
         [&] {
             pushScene("{}");
             globals().getStateManager().popState();
             step();
         }},
        {"coming back to the game",
         [&] {
             pause();
             step();
             resume();
             step();
         }},
        {"waiting", [&] { skip(61s); }},
    };
    for (const auto& [way, out] : waysOut) {
        SCOPED_TRACE(way);
        // The rounds share one history, so each compares with the count at its own start.
        const auto before = videos();
        answerDialog("ad", "silent");
        // Apart from the last tap, which a quick one here would join as a double tap.
        skip(1s);
        tap("Button");
        settle();
        answerDialog("ad", "accept");
        // The request has now been out for 30 s, which is not long enough to give it up. The
        // waiting round adds 61 s, about 91 s in all, which is.
        skip(30s);
        tap("Button");
        settle();
        EXPECT_EQ(videos(), before) << "while the first request may still be answered";

        out();
        skip(1s);
        tap("Button");
        settle();
        EXPECT_EQ(videos(), before + 1);
        // The round must end here if the dialog is not on top, because the pop below would then
        // remove the store, and later rounds would have no button to tap.
        ASSERT_EQ(currentState(), "W2EFinishedDialog");
        globals().getStateManager().popState();
        step();
    }
}

// A real video plays for half a minute, and taps on the button meanwhile ask for no other; the refusal that follows is
// an answer too, after which the button asks again.
TEST_F(AdsTest, TheVideoButtonAsksForNoOtherWhileAVideoPlays) {
    using namespace std::chrono_literals;
    server.setVariant("lxr_ad_colony", 2);
    setSetting("adVideoSeconds", "30");
    setContent(FINISHED_DIALOG, R"({"children": {"Thanks": {}}})");
    boot();
    const auto before = globals().getPaymentsManager().getRealTokenBalance();
    pushButton(R"("AdColonyButtonComponent": {})");

    tap("Button");
    // Three taps about a second apart all fall well inside the 30 s of the video.
    for (int i = 0; i < 3; ++i) {
        step(5);
        skip(1s);
        tap("Button");
    }
    EXPECT_EQ(videos(), 1) << "while it plays";
    // Payment comes at the end of the video, so the balance has not moved yet.
    EXPECT_EQ(globals().getPaymentsManager().getRealTokenBalance(), before) << "while it plays";
    skip(30s);
    settle();
    EXPECT_EQ(videos(), 1);
    EXPECT_EQ(globals().getPaymentsManager().getRealTokenBalance(), before + 5);
    EXPECT_EQ(currentState(), "W2EFinishedDialog");
    // Closes the thank-you dialog so that the button is on top again and can be tapped.
    globals().getStateManager().popState();
    step();

    answerDialog("ad", "cancel");
    tap("Button");
    settle();
    answerDialog("ad", "accept");
    skip(1s);
    tap("Button");
    skip(30s);
    settle();
    // The first video and the one after the refusal; the refused request itself played nothing.
    EXPECT_EQ(videos(), 2) << "after a refusal";
    EXPECT_EQ(currentState(), "W2EFinishedDialog");
}

}  // namespace
}  // namespace engine
