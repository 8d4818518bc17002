#include "support/NetworkTrial.h"

#include <cstring>

#include "engine/components/touch/TouchComponent.h"
#include "engine/globals/ExperimentNames.h"
#include "engine/globals/Globals.h"
#include "engine/globals/UserStatsManager.h"
#include "engine/globals/blobStorageManager/BlobStorageManager.h"
#include "engine/globals/friendManager/FriendManager.h"
#include "engine/globals/newAuthManager/AuthManager.h"
#include "game/globals/GameGlobals.h"
#include "game/globals/RequestInboxManager.h"
#include "qpx/social/Kinloop.h"
#include "support/Level.h"
#include "support/Player.h"

namespace support {
namespace {

using engine::globals;

constexpr const char* STAT = "networkTrialSave";
constexpr const char* LEVEL = "states/levels/paris/1";
constexpr const char* LOST_LEVEL = "states/levels/paris/2";
constexpr int STALE_SCORE = 1200;
constexpr float PATIENCE_SECONDS = 15.0f;
constexpr std::chrono::minutes AWAY{31};
constexpr const char* PLAYER_NAME = "Alex";
constexpr const char* FRIEND_NAME = "Bo";

/// A file that every level reads, so that a patch which spoils it shows in play.
constexpr const char* PATCHED_CONTENT = "data/content/configData/tileTouchData.json";

/// `PLAYER` in a match stands for the Facebook id of the player.
constexpr const char* PLAYER = "{player}";

struct Endpoint {
    const char* match;      ///< As the server's handlers name them, less the query and most ids. "GET / " is the time.
    bool isSocial = false;  ///< Only a player logged in to Facebook calls it.
    /// Besides at a launch: in a level, the inbox, a grant of the friend list, a lost level, a new login, a return
    /// from the background or online.
    bool isCalledInPlay = false;
};

const std::vector<Endpoint> ENDPOINTS = {
    {.match = TestServer::TIME_REQUEST, .isCalledInPlay = true},
    {.match = "/location/ip"},
    {.match = "/social/login/anonymous"},
    {.match = "/playerid/get"},
    {.match = "/playerid/assign"},
    {.match = "/userdata/getInstall"},
    {.match = "/userdata/setInstall"},
    {.match = "/experiment/logAndGetMultiWithVariantName"},
    {.match = "/economy/sync", .isCalledInPlay = true},
    {.match = "/push/register"},
    {.match = "/push/subscribe"},
    {.match = "/push/poll"},
    {.match = "/track/logMulti", .isCalledInPlay = true},
    {.match = "GET /storage", .isCalledInPlay = true},
    {.match = "PUT /storage", .isCalledInPlay = true},
    {.match = "/patches/production/1.0/android/patcher.toc"},
    {.match = "/patches/production/1.0/android/data"},
    {.match = "/social/login/facebook", .isSocial = true},
    {.match = "/identities/login", .isSocial = true},
    {.match = "/economy/merge", .isSocial = true},
    {.match = "/identities/disassociate", .isSocial = true, .isCalledInPlay = true},
    {.match = "/social/permissions", .isSocial = true, .isCalledInPlay = true},
    {.match = "/qids/map", .isSocial = true},
    {.match = "/push/send", .isSocial = true},
    {.match = "/me/permissions", .isSocial = true},
    {.match = "/me/friends", .isSocial = true},
    {.match = "/me/invitable_friends", .isSocial = true},
    {.match = "GET /graph/v2.2/{player}?", .isSocial = true},
    {.match = "/{player}/picture", .isSocial = true},
    {.match = "GET /leaderboards/", .isSocial = true},
    {.match = "/me/apprequests", .isSocial = true, .isCalledInPlay = true},
    {.match = "DELETE /graph/", .isSocial = true, .isCalledInPlay = true},
    {.match = "/social/requests", .isSocial = true, .isCalledInPlay = true},
    {.match = "/ids/GET", .isSocial = true, .isCalledInPlay = true},
    {.match = "PUT /leaderboards/", .isSocial = true, .isCalledInPlay = true},
    {.match = "DELETE /leaderboards/", .isSocial = true, .isCalledInPlay = true},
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

NetworkTrial::NetworkTrial(Level& game) : mGame(game), mWatch(game) {}

std::vector<NetworkTrial::Case> NetworkTrial::everyCase() {
    std::vector<Case> cases;
    for (const Phase phase : {Phase::StartUp, Phase::InPlay}) {
        for (const Endpoint& endpoint : ENDPOINTS) {
            if (phase == Phase::InPlay && !endpoint.isCalledInPlay) continue;
            for (const Fault fault : FAULTS) cases.push_back({endpoint.match, fault, phase, endpoint.isSocial});
        }
    }
    return cases;
}

std::vector<std::string> NetworkTrial::run(const Case& trial) {
    mProblems.clear();
    mIsSocial = trial.isSocial;
    publishPatch();
    try {
        if (mIsSocial) meetFriend();
        std::string match = trial.endpoint;
        if (const std::size_t at = match.find(PLAYER); at != match.npos)
            match.replace(at, std::strlen(PLAYER), mPlayer.id);
        std::size_t calls = 0;
        const auto spoil = [&] {
            calls = mGame.server.requests(match).size();
            mGame.server.fail(match, trial.fault);
        };
        if (trial.phase == Phase::StartUp) {
            spoil();
            mGame.boot();
            if (mIsSocial) logInToFacebook();
            // The first launch learns that patches are on, the second downloads one.
            mGame.restart();
            expectUsable("at start-up");
        } else {
            mGame.boot();
            if (mIsSocial) logInToFacebook();
            mGame.restart();
            spoil();
            expectUsable("in play");
            globals().getBlobStorageManager().saveBlob();
            mGame.settle();
        }
        if (mGame.server.requests(match).size() == calls) mProblems.push_back("the game never called " + match);
        mGame.server.heal();
        expectSaveReachesServer();
        // What was downloaded under the fault is applied now.
        mGame.restart();
        expectUsable("after the server healed");
    } catch (const std::exception& error) {
        mProblems.push_back(error.what());
    }
    for (std::string& trap : mWatch.takeTraps()) mProblems.push_back(std::move(trap));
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

/// The player has played on another device, so that logging in here merges this device's progress and tokens into
/// the account's.
void NetworkTrial::meetFriend() {
    mGame.server.removeFacebookUsers();
    mPlayer = mGame.server.facebookUser(PLAYER_NAME);
    mGame.server.setPlayerId(mPlayer, mPlayer.qid);
    mFriend = mGame.server.facebookUser(FRIEND_NAME);
}

void NetworkTrial::logInToFacebook() {
    mGame.setSetting("facebookUser", PLAYER_NAME);
    globals().getAuthManager().loginToFacebook();
    mGame.settle();
}

/// As the "Find my Facebook friends" button does for a player who has withheld the friend list.
void NetworkTrial::grantFriendList() {
    mGame.server.revokePermission(mPlayer, engine::FriendManager::FRIEND_LIST_PERMISSION);
    QPX::Kinloop::requestNewReadPermissions({engine::FriendManager::FRIEND_LIST_PERMISSION}, nullptr);
    mGame.settle();
}

/// Loses a level on whose friend board the player still has a score, left by a save that has since been replaced. The
/// next login finds it there and takes it off.
void NetworkTrial::loseLevelOfAStaleScore() {
    mGame.server.setScore(mPlayer, LOST_LEVEL, STALE_SCORE);
    mGame.startLevelFile(LOST_LEVEL);
    if (Player(mGame).playBadly().isWon) mProblems.push_back(std::string("careless play won ") + LOST_LEVEL);
}

void NetworkTrial::logOutAndInAgain() {
    globals().getAuthManager().logoutOfFacebook();
    mGame.settle();
    logInToFacebook();
}

/// Takes the friend's gift and answers their ask, which sends a life back.
void NetworkTrial::useInbox() {
    mGame.server.sendRequest(mFriend, mPlayer, R"({"type": "life_gift"})");
    mGame.server.sendRequest(mFriend, mPlayer, R"({"type": "life_request"})");
    game::RequestInboxManager& inbox = game::gameGlobals().getRequestInboxManager();
    inbox.refreshRequests();
    mGame.settle();
    inbox.acceptAllInboxRequests(false);
    mGame.settle();
}

void NetworkTrial::expectUsable(const std::string& when) {
    expectWayOn(when);
    const Player::Result result = Player(mGame).playLevelFile(LEVEL);
    if (result.wordsPlayed == 0) mProblems.push_back("no word can be played " + when);
    expectWayOn("after a level " + when);
    if (mIsSocial) {
        useInbox();
        expectWayOn("after the inbox " + when);
        grantFriendList();
        loseLevelOfAStaleScore();
        logOutAndInAgain();
        expectWayOn("after a new login " + when);
    }
    // Back after a while away, which refreshes the server's time and the save, and then back online.
    mGame.minimize();
    mGame.skip(AWAY);
    mGame.restore();
    mGame.settle();
    mGame.setOnline(false);
    mGame.settle();
    mGame.setOnline(true);
    mGame.settle();
    expectWayOn("after a return " + when);
}

/// Input comes back on, and the screen then offers the player something to touch or the back key.
void NetworkTrial::expectWayOn(const std::string& moment) {
    if (!mGame.stepUntil([] { return engine::TouchComponent::isInputEnabled(); }, PATIENCE_SECONDS)) {
        mProblems.push_back("input stays off " + moment + " in " + mGame.states());
        return;
    }
    mWatch.waitForAnswer();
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
