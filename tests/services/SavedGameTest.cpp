/*
 * Drives the saved game through saves, fetches and merges against a test server, and compares the
 * records in memory with the copies on the device and on the server. A typical test boots in sync,
 * changes a stat or lets another device save, and waits for things to settle before it looks. The
 * expected pairs are the stats a and b. After bootSynced() they are 1 and 0, and saveElsewhere()
 * puts 9 and 2 on the server, so a pair tells whose copy won.
 */
#include "services/SavedGameTest.h"
#include "engine/globals/Globals.h"
#include "engine/globals/PreferencesManager.h"
#include "engine/globals/UserStatsManager.h"
#include "engine/globals/audioManager/AudioManager.h"
#include "engine/globals/blobConflictManager/BlobConflictManager.h"
#include "engine/globals/blobConflictManager/BlobMetadataManager.h"
#include "engine/globals/blobStorageManager/BlobStorageManager.h"
#include "engine/globals/bridge/android/Storage.h"
#include "engine/globals/newAuthManager/AuthManager.h"
#include "engine/utilities/TimeUtilities.h"
#include "support/Recorder.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using support::Fault;
using support::jsonText;
using support::Recorder;
using support::SavedGameTest;
using testing::_;
using testing::Each;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::SizeIs;
using Answers = Recorder<int, std::string>;
using enum BlobStorageManager::SyncState;

TEST_F(SavedGameTest, TheRequestsOfOneFrameBecomeOneSaveThatAnswersThemAll) {
    bootSynced();
    const Recorder attempts(blob().getSaveAttemptedSignal());
    const Recorder states(blob().getSyncStateChangeSignal());
    const Answers answers;
    support::java("StoreWrites.watch");

    settings().setPreference(preferences::MUSIC_ENABLED, false);
    for (int i = 0; i < 10; ++i) blob().saveBlob(answers.delegate());
    // This recorder is gone by the end of the statement, so the save later answers a listener
    // whose owner no longer exists. The ten others are the ones counted below.
    blob().saveBlob(Answers().delegate());
    settle();

    EXPECT_EQ(attempts.count(), 1);
    EXPECT_EQ(support::java("StoreWrites.count", "userBlob_" + player()), 1);
    ASSERT_THAT(conversation(), ElementsAre("PUT 200"));
    EXPECT_EQ(server.requests(SAVE)[0].header("network-id"), "24");
    EXPECT_THAT(answers.calls(), testing::AllOf(SizeIs(10), Each(FieldsAre(0, "success"))));
    EXPECT_THAT(states.calls(), ElementsAre(Syncing, Synced));
    EXPECT_EQ(server.savedGame(player())["PreferencesManager"]["PreferencesBool"]["musicEnabled"], false);
}

class KilledProcessTest : public SavedGameTest, public testing::WithParamInterface<bool> {};
INSTANTIATE_TEST_SUITE_P(OnlineAtFirst, KilledProcessTest, testing::Bool());

TEST_P(KilledProcessTest, MusicStaysOffWhenTheNextStartIsOffline) {
    // One frame passes before the process is killed, with no wait for the server, so the next
    // start depends on what the device stored by then.
    runAndKill([&] {
        setOnline(GetParam());
        boot();
        settings().setPreference(preferences::MUSIC_ENABLED, false);
        step();
    });
    setOnline(false);
    boot();

    EXPECT_FALSE(settings().getPreferenceBool(preferences::MUSIC_ENABLED));
    EXPECT_FALSE(globals().getAudioManager().getMusicEnabled());
    EXPECT_EQ(blob().getCurrentSyncState(), Offline);
}

TEST_F(SavedGameTest, ProgressOfAFirstRunOfflineReachesTheServerAfterLogin) {
    setOnline(false);
    boot();
    const Answers answers;
    stats().setStat("a", 5);
    save(answers.delegate());
    EXPECT_THAT(answers.calls(), ElementsAre(FieldsAre(1, "invalid authorization token")));

    // The save that failed stayed on the device, so after a restart online an ordinary save
    // carries it to the server.
    setOnline(true);
    restart();
    save();
    EXPECT_THAT(statsOnServer(), FieldsAre(5, 0));
}

TEST_F(SavedGameTest, ASaveWithoutAPlayerIdIsWhatTheNextLaunchReads) {
    bootSynced();
    restartHost();
    // Held leaves the lookup without an answer, so the player id stays empty and the save goes to
    // the device alone. The next launch has to prefer that 7 to the server's older 1.
    server.fail("/playerid/get", Fault::Held);
    boot();
    ASSERT_EQ(globals().getAuthManager().getCurrentUserPlayerID(), "");
    stats().setStat("a", 7);
    save();
    EXPECT_THAT(conversation(), IsEmpty());

    restartHost();
    server.heal();
    boot();
    EXPECT_EQ(stats().getValueOfStat("a"), 7);
}

TEST_F(SavedGameTest, AFirstSaveMadeBeforeThePlayerIdIsKnownReachesTheServerOnceTheLookupAnswers) {
    server.fail("/playerid/get", Fault::Error);
    boot();
    ASSERT_EQ(player(), "");
    server.heal();
    stats().setStat("a", 3);
    save();
    EXPECT_THAT(statsOnServer(), FieldsAre(3, 0));
}

TEST_F(SavedGameTest, ARefusedSaveMergesTheOtherDevicesCopyAndSavesAgain) {
    bootSynced();
    saveElsewhere();
    const Recorder states(blob().getSyncStateChangeSignal());
    const Answers answers;
    save(answers.delegate());

    // The first PUT is refused, since the server's copy has changed. The GET brings that copy, and
    // the merge keeps the device's a of 1 and gains the b of 2. The listener hears one answer for
    // both PUTs.
    EXPECT_THAT(conversation(), ElementsAre("PUT 400", "GET 200", "PUT 200"));
    EXPECT_THAT(statsOnServer(), FieldsAre(1, 2));
    EXPECT_THAT(statsOnDevice(), FieldsAre(1, 2));
    EXPECT_THAT(answers.calls(), ElementsAre(FieldsAre(0, "success")));
    EXPECT_EQ(std::ranges::count(states.calls(), Synced), 1);
    EXPECT_EQ(states.calls().back(), Synced);
}

TEST_F(SavedGameTest, AnEditOnTheServerReplacesTheRecordsOnlyWhileItIsNews) {
    // An admin edit counts for 24 hours. A deletion counts if it came after the device's last
    // update, 48 hours ago, so 40 hours replaces and 49 does not. Replacing gives the server's a
    // of 9, merging keeps the device's 1, and b is 2 either way.
    const struct {
        const char* key;
        std::chrono::seconds age;
        int expectedA;
    } cases[] = {
        {"LastAdminToolBlobUpdateTimestamp", 1h, 9},       {"LastAdminToolBlobUpdateTimestamp", 24h - 1s, 9},
        {"LastAdminToolBlobUpdateTimestamp", 24h + 1s, 1}, {"LastCoppaBlobDeleteTimestamp", 40h, 9},
        {"LastCoppaBlobDeleteTimestamp", 49h, 1},
    };
    bootSynced();
    for (const auto& [key, age, expectedA] : cases) {
        // The device last took in a server copy 48 hours ago.
        globals().getBlobMetadataManager().markLastBlobUpdateTimestamp();
        // The round before may have left 9 here, so a goes back to 1 before the clock moves.
        stats().setStat("a", 1);
        save();
        advanceClock(48h);

        Json::Value metadata;
        metadata[key] = TimeUtilities::getCurrentTime() - age.count();
        saveElsewhere(metadata);
        save();
        EXPECT_THAT(statsOnServer(), FieldsAre(expectedA, 2)) << key << " " << age.count();
    }
}

TEST_F(SavedGameTest, ARepairThatCannotGoOnFailsOnceAndLeavesBothCopiesAlone) {
    bootSynced();
    saveElsewhere();
    const auto answerFetches = [&](int status, const std::string& entry) {
        server.answer(FETCH, status, R"({"data": {"userblob": {")" + player() + "\": " + entry + "}}}");
    };
    // The last spoiler returns the very token the device already holds, so the fetch offers
    // nothing newer to merge. Each round starts from the same conflict, because the one before
    // repaired nothing.
    const std::function<void()> spoilers[] = {
        [&] { server.fail(FETCH, Fault::Error); },
        [&] { server.fail(FETCH, Fault::WrongTypes); },
        [&] { answerFetches(500, R"({"status_code": "0.1"})"); },
        [&] { answerFetches(200, R"({"data": {"blob": "{}", "cas": ")" + blob().getLocalCas(player()) + "\"}}"); },
    };
    for (const auto& spoil : spoilers) {
        spoil();
        server.forgetRequests();
        const Recorder states(blob().getSyncStateChangeSignal());
        const Answers answers;
        save(answers.delegate());

        EXPECT_THAT(answers.calls(), ElementsAre(FieldsAre(1, _)));
        EXPECT_THAT(states.calls(), ElementsAre(Syncing, SyncFailed));
        EXPECT_THAT(server.requests(SAVE), SizeIs(1));
        EXPECT_THAT(statsOnServer(), FieldsAre(9, 2));
        EXPECT_THAT(statsOnDevice(), FieldsAre(1, 0));
    }
}

TEST_F(SavedGameTest, ASaveWhoseAnswerIsBadFailsAndTheNextOneCatchesUp) {
    bootSynced();
    int progress = 1;
    for (const Fault fault :
         {Fault::Error, Fault::Refused, Fault::AnswerLost, Fault::Empty, Fault::Truncated, Fault::WrongTypes}) {
        SCOPED_TRACE(static_cast<int>(fault));
        const Answers answers;
        server.fail(SAVE, fault);
        save(answers.delegate());
        EXPECT_EQ(blob().getCurrentSyncState(), SyncFailed);

        server.heal();
        // Each round needs a new number, or a save that did not arrive would look right because of
        // the round before.
        stats().setStat("a", ++progress);
        save(answers.delegate());
        EXPECT_THAT(answers.calls(), ElementsAre(FieldsAre(1, _), FieldsAre(0, "success")));
        EXPECT_THAT(statsOnServer(), FieldsAre(progress, 0));
    }
}

/// How often `part` occurs in `text`.
int countOf(const std::string& text, const std::string& part) {
    int count = 0;
    // Moves on by one character, so overlapping matches count too: aa occurs twice in aaa.
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

TEST_F(SavedGameTest, ASaveThatCannotReachTheServerIsAnErrorOnlyWhileTheDeviceIsOnline) {
    // Counts over the whole log, so the offline save must leave the total at 1.
    const auto errors = [this] { return countOf(log(), "E/Brevark: [BlobStorageManager] could not save blob"); };
    bootSynced();
    server.fail(SAVE, Fault::Refused);
    save();
    EXPECT_EQ(errors(), 1);

    setOnline(false);
    save();
    EXPECT_EQ(errors(), 1);
    EXPECT_EQ(blob().getCurrentSyncState(), Offline);
}

TEST_F(SavedGameTest, AFetchThatCannotReachTheServerIsAnErrorOnlyWhileTheDeviceIsOnline) {
    const auto errors = [this] { return countOf(log(), "E/Brevark: [BlobStorageManager] Blob get succeeded but"); };
    bootSynced();
    server.fail(FETCH, Fault::Refused);
    // Coming back from the pause is what starts the fetch here.
    pause();
    resume();
    settle();
    EXPECT_EQ(errors(), 1);

    // Offline nothing is sent, which is no fault, and the listener still hears of the failure.
    setOnline(false);
    pause();
    resume();
    const Answers answers;
    blob().getBlob(answers.delegate());
    settle();
    EXPECT_EQ(errors(), 1);
    EXPECT_THAT(answers.calls(), ElementsAre(FieldsAre(1, "")));
    EXPECT_EQ(blob().getCurrentSyncState(), Offline);
}

TEST_F(SavedGameTest, ALostOrDamagedDeviceCopyNeverOverwritesTheServers) {
    bootSynced();
    for (const char* damaged : {"", "{\"UserStats", "[]", R"({"UserStatsManager": {"StatsMap": 3}})"}) {
        restartHost();
        // Written between restartHost() and boot(), so that the launch reads the damaged copy. The
        // texts are empty, cut off, not an object, and an object with a number where the stats
        // belong. The server's a of 1 must survive the save.
        Storage().store("userBlob_" + Storage().getString("myPlayerId"), damaged, Storage::NEVER_EXPIRES);
        boot();
        save();
        EXPECT_THAT(statsOnServer(), FieldsAre(1, 0)) << damaged;
    }
}

// The fetch at start-up comes before login has named the player, so it is the login's own save that finds the change.
TEST_F(SavedGameTest, ALaunchBringsInWhatAnotherDeviceSavedMeanwhile) {
    bootSynced();
    saveElsewhere();
    restart();

    EXPECT_EQ(stats().getValueOfStat("b"), 2);
    EXPECT_THAT(statsOnServer(), FieldsAre(1, 2));
    EXPECT_EQ(blob().getCurrentSyncState(), Synced);
}

TEST_F(SavedGameTest, ASaveDuringAnotherReachesTheDeviceOnly) {
    bootSynced();
    const Answers first, second;
    server.fail(SAVE, Fault::Held);
    save(first.delegate());
    stats().setStat("a", 2);
    save(second.delegate());
    // The second value is on the device, but its save sends nothing and its listener stays silent,
    // even after the first save has finished.
    EXPECT_THAT(statsOnDevice(), FieldsAre(2, 0));

    server.heal();
    ASSERT_TRUE(stepUntil([&] { return first.count() == 1; }));
    settle();
    EXPECT_EQ(second.count(), 0);
    EXPECT_THAT(statsOnServer(), FieldsAre(1, 0));
    EXPECT_EQ(blob().getCurrentSyncState(), Synced);
}

TEST_F(SavedGameTest, AFetchThatASaveHasOvertakenUndoesNothing) {
    bootSynced();
    const std::string oldCas = blob().getLocalCas(player());
    Json::Value stale;
    // The answer is prepared while music is still on. Were it taken in after the preference
    // changes, music would come back on and oldCas would replace the later token.
    stale["data"]["userblob"][player()]["data"]["cas"] = oldCas;
    stale["data"]["userblob"][player()]["data"]["blob"] = blob().getLocalBlob();
    server.answer(FETCH, 200, jsonText(stale));

    blob().getBlob(BlobStorageManager::Listener());
    settings().setPreference(preferences::MUSIC_ENABLED, false);
    blob().storeLocalCas("token of a later save", "");
    // Keeps the preference's own save from being sent while the fetch is under way.
    blob().haltSaves();
    settle();
    EXPECT_FALSE(settings().getPreferenceBool(preferences::MUSIC_ENABLED));
    EXPECT_NE(blob().getLocalCas(player()), oldCas);
}

TEST_F(SavedGameTest, HaltedSavesCollectAndRunAsOneOnResuming) {
    bootSynced();
    const Answers answers;
    blob().haltSaves();
    save(answers.delegate());
    blob().deleteBlob(answers.delegate());
    settle();
    // Neither request has taken effect yet: had the deletion run, a would be 0 here. On resuming,
    // one PUT answers both, and the deletion decides the content.
    EXPECT_THAT(statsOnDevice(), FieldsAre(1, 0));

    blob().resumeSaves();
    settle();
    EXPECT_THAT(conversation(), ElementsAre("PUT 200"));
    EXPECT_EQ(answers.count(), 2);
    EXPECT_THAT(statsOnServer(), FieldsAre(0, 0));
}

TEST_F(SavedGameTest, ComingBackToTheGameBringsInTheOtherDevicesProgress) {
    bootSynced();
    pause();
    saveElsewhere();
    resume();
    settle();
    EXPECT_THAT(statsOnDevice(), FieldsAre(1, 2));
    EXPECT_EQ(blob().getCurrentSyncState(), Synced);
}

TEST_F(SavedGameTest, AFetchTellsAPlayerWithoutABlobFromAFailure) {
    bootSynced();
    const std::string local = blob().getLocalBlob();
    // The HTTP status is 404 in each row, so the code decides. Its quotes matter: the text 0.1 is
    // a failure, while the number 0.1 counts as a player without a blob. With fallBack the
    // listener gets the device's copy as a success, though the state still reads SyncFailed.
    const struct {
        const char* code;
        bool fallBack;
        int result;
        std::string text;
        BlobStorageManager::SyncState state;
    } cases[] = {
        {R"("0.3")", false, 0, "{}", Synced},
        {"0.1", false, 0, "{}", Synced},
        {R"("0.1")", false, 1, "", SyncFailed},
        {R"("0.1")", true, 0, local, SyncFailed},
    };
    for (const auto& row : cases) {
        server.answer(FETCH, 404, R"({"data": {"userblob": {"P": {"status_code": )" + std::string(row.code) + "}}}}");
        const Answers answers;
        blob().getBlob("P", answers.delegate(), false, true, row.fallBack);
        settle();
        EXPECT_THAT(answers.calls(), ElementsAre(FieldsAre(row.result, row.text))) << row.code;
        EXPECT_EQ(blob().getCurrentSyncState(), row.state) << row.code;
    }
}

TEST_F(SavedGameTest, ABlobThatIsNoJsonObjectReplacesNothing) {
    bootSynced();
    // The last two are valid JSON but not objects, so a successful parse is not enough.
    for (const char* text : {"{\"UserStatsManager\": {", "[]", "7"})
        globals().getBlobConflictManager().replaceWithBlob(text);
    EXPECT_EQ(stats().getValueOfStat("a"), 1);
}

TEST_F(SavedGameTest, RegisteringTwiceOrTooLateIsFatal) {
    boot();
    UserStatsManager late;
    // Both calls come after boot(), and the first still dies of its duplicate key, so that check
    // runs first. EXPECT_DEATH runs its statement in a child process, which leaves the
    // registrations of this one alone.
    EXPECT_DEATH(blob().registerSerializedObject("UserStatsManager", &late), "Assigning to key more than once");
    EXPECT_DEATH(blob().registerSerializedObject("Late", &late), "must be called during the LoadLocalBlob");
}

}  // namespace
}  // namespace engine
