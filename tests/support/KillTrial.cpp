/*
 * Plays a session up to a SIGKILL, then boots the game on what is left and compares it with a
 * journal. `playUntilKilled` arms a frame timer that watches `mMoment`, then patches, saves, buys
 * and plays, setting that field before the work that it names. Facts go into the journal once the
 * game has confirmed them, except for "buying", which goes in beforehand. `check` reads the
 * journal back and lists where the restarted game or the server falls short of it.
 */
#include "support/KillTrial.h"

#include <csignal>
#include <fstream>
#include <random>
#include <thread>

#include "engine/globals/ExperimentNames.h"
#include "engine/globals/Globals.h"
#include "engine/globals/UserStatsManager.h"
#include "engine/globals/assetManager/AssetManager.h"
#include "engine/globals/blobStorageManager/BlobStorageManager.h"
#include "engine/globals/newAuthManager/AuthManager.h"
#include "engine/globals/paymentsManager/PaymentsManager.h"
#include "qpx/economy/EconomyManager.h"
#include "stage/files/Files.h"
#include "support/FrameTimer.h"
#include "support/Json.h"
#include "support/Level.h"
#include "support/Player.h"
#include "support/Recorder.h"

namespace support {
namespace {

using engine::globals;

constexpr const char* STAT = "killTrialRound";
constexpr const char* PACKAGE = "patcher.toc";
constexpr const char* VERSION_FILE = "patch_version.txt";
constexpr const char* PATCHED_VERSION = "v2";
constexpr const char* PACKAGE_OF_TOKENS = "tokens_10";
constexpr const char* LEVEL = "states/levels/paris/1";
constexpr int TURNS_PER_ROUND = 3;

/// A moment for the kill, and how many frames it lasts at least, once.
struct Aim {
    KillTrial::Moment moment;
    int frames;
};

/// By turns of the seed. A save, a purchase and turns come round again, but the kill falls in their first round.
constexpr Aim AIMS[] = {{KillTrial::Moment::Downloading, 21},
                        {KillTrial::Moment::Applying, 21},
                        {KillTrial::Moment::Saving, 10},
                        {KillTrial::Moment::Purchasing, 9},
                        {KillTrial::Moment::Playing, 150}};

/// About what a frame takes under the sanitizers, so that a kill this much later falls inside the next one's work.
constexpr std::chrono::microseconds FRAME_WORK{10'000};

int count(const std::vector<std::string>& lines, const std::string& fact) {
    return static_cast<int>(std::ranges::count(lines, fact));
}

/// The highest N of the lines "prefix N".
int highest(const std::vector<std::string>& lines, const std::string& prefix) {
    // Stays 0 without a matching line, so a kill before the first save asks nothing of `check`.
    // "device 2" and "device 3" give 3.
    int value = 0;
    for (const std::string& line : lines) {
        if (line.starts_with(prefix + " ")) value = std::max(value, std::stoi(line.substr(prefix.size() + 1)));
    }
    return value;
}

// A file that does not exist gives no lines, as when the kill comes before the first fact.
std::vector<std::string> readLines(const std::filesystem::path& file) {
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

}  // namespace

std::vector<std::string> KillTrial::run(std::uint32_t seed) {
    mGame.runAndKill([&] { playUntilKilled(seed); });
    return check();
}

void KillTrial::playUntilKilled(std::uint32_t seed) {
    std::mt19937 random(seed);
    // Seed 7, for example: 7 % 5 = 2 takes Saving, with a frame from 0 to 9, and 7 / 5 = 1 is odd,
    // so the kill falls inside the next frame's work. Ten seeds in a row thus aim at each moment
    // both ways.
    const Aim aim = AIMS[seed % std::size(AIMS)];
    const int frame = std::uniform_int_distribution<int>(0, aim.frames - 1)(random);
    const bool isInsideWork = seed / std::size(AIMS) % 2 == 1;
    const std::chrono::microseconds delay{std::uniform_int_distribution<long>(0, FRAME_WORK.count())(random)};
    int framesIn = 0;
    setFrameTimer([this, aim, frame, isInsideWork, delay, framesIn](std::chrono::nanoseconds) mutable {
        // Counts frames of the aimed moment alone, since the first test shields `framesIn++`. The
        // count goes on through later rounds, so a moment that ended before the chosen frame gets
        // another chance there.
        if (mMoment != aim.moment || framesIn++ != frame) return;
        if (!isInsideWork) std::raise(SIGKILL);
        // The thread sleeps while this call returns and the game goes on into its work; sleeping
        // here would just hold the frame up.
        std::thread([delay] {
            std::this_thread::sleep_for(delay);
            std::raise(SIGKILL);
        }).detach();
    });

    mGame.setResource(PACKAGE, "timestamp\t100\n");
    mGame.server.setVariant(engine::experiments::CONTENT_DORVENT, 2);
    mGame.server.publishPatch(200, {{VERSION_FILE, PATCHED_VERSION}});
    // The first launch learns the variant, the second downloads the patch and the third applies it.
    mGame.boot();
    mMoment = Moment::Downloading;
    mGame.restart();
    mMoment = Moment::Applying;
    mGame.restart();
    if (globals().getAssetManager().getContentVersion() == PATCHED_VERSION) acknowledge("patched");

    for (int round = 1;; ++round) {
        mMoment = Moment::Saving;
        saveRound(round);
        mMoment = Moment::Purchasing;
        buyTokens();
        mMoment = Moment::Playing;
        playSomeTurns(seed + round);
    }
}

// The device's copy is noted after one frame, so the game has to have it stored by then; the
// server's is noted once a single answer has come, with code 0.
void KillTrial::saveRound(int round) {
    const Recorder<int, std::string> answers;
    globals().getUserStatsManager().setStat(STAT, round);
    globals().getBlobStorageManager().saveBlob(answers.delegate());
    mGame.step();
    acknowledge("device " + std::to_string(round));
    mGame.settle();
    if (answers.count() == 1 && std::get<0>(answers.calls()[0]) == 0) acknowledge("server " + std::to_string(round));
}

// Notes the purchase before and after, which gives `check` its bounds: killed in between, there is
// one "buying" and no "bought", so both 0 and 1 credits are right.
void KillTrial::buyTokens() {
    const Recorder finished(globals().getPaymentsManager().onPurchaseFinished());
    acknowledge("buying");
    globals().getPaymentsManager().purchase(PACKAGE_OF_TOKENS);
    mGame.settle();
    if (finished.count() == 1) acknowledge("bought");
}

void KillTrial::playSomeTurns(std::uint32_t seed) {
    mGame.startLevelFile(LEVEL);
    Player player(mGame, seed);
    for (int turn = 0; turn < TURNS_PER_ROUND && player.takeTurn(); ++turn) continue;
}

void KillTrial::acknowledge(const std::string& fact) const {
    // `std::endl` hands the line to the system at once, and what the system has survives a SIGKILL
    // of the process.
    std::ofstream(journal(), std::ios::app) << fact << std::endl;
}

std::filesystem::path KillTrial::journal() const { return mGame.dataFolder().parent_path() / "acknowledged"; }

std::vector<std::string> KillTrial::check() {
    const std::vector<std::string> facts = readLines(journal());
    std::vector<std::string> losses;
    const auto expect = [&](bool holds, const std::string& loss) {
        if (!holds) losses.push_back(loss);
    };

    try {
        mGame.boot();
    } catch (const std::exception& error) {
        // Nothing further can be asked of a game that does not start, so this is the one loss
        // given.
        return {std::string("the next start fails: ") + error.what()};
    }
    mGame.settle();

    const std::string player = globals().getAuthManager().getCurrentUserPlayerID();
    const int onDevice = globals().getUserStatsManager().getValueOfStat(STAT);
    const int onServer = mGame.server.savedGame(player)["UserStatsManager"]["StatsMap"][STAT].asInt();
    // More than the journal says is fine, as the kill can fall between a save and its note. The
    // message names the first round missing: with 4 stored and "device 5" noted, round 5.
    expect(onDevice >= highest(facts, "device"), "the device lost the save of round " + std::to_string(onDevice + 1));
    expect(onServer >= highest(facts, "server"), "the server lost the save of round " + std::to_string(onServer + 1));
    expect(count(facts, "patched") == 0 || globals().getAssetManager().getContentVersion() == PATCHED_VERSION,
           "the applied patch is gone");

    Json::Value body;
    body["playerId"] = player;
    body["appKey"] = mGame.setting("economyKey");
    const std::string authorization = "token " + globals().getAuthManager().getSessionAccessToken();
    const int credited = static_cast<int>(mGame.server.send("POST", "/economy/purchases", authorization, jsonText(body))
                                              .answerJson()["purchases"]
                                              .size());
    expect(credited >= count(facts, "bought"), "a finished purchase is not credited");
    expect(credited <= count(facts, "buying"), "a purchase is credited twice");
    const Json::Value wallet =
        mGame.server.send("POST", "/economy/sync", authorization, jsonText(body)).answerJson()["wallet"]["balances"];
    expect(wallet["token"].asInt64() == QPX::EconomyManager::getSharedManager()->getVirtualBalance("token"),
           "the device's balance differs from the server's");

    // Above both copies, so that the server cannot show this number from an earlier save: 5 on the
    // device and 4 on the server give 6.
    const int next = std::max(onDevice, onServer) + 1;
    globals().getUserStatsManager().setStat(STAT, next);
    globals().getBlobStorageManager().saveBlob();
    mGame.settle();
    expect(mGame.server.savedGame(player)["UserStatsManager"]["StatsMap"][STAT].asInt() == next,
           "the first save after the restart does not reach the server");
    return losses;
}

}  // namespace support
