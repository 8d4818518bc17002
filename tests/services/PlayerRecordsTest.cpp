/*
 * Checks the records kept about a player: experiment variants, preferences, stats and events,
 * sessions, and the suspension of an account. The tests change a record through its manager or
 * feed a blob to the conflict manager by merging, replacing or resetting, then compare the values
 * and the signals that follow. Recorders are connected after the setup and before the change under
 * test, so that they hold the calls of that change. Restarts and clock jumps show what outlasts a
 * launch.
 */
#include "engine/globals/ExperimentManager.h"
#include "engine/globals/Globals.h"
#include "engine/globals/PlayerSuspensionManager.h"
#include "engine/globals/PreferencesManager.h"
#include "engine/globals/SessionStatsManager.h"
#include "engine/globals/TrackManager.h"
#include "engine/globals/UserStatsManager.h"
#include "engine/globals/audioManager/AudioManager.h"
#include "engine/globals/blobConflictManager/BlobConflictManager.h"
#include "engine/globals/newAuthManager/AuthManager.h"
#include "engine/utilities/conditionals/BaseSerializedConditional.h"
#include "game/configData/ResourceItem.h"
#include "game/globals/GameGlobals.h"
#include "game/globals/ItemManager.h"
#include "support/GameTest.h"
#include "support/Recorder.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using support::parseJson;
using support::Recorder;
using testing::Contains;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;

BlobConflictManager& conflicts() { return globals().getBlobConflictManager(); }

bool isMet(std::string_view condition) {
    return readValue<std::unique_ptr<BaseSerializedConditional>>(parseJson(condition))->isConditionMet();
}

class ExperimentsTest : public support::GameTest {
protected:
    static constexpr const char* RECHARGE = experiments::LIFE_RECHARGE_TIME;

    static ExperimentManager& manager() { return globals().getExperiment(); }

    void fetch(int status, const std::string& answer) {
        // The request names just RECHARGE, yet the answer may carry other names too, and a good
        // answer replaces the whole set of variants.
        server.answer(ExperimentManager::EXPERIMENT_URL_PATH, status, answer);
        manager().fetchVariantsforExperiments({RECHARGE});
        settle();
    }

    static double secondsPerLife() {
        const auto* lives = game::gameGlobals().getItemManager().getItem(game::ItemManager::ENERGY_KEY);
        return dynamic_cast<const game::ResourceItem&>(*lives).getRegenerationInterval();
    }

    // A variant of 0 or more overrides the fetched one, and -1 withdraws the override.
    static void mergeOverride(int variant) {
        conflicts().mergeInBlob(R"({"ExperimentManager": {"OverrideDataMap": {"lxr_life_recharge_time":
            {"ExperimentData": {"VariantNumber": )" +
                                std::to_string(variant) + "}}}}}");
    }
};

TEST_F(ExperimentsTest, AFetchedVariantOutlastsARestartAndGivesWayToAnOverride) {
    setConfig("items/resources/energy_Variant2", R"({"ResourceItem": {"RegenerationInterval": 123,
        "RegenerationQuantity": 1, "RegenerationMaximum": 5, "MaxTotalAmount": 5, "NewPlayerStartAmount": 5}})");
    server.answer(ExperimentManager::EXPERIMENT_URL_PATH, 200, R"({"lxr_life_recharge_time": {"variant": "2"}})");
    launch();
    // launch() stands in place of boot() so that the recorder is connected before the fetch is
    // answered.
    const Recorder fetched(manager().getExperimentsFetchedSignal());
    stepSeconds(2);

    EXPECT_EQ(fetched.count(), 1);
    EXPECT_EQ(manager().getVariantName(RECHARGE), "Variant2");
    EXPECT_EQ(manager().getVariantName(experiments::TILT_HINT), "");
    const Json::Value request = server.requests(ExperimentManager::EXPERIMENT_URL_PATH).at(0).bodyJson();
    EXPECT_EQ(request["experiments"].size(), 58u);
    EXPECT_EQ(request["SNUid"], globals().getAuthManager().getCurrentUserPlayerID());

    // Offline, the restart cannot fetch again, so variant 2 and the 123 seconds of its own record
    // must come from the device.
    setOnline(false);
    restart();
    EXPECT_TRUE(isMet(R"({"ExperimentConditional": {"ExperimentName": "lxr_life_recharge_time", "Variant": 2}})"));
    EXPECT_EQ(secondsPerLife(), 123);

    // Variant 0 is an override like the others, not the absence of one: it hides the fetched 2,
    // and the interval is no longer 123.
    mergeOverride(0);
    restart();
    EXPECT_EQ(manager().getVariantNumber(RECHARGE), 0);
    EXPECT_NE(secondsPerLife(), 123);
    mergeOverride(-1);
    EXPECT_EQ(manager().getVariantNumber(RECHARGE), 2);
    // Resetting the progress removes the override 3, while the fetched 2 stays.
    manager().overrideExperimentVariant(RECHARGE, 3);
    conflicts().resetUserProgress();
    EXPECT_EQ(manager().getVariantNumber(RECHARGE), 2);
}

TEST_F(ExperimentsTest, ABadAnswerIsSignalledAndKeepsTheOldVariants) {
    server.setVariant(experiments::RATE_ME_DIALOG, 3);
    boot();
    // The sixth answer has a good entry beside a bad one and is refused as a whole. Had one of
    // these been taken, the dialog's variant would have dropped from 3 to 0, as it does after the
    // loop.
    const std::pair<int, const char*> answers[] = {
        {500, R"({"x": {"variant": 1}})"},
        {200, "{}"},
        {200, "[1]"},
        {200, R"({"x": {"vari)"},
        {200, R"({"x": 1})"},
        {200, R"({"a": {"variant": 1}, "x": {"variant": [1]}})"},
        {200, R"({"x": {"variant": 1e30}})"},
    };
    for (const auto& [status, answer] : answers) {
        const Recorder fetched(manager().getExperimentsFetchedSignal());
        fetch(status, answer);
        EXPECT_EQ(fetched.count(), 1) << answer;
        EXPECT_EQ(manager().getVariantNumber(experiments::RATE_ME_DIALOG), 3) << answer;
    }
    // An entry without a variant counts as variant 0, and an experiment that a good answer leaves
    // out loses its old value.
    fetch(200, R"({"x": {}})");
    EXPECT_EQ(manager().getVariantName("x"), "Variant0");
    EXPECT_EQ(manager().getVariantNumber(experiments::RATE_ME_DIALOG), 0);
}

TEST_F(ExperimentsTest, AFailedFetchIsAnErrorOnlyWhileTheDeviceIsOnline) {
    const std::string error = "E/Brevark: Failed to retrieve experiments";
    server.setVariant(experiments::RATE_ME_DIALOG, 3);
    boot();
    setOnline(false);
    const Recorder fetched(manager().getExperimentsFetchedSignal());
    // The offline half comes first, because the log must still be free of the error line when it
    // is checked.
    fetch(200, R"({"lxr_rate_me_dialog": {"variant": 1}})");
    EXPECT_EQ(fetched.count(), 1);
    EXPECT_EQ(manager().getVariantNumber(experiments::RATE_ME_DIALOG), 3);
    EXPECT_THAT(log(), Not(HasSubstr(error)));

    setOnline(true);
    fetch(500, "{}");
    EXPECT_EQ(fetched.count(), 2);
    EXPECT_THAT(log(), HasSubstr(error));
}

class PlayerRecordsTest : public support::GameTest {
protected:
    static PreferencesManager& settings() { return globals().getPreferencesManager(); }
    static UserStatsManager& stats() { return globals().getUserStatsManager(); }
    static SessionStatsManager& sessions() { return globals().getSessionStatsManager(); }

    /// The queued counts, as "counter/kingdom/phylum/class/genus=value".
    static std::vector<std::string> counts() {
        std::vector<std::string> lines;
        for (const Json::Value& event : globals().getTrackManager().getPendingEvents()) {
            std::string line = event["counter"].asString();
            // A rank that an event lacks reads as empty text, which is why some lines hold two
            // slashes in a row.
            for (const char* rank : {"kingdom", "phylum", "class", "genus"}) line += "/" + event[rank].asString();
            lines.push_back(line + "=" + event["value"].asString());
        }
        return lines;
    }
};

TEST_F(PlayerRecordsTest, APreferenceSignalsOnlyItsChangesAndAnIncomingOneWins) {
    boot();
    const Recorder changes(settings().getPreferenceChangedSignal());
    // True is already the value, so this sets a timestamp without a signal.
    settings().setPreference("musicEnabled", true);
    EXPECT_GE(settings().getTimestampForPreference("musicEnabled"), START_TIME.count());
    EXPECT_EQ(settings().getTimestampForPreference("soundEnabled"), 0u);

    // The incoming timestamp 5 is far older than the one just set, and still its value and time
    // replace the device's.
    conflicts().mergeInBlob(
        R"({"PreferencesManager": {"PreferencesBool": {"musicEnabled": false}, "Timestamps": {"musicEnabled": 5}}})");
    EXPECT_THAT(changes.calls(), ElementsAre(FieldsAre("musicEnabled", false)));
    EXPECT_EQ(settings().getTimestampForPreference("musicEnabled"), 5u);
    EXPECT_DEATH(settings().getPreferenceBool("nope"), "No preference set \\(or default found\\) for key nope");
}

TEST_F(PlayerRecordsTest, ReplacingAndResettingSignalEachPreferenceThatEndsUpDifferent) {
    boot();
    settings().setPreference("musicEnabled", false);
    settings().setPreference("soundEnabled", false);
    const Recorder changes(settings().getPreferenceChangedSignal());

    // The blob agrees on music and leaves out sound, which falls back to its default true, so
    // sound alone signals. The reset then changes music alone, and the recorder holds both calls.
    conflicts().replaceWithBlob(R"({"PreferencesManager": {"PreferencesBool": {"musicEnabled": false}}})");
    EXPECT_THAT(changes.calls(), ElementsAre(FieldsAre("soundEnabled", true)));
    conflicts().resetUserProgress();
    EXPECT_THAT(changes.calls(), ElementsAre(FieldsAre("soundEnabled", true), FieldsAre("musicEnabled", true)));
    EXPECT_TRUE(globals().getAudioManager().getMusicEnabled());
}

TEST_F(PlayerRecordsTest, EventsKeepTheLaterTimeAndOneInTheFutureEndsNoCooldown) {
    server.setClockOffset(3600);
    boot();
    const Recorder changes(stats().getStatChangedSignal());
    stats().incrementStat("x", 5);
    stats().incrementStat("x", 2);
    EXPECT_THAT(changes.calls(), ElementsAre(FieldsAre("x", 5), FieldsAre("x", 7)));

    stats().eventOccurred("ours", false);
    stats().eventOccurred("theirs", false);
    // Each event keeps its later time: ours stays at the device's time rather than 200, theirs
    // moves to 4000000000, and old comes in as it is.
    conflicts().mergeInBlob(R"({"UserStatsManager": {"EventsMap": {"ours": 200, "theirs": 4000000000, "old": 100}}})");
    advanceClock(90s);
    EXPECT_EQ(stats().getTimeSinceEventOccurred("ours", false), 90u);
    // A time in the future counts as 0 seconds ago, not as a negative or wrapped number.
    EXPECT_EQ(stats().getTimeSinceEventOccurred("theirs", false), 0u);
    EXPECT_EQ(stats().getTimeSinceEventOccurred("never", false), 0u);
    EXPECT_TRUE(stats().hasEventOccurred("old"));
    EXPECT_FALSE(stats().hasEventOccurredThisSession("old"));

    // The limit is 91 and ours lies 90 back, one second too few, unless PersistForSession accepts
    // that it happened in this session. An event that did not happen meets the condition, except
    // when MetOnNoEvent is false.
    const std::pair<std::string, bool> cooldowns[] = {
        {R"("EventName": "old")", true},
        {R"("EventName": "ours")", false},
        {R"("EventName": "ours", "PersistForSession": true)", true},
        {R"("EventName": "theirs")", false},
        {R"("EventName": "never")", true},
        {R"("EventName": "never", "MetOnNoEvent": false)", false},
    };
    for (const auto& [members, isOver] : cooldowns) {
        EXPECT_EQ(isMet(R"({"TimeSinceUserEventConditional": {"MinimumTimeSinceEventSeconds": 91, )" + members + "}}"),
                  isOver)
            << members;
    }

    minimize();
    restore();
    settle();
    stats().eventOccurred("trusted", true);
    // The 90 seconds waited and the server's lead of 3600 make 3690. The tolerance of 2 absorbs
    // the time that the steps take.
    EXPECT_NEAR(stats().getTimeSinceEventOccurred("ours", true), 3690, 2);
    EXPECT_NEAR(stats().getLastTimeOfEvent("trusted") - stats().getLastTimeOfEvent("ours"), 3690, 2);
}

TEST_F(PlayerRecordsTest, SessionsAreCountedByTheDayAndOnlyTheFirstRunIsTheFirstPlay) {
    boot();
    minimize();
    EXPECT_FALSE(sessions().isThisSessionColdStart());
    restore();
    settle();
    // Leaving and returning at once does not add a session, whereas the restart below does.
    EXPECT_EQ(sessions().getSessionsToday(), 1);
    EXPECT_TRUE(isMet(R"({"FirstSessionConditional": {}})"));

    restart();
    EXPECT_EQ(sessions().getSessionsToday(), 2);
    EXPECT_TRUE(sessions().isThisSessionColdStart());
    EXPECT_FALSE(isMet(R"({"FirstSessionConditional": {}})"));

    minimize();
    // Twelve hours in the background are enough here for the count to start over at 0.
    advanceClock(12h);
    restore();
    EXPECT_EQ(sessions().getSessionsToday(), 0);
}

TEST_F(PlayerRecordsTest, ASessionReportsItsCountersTimersAndLengthAndTheNextOneItsSettings) {
    setOnline(false);
    boot();
    sessions().trackCounter("taps");
    sessions().trackCounter("taps");
    sessions().trackTime("screens", "map", 1.25f);
    sessions().trackTime("screens", "map", 2.0f);
    settings().setPreference("musicEnabled", false);
    // Takes off the time that booting already used, so the session ends at 42.5 seconds and
    // reports 42. The two map times above add up to 1.25 + 2.0 = 3.25.
    advanceClock(42'500ms - std::chrono::milliseconds(sessions().getSessionLengthSinceLastActivation()));
    minimize();
    restore();
    EXPECT_THAT(counts(), IsSupersetOf({"session/started/cold_start//=1", "session_stats/taps///1=2",
                                        "session_stats/screens/total_time/map/1=3.25", "session/ended/background//=42",
                                        "session/started/warm_start//=1", "settings/background_music/off//=",
                                        "settings/sound_effects/on//=", "settings/hintsEnabled/on//="}));
    // The second session ends without taps of its own, so the first session's 2 must not be
    // reported again.
    minimize();
    EXPECT_THAT(counts(), testing::Not(Contains("session_stats/taps///2=2")));
}

TEST_F(PlayerRecordsTest, TheSuspensionScreenStaysUntilABlobLiftsTheSuspension) {
    setContent(PlayerSuspensionManager::SUSPENDED_ACCOUNT_STATE, "{}");
    boot();
    const std::string before = states();
    PlayerSuspensionManager& suspension = globals().getPlayerSuspensionManager();
    conflicts().mergeInBlob(R"({"PlayerSuspensionManager": {"SuspensionTimestamp": 1234}})");
    suspension.showSuspensionDialog();
    suspension.showSuspensionDialog();
    // A blob that says nothing about the suspension leaves it in force, and a timestamp of 0 lifts
    // it. Asking twice for the dialog puts one screen on the stack.
    conflicts().mergeInBlob("{}");
    step(5);
    EXPECT_EQ(states(), before + ".suspendedAccountState");

    conflicts().mergeInBlob(R"({"PlayerSuspensionManager": {"SuspensionTimestamp": 0}})");
    step(5);
    EXPECT_EQ(states(), before);
}

}  // namespace
}  // namespace engine
