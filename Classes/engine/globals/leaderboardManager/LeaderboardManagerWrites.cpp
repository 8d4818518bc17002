// The leaderboard manager's writes, and those that wait for the network.

#include <algorithm>

#include "engine/globals/CacheManager/CacheManager.h"
#include "engine/globals/CacheManager/Caches/NetClientCache.h"
#include "engine/globals/Globals.h"
#include "engine/globals/bridge/android/BridgeDeviceInfoManager.h"
#include "engine/globals/leaderboardManager/LeaderboardManager.h"
#include "engine/globals/newAuthManager/AuthManager.h"
#include "engine/utilities/Logger.h"
#include "engine/utilities/UIUtilities.h"
#include "qpx/net/Leaderboards.h"
#include "stage/core/Settings.h"

namespace engine {
namespace {

using Authorization = NetClientCache::AuthorizationType;
using Record = LeaderboardManager::LeaderboardUserData;

constexpr char CURRENT_PERIOD[] = "0";
// Both limits are tested before an entry is added, and a map found above its limit is emptied
// whole rather than trimmed.
constexpr std::size_t MAX_PENDING_SCORES = 30;
constexpr std::size_t MAX_PENDING_DELETES = 15;

AuthManager& auth() { return globals().getAuthManager(); }
bool isOnline() { return globals().getDeviceInfoManager().isOnline(); }
std::string appId() { return stage::Settings::get("appId"); }

const QPX::Net::Leaderboards* client(Authorization authorization) {
    return globals().getCacheManager().getCache<NetClientCache>().get<QPX::Net::Leaderboards>(authorization);
}

// The pending maps are keyed by the plain board name, while the cache and the service use this
// qualified one. Mixing the two would miss a cached board or qualify a name twice.
std::string friendBoardName(const std::string& board) {
    return LeaderboardManager::fullyQualifiedleaderboardName(board, true);
}

/// Why the player's entry cannot be changed; null when it can.
const char* findObstacleToWriting(const QPX::Net::Leaderboards* service, const std::string& board) {
    if (!service) return "Invalid access token";
    if (board.empty()) return "Leaderboard name is blank";
    return auth().isFBAuthenticated() ? nullptr : "Must be FB connected for leaderboards";
}

}  // namespace

// Writing

void LeaderboardManager::setScore(std::int64_t score, const std::string& board,
                                  std::weak_ptr<ResultDelegate> delegate) {
    requireInitialized("setScore");
    const auto* service = client(Authorization::FacebookToken);
    // Runs before any map or the cache is touched, so a refused call leaves the waiting writes as
    // they were and a blank name never becomes a key. A waiting score sent without a Facebook
    // login therefore stays in the queue.
    if (const char* obstacle = findObstacleToWriting(service, board)) {
        return invokeIfWanted(delegate, RESULT_FAILURE, std::string("LeaderboardManager::setScore - ") + obstacle);
    }
    // A waiting score is the floor for the new one: with 500 waiting, a call with 300 caches and
    // sends 500.
    if (mPendingScores.contains(board)) score = std::max<std::int64_t>(score, mPendingScores.at(board));
    // The later call wins. A delete still waiting for this board would otherwise go out afterwards
    // and remove the new score.
    mPendingDeletes.erase(board);
    cacheOwnScore(score, friendBoardName(board));

    if (!isOnline()) {
        addToPendingScores(score, board);
        return invokeIfWanted(delegate, RESULT_SUCCESS, "LeaderboardManager::setScore - User is offline");
    }
    // Taken out before sending, so that the next step of the chain in onScoreSet picks another
    // board. A failed send puts the score back there.
    mPendingScores.erase(board);
    service->setScore(
        appId(), friendBoardName(board), auth().getCurrentUserFBQID(),
        {.score = std::to_string(score), .extra = auth().getCurrentUserFBName()},
        UIUtilities::onUiThread(this, &LeaderboardManager::onScoreSet, Write{board, mLogoutCount, delegate}, score));
}

// Raises the player's cached score but does not lower it: try_emplace adds a record only where
// there is none, then the larger score is kept. With 400 cached, 250 changes nothing and 600
// replaces it. A board not cached before is created with this one record and a fetchTime of 0.
void LeaderboardManager::cacheOwnScore(std::int64_t score, const std::string& key) {
    const std::string fbId = auth().getCurrentUserFBID();
    const Record first{.userId = fbId, .score = score, .extra = auth().getCurrentUserFBName()};
    Record& record = mBoards[key].records.try_emplace(fbId, first).first->second;
    record.score = std::max(record.score, score);
}

void LeaderboardManager::onScoreSet(const Write& write, std::int64_t score, const Response& response) {
    const std::string key = friendBoardName(write.board);
    if (response.succeeded()) {
        // Each success starts the next waiting score, so the queue drains one request at a time
        // and a failure stops the chain.
        sendPendingScores();
        return invokeIfWanted(write.delegate, RESULT_SUCCESS, key);
    }
    LOG(Fatal) << "[LeaderboardManager] Could not set score for leaderboard=" << key
               << ", statusCode=" << response.status << ", response data=" << response.body;
    // The score belongs to the account that sent it. After a logout the counts differ, and
    // queueing it would submit it for the next account.
    if (write.logoutCount == mLogoutCount) addToPendingScores(score, write.board);
    invokeIfWanted(write.delegate, RESULT_FAILURE, response.body);
}

void LeaderboardManager::deleteLeaderboardEntry(const std::string& board, std::weak_ptr<ResultDelegate> delegate) {
    requireInitialized("deleteLeaderboardEntry");
    const std::string prefix = "LeaderboardManager::deleteLeaderboardEntry - ";
    const auto* service = client(Authorization::AppSecret);
    if (const char* obstacle = findObstacleToWriting(service, board)) {
        return invokeIfWanted(delegate, RESULT_FAILURE, prefix + obstacle);
    }
    // A score still waiting would recreate the entry after the delete, so it is dropped even when
    // the delete itself has to wait.
    mPendingScores.erase(board);

    if (!isOnline()) {
        addToPendingDeletes(board);
        return invokeIfWanted(delegate, RESULT_SUCCESS, prefix + "User is offline");
    }
    mPendingDeletes.erase(board);
    service->deleteUserScore(
        appId(), friendBoardName(board), auth().getCurrentUserFBQID(), CURRENT_PERIOD,
        UIUtilities::onUiThread(this, &LeaderboardManager::onEntryDeleted, Write{board, mLogoutCount, delegate}));
}

void LeaderboardManager::onEntryDeleted(const Write& write, const Response& response) {
    if (response.succeeded()) {
        sendPendingDeletes();
        return invokeIfWanted(write.delegate, RESULT_SUCCESS, "success");
    }
    LOG(Fatal) << "Could not delete leaderboard entry " << friendBoardName(write.board)
               << " for FBQid: " << auth().getCurrentUserFBQID() << " Response: " << response.body;
    if (write.logoutCount == mLogoutCount) addToPendingDeletes(write.board);
    invokeIfWanted(write.delegate, RESULT_FAILURE, "Failed to delete leaderboard");
}

// Looks up the player's records first. The answer reaches deleteScores through mDeleteAllDelegate,
// a member because the request gets only a weak pointer and something must keep the delegate
// alive.
void LeaderboardManager::deleteAllScores() { getPlayerData(auth().getCurrentUserFBQID(), true, mDeleteAllDelegate); }

// The keys are already qualified board names and go to the service unchanged. A failed delete is
// logged, not queued.
void LeaderboardManager::deleteScores(int, const Records& records) {
    const auto* service = client(Authorization::AppSecret);
    for (const auto& [key, record] : records) {
        service->deleteUserScore(appId(), key, record.userId, CURRENT_PERIOD, [board = key](const Response& response) {
            if (response.succeeded()) return;
            LOG(Trace) << "Could not delete leaderboard entry " << board << " Response: " << response.body;
        });
    }
}

// Writes that wait

void LeaderboardManager::addToPendingScores(std::int64_t score, const std::string& board) {
    if (mPendingScores.size() > MAX_PENDING_SCORES) {
        LOG(Fatal) << "Too many pending score sends: " << mPendingScores.size();
        mPendingScores.clear();
    }
    // A new board starts at 0, so a negative score is stored as 0. With 120 waiting, adding 80
    // leaves 120.
    std::uint32_t& pending = mPendingScores[board];
    pending = static_cast<std::uint32_t>(std::max<std::int64_t>(pending, score));
}

void LeaderboardManager::addToPendingDeletes(const std::string& board) {
    if (mPendingDeletes.size() > MAX_PENDING_DELETES) {
        LOG(Fatal) << "Too many pending delete sends: " << mPendingDeletes.size();
        mPendingDeletes.clear();
    }
    mPendingDeletes[board] = true;
}

void LeaderboardManager::sendPendingScores() {
    if (mPendingScores.empty() || !isOnline() || !auth().isAuthenticationComplete()) return;
    // A copy, since sending removes the entry.
    const auto [board, score] = *mPendingScores.begin();
    setScore(score, board);
    // Saves once the last entry has left, or a restart could load it and send it again.
    if (mPendingScores.empty()) saveState();
}

void LeaderboardManager::sendPendingDeletes() {
    if (mPendingDeletes.empty() || !isOnline() || !auth().isAuthenticationComplete()) return;
    // Copied because deleteLeaderboardEntry erases the entry, which would leave a reference to its
    // key dangling.
    const std::string board = mPendingDeletes.begin()->first;
    deleteLeaderboardEntry(board);
    if (mPendingDeletes.empty()) saveState();
}

// Scores and deletes are two separate chains, each started here with a single request.
void LeaderboardManager::sendAllPendingUpdates() {
    sendPendingScores();
    sendPendingDeletes();
}

void LeaderboardManager::onNetworkConnectionStatusChanged(bool isOnline) {
    if (isOnline) sendAllPendingUpdates();
}

}  // namespace engine
