#include "support/NetworkTrial.h"

#include "engine/components/touch/TouchComponent.h"
#include "engine/globals/ExperimentNames.h"
#include "engine/globals/Globals.h"
#include "engine/globals/UserStatsManager.h"
#include "engine/globals/blobStorageManager/BlobStorageManager.h"
#include "engine/globals/newAuthManager/AuthManager.h"
#include "support/Level.h"
#include "support/Player.h"

namespace support {
namespace {

using engine::globals;

constexpr const char* STAT = "networkTrialSave";
constexpr const char* LEVEL = "states/levels/paris/1";
constexpr float PATIENCE_SECONDS = 15.0f;

/// A file that every level reads, so that a patch which spoils it shows in play.
constexpr const char* PATCHED_CONTENT = "data/content/configData/tileTouchData.json";

/// As the server's handlers name them, less the query and the ids in the path. "GET / " is the time service.
const std::vector<std::string> ENDPOINTS = {
    TestServer::TIME_REQUEST,
    "/location/ip",
    "/social/login/anonymous",
    "/playerid/get",
    "/playerid/assign",
    "/userdata/getInstall",
    "/userdata/setInstall",
    "/experiment/logAndGetMultiWithVariantName",
    "/economy/sync",
    "/push/register",
    "/push/subscribe",
    "/push/poll",
    "/track/logMulti",
    "GET /storage",
    "PUT /storage",
    "/patches/production/1.0/android/patcher.toc",
    "/patches/production/1.0/android/data",
};

constexpr Fault FAULTS[] = {Fault::Refused, Fault::Slow,      Fault::Error,
                            Fault::Empty,   Fault::Truncated, Fault::WrongTypes};

const char* nameOf(Fault fault) {
    switch (fault) {
        case Fault::Slow:
            return "slow";
        case Fault::Held:
            return "held";
        case Fault::Refused:
            return "refused";
        case Fault::AnswerLost:
            return "answer lost";
        case Fault::Error:
            return "500";
        case Fault::Empty:
            return "empty";
        case Fault::Truncated:
            return "truncated";
        case Fault::WrongTypes:
            return "wrongly typed";
    }
    return "?";
}

}  // namespace

std::ostream& operator<<(std::ostream& out, const NetworkTrial::Case& trial) {
    return out << trial.endpoint << " " << nameOf(trial.fault)
               << (trial.phase == NetworkTrial::Phase::StartUp ? " at start-up" : " in play");
}

std::vector<NetworkTrial::Case> NetworkTrial::everyCase() {
    std::vector<Case> cases;
    for (const Phase phase : {Phase::StartUp, Phase::InPlay}) {
        for (const std::string& endpoint : ENDPOINTS) {
            for (const Fault fault : FAULTS) cases.push_back({endpoint, fault, phase});
        }
    }
    return cases;
}

std::vector<std::string> NetworkTrial::run(const Case& trial) {
    mProblems.clear();
    publishPatch();
    try {
        if (trial.phase == Phase::StartUp) {
            mGame.server.fail(trial.endpoint, trial.fault);
            mGame.boot();
            // The first launch learns that patches are on, the second downloads one.
            mGame.restart();
            expectUsable("at start-up");
        } else {
            mGame.boot();
            mGame.restart();
            mGame.server.fail(trial.endpoint, trial.fault);
            expectUsable("in play");
            globals().getBlobStorageManager().saveBlob();
            mGame.settle();
        }
        mGame.server.heal();
        expectSaveReachesServer();
        // What was downloaded under the fault is applied now.
        mGame.restart();
        expectUsable("after the server healed");
    } catch (const std::exception& error) {
        mProblems.push_back(error.what());
    }
    return mProblems;
}

void NetworkTrial::publishPatch() {
    mGame.setResource("patcher.toc", "timestamp\t100\n");
    mGame.server.setVariant(engine::experiments::CONTENT_DORVENT, 2);
    mGame.server.publishPatch(200, {{PATCHED_CONTENT, R"({"TileTouchData": {
        "FirstTouchBounds": {"RectangleBounds": {"Rectangle": [-39.5, -39.5, 79, 79]}},
        "UnselectedBounds": {"CircleBounds": {"Radius": 33}},
        "SelectedBounds": {"CircleBounds": {"Radius": 33}},
        "DiagonalAdjacentBounds": {"CircleBounds": {"Radius": 44}},
        "TunnellingBounds": {"PolygonBounds": {"Vertices": [0, 32, 32, 0, 0, -32, -32, 0]}},
        "TwoLetterWordValidAfterTileDeselectDelay": 0.25}})"}});
}

void NetworkTrial::expectUsable(const std::string& when) {
    const auto inputComesOn = [&] {
        return mGame.stepUntil([] { return engine::TouchComponent::isInputEnabled(); }, PATIENCE_SECONDS);
    };
    if (!inputComesOn()) mProblems.push_back("input stays off " + when + " in " + mGame.states());
    const Player::Result result = Player(mGame).playLevelFile(LEVEL);
    if (result.wordsPlayed == 0) mProblems.push_back("no word can be played " + when);
    if (!inputComesOn()) mProblems.push_back("input stays off after a level " + when + " in " + mGame.states());
}

void NetworkTrial::expectSaveReachesServer() {
    mGame.settle();
    const int value = globals().getUserStatsManager().getValueOfStat(STAT) + 1;
    globals().getUserStatsManager().setStat(STAT, value);
    globals().getBlobStorageManager().saveBlob();
    mGame.settle();
    const std::string player = globals().getAuthManager().getCurrentUserPlayerID();
    const Json::Value saved = mGame.server.savedGame(player);
    if (player.empty() || saved["UserStatsManager"]["StatsMap"][STAT].asInt() != value) {
        mProblems.push_back("the first save after the server healed does not reach it (player \"" + player + "\")");
    }
}

}  // namespace support
