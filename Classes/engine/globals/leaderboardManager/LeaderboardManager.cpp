/*
 * Reads scores from the leaderboard service, ranks them and keeps boards that were read by id in a
 * timed cache. A friend request gets Facebook ids from FriendManager, then missing names and qids,
 * then scores, and a selection trims the ranking before the delegate receives it. Reads by tier or
 * by player go to the service and leave the cache alone. The service knows friends by qid while
 * callers use Facebook ids, so a map is kept for each direction. A logout raises mLogoutCount, and
 * score or qid answers carrying an older count are not stored.
 */
#include "engine/globals/leaderboardManager/LeaderboardManager.h"

#include <algorithm>

#include "engine/globals/ApplicationManager.h"
#include "engine/globals/CacheManager/CacheManager.h"
#include "engine/globals/CacheManager/Caches/NetClientCache.h"
#include "engine/globals/Globals.h"
#include "engine/globals/bridge/android/BridgeDeviceInfoManager.h"
#include "engine/globals/bridge/android/Storage.h"
#include "engine/globals/friendManager/FriendManager.h"
#include "engine/globals/newAuthManager/AuthManager.h"
#include "engine/utilities/JsonUtilities.h"
#include "engine/utilities/Logger.h"
#include "engine/utilities/MapUtilities.h"
#include "engine/utilities/TimeUtilities.h"
#include "engine/utilities/UIUtilities.h"
#include "qpx/net/Leaderboards.h"
#include "qpx/net/Qids.h"
#include "stage/core/Settings.h"

namespace engine {

REGISTER_SERIALIZED_TYPE(LeaderboardManager);

namespace {

using Authorization = NetClientCache::AuthorizationType;
using Ranking = LeaderboardManager::Ranking;
using Record = LeaderboardManager::LeaderboardUserData;

constexpr char BOARD_PREFIX[] = "BREVARK---";
constexpr char FRIEND_BOARD_SUFFIX[] = "-FB";
constexpr int FACEBOOK_NETWORK = 1;
// Stands in a record until its place is known: by sorting for cached boards, from the answer for
// tier reads.
constexpr long UNRANKED = -1;

// A board with at most one record expires sooner than a fuller one, so it is asked for again after
// five minutes instead of fifteen.
constexpr std::int64_t LONELY_BOARD_LIFETIME_SECONDS = 300;
constexpr std::int64_t BOARD_LIFETIME_SECONDS = 900;
// As a fetch time, this makes a board older than either lifetime, so the next read goes to the
// service.
constexpr std::int64_t NEVER_FETCHED = 0;

constexpr std::size_t MAX_IDS_PER_REQUEST = 500;
constexpr int MAX_PRELOADS_IN_FLIGHT = 4;

AuthManager& auth() { return globals().getAuthManager(); }
std::string appId() { return stage::Settings::get("appId"); }

logging::Level failureLevel(const QPX::Net::Response& response) {
    return globals().getDeviceInfoManager().isOfflineAnswer(response.status) ? logging::Info : logging::Error;
}

template <typename Service = QPX::Net::Leaderboards>
const Service* client(Authorization authorization) {
    return globals().getCacheManager().getCache<NetClientCache>().get<Service>(authorization);
}

// Friend boards are read with the Facebook token, other boards with the session token. The result
// is null if there is no such client, and callers must check it.
const QPX::Net::Leaderboards* readingClient(bool asFacebookUser) {
    return client(asFacebookUser ? Authorization::FacebookToken : Authorization::SessionToken);
}

std::string friendBoardName(const std::string& board) {
    return LeaderboardManager::fullyQualifiedleaderboardName(board, true);
}

// A member that is missing or not an integer gives the fallback, so a malformed entry does not
// stop the reading.
std::int64_t integerOr(const Json::Value& entry, const char* name, std::int64_t fallback) {
    const Json::Value& value = JsonUtilities::member(entry, name);
    return value.isInt64() ? value.asInt64() : fallback;
}

// The rank is left open on purpose: callers that know it fill it in afterwards.
Record readRecord(std::string userId, const Json::Value& entry) {
    return {.userId = std::move(userId),
            .score = integerOr(entry, "score", 0),
            .rank = UNRANKED,
            .extra = JsonUtilities::asText(JsonUtilities::member(entry, "extra"))};
}

}  // namespace

// Start-up and stored state

void LeaderboardManager::setupInitializationPhases(InitializationManagerComponent* component) {
    // The managers listed here are those that initialize() uses, for its signals and the login
    // state.
    registerPhase(component, initializationPhases::Main, &LeaderboardManager::initialize, auth(),
                  globals().getApplicationManager(), globals().getDeviceInfoManager());
}

void LeaderboardManager::initialize() {
    loadState();
    // Called directly, since a player who is already logged in may cause no further login signal.
    // It must follow loadState(), which on damaged state clears the maps and would take the
    // player's own entry with it.
    onFacebookLogin();

    const auto& application = globals().getApplicationManager();
    const auto& networkStatus = globals().getDeviceInfoManager().getNetworkConnectionStatusChangedSignal();
    AuthManager::getFacebookLoginSignal().connect<&LeaderboardManager::onFacebookLogin>(this);
    AuthManager::getFacebookLogoutSignal().connect<&LeaderboardManager::onFacebookLogout>(this);
    application.getApplicationBecomeActiveSignal().connect<&LeaderboardManager::sendAllPendingUpdates>(this);
    application.getApplicationBecomeInactiveSignal().connect<&LeaderboardManager::saveState>(this);
    networkStatus.connect<&LeaderboardManager::onNetworkConnectionStatusChanged>(this);
    completeInitializationForPhase(initializationPhases::Main);
}

void LeaderboardManager::requireInitialized(const std::string& operation) const {
    ENGINE_ASSERT(isFullyInitialized(),
                  "Cannot call LeaderboardManager::" + operation + " before LeaderboardManager is initialized");
}

// Only these three members are stored. Names and boards are fetched anew, and the map from qid to
// Facebook id is rebuilt on loading.
void LeaderboardManager::registerSerializedMembers() {
    registerMember<&LeaderboardManager::mFbIdToQid>("fbIdToQidMap");
    registerMember<&LeaderboardManager::mPendingScores>("pendingScores");
    registerMember<&LeaderboardManager::mPendingDeletes>("pendingDeletes");
}

void LeaderboardManager::loadState() {
    const std::string text = globals().getStorage().getString(STATE_KEY);
    if (text.empty()) return;

    const Json::Value state = JsonUtilities::parseOrNull(text);
    const Json::Value& members = JsonUtilities::member(state, getTypeName());
    if (!members.isObject() || !tryAssignSerializedMembers(members)) {
        LOG(Error) << "[LeaderboardManager] the stored state is damaged; starting empty";
        // Clears all members, so that nothing from a partly read state can remain.
        return forgetAccount();
    }
    // The reverse map is not stored, and score answers for friend boards cannot be assigned to
    // friends without it.
    for (const auto& [fbId, qid] : mFbIdToQid) mQidToFbId[qid] = fbId;
    LOG(Info) << "[LeaderboardManager] loaded data qidMap count=" << mFbIdToQid.size()
              << ", pending scores count=" << mPendingScores.size()
              << ", pending deletes count=" << mPendingDeletes.size();
}

void LeaderboardManager::saveState() {
    globals().getStorage().store(STATE_KEY, JsonUtilities::write(toJson()), Storage::EXPIRES_AT_ONCE);
}

std::string LeaderboardManager::fullyQualifiedleaderboardName(const std::string& name, bool friendBoard) {
    std::string qualified = BOARD_PREFIX + name + (friendBoard ? FRIEND_BOARD_SUFFIX : "");
    // Slashes are replaced in the whole name: the friend board "week/1" ends in "week-1-FB".
    // Cache, requests and answers all use this form, so a lookup by the plain name finds nothing.
    std::ranges::replace(qualified, '/', '-');
    return qualified;
}

// Who is who

void LeaderboardManager::onFacebookLogin() {
    if (!auth().isFBAuthenticated()) return;
    const std::string fbId = auth().getCurrentUserFBID();
    // The player gets a mapping and a name just like a friend, because friend boards may include
    // them. Code that counts either map has to allow for this extra entry.
    mapQid(fbId, auth().getCurrentUserFBQID());
    mNames[fbId] = auth().getCurrentUserFBName();
}

void LeaderboardManager::onFacebookLogout(const std::string& result) {
    if (result != AuthManager::FACEBOOK_LOGIN_SUCCESS_MSG) return;
    // Requests in flight carry the old count, so their answers cannot fill the maps of the next
    // account. Saving afterwards overwrites the stored state, which would otherwise bring the old
    // account back at the next start.
    ++mLogoutCount;
    forgetAccount();
    saveState();
}

void LeaderboardManager::forgetAccount() {
    clearCache();
    mNames.clear();
    mQidToFbId.clear();
    mFbIdToQid.clear();
    mPendingScores.clear();
    mPendingDeletes.clear();
}

void LeaderboardManager::mapQid(const std::string& fbId, const std::string& qid) {
    mFbIdToQid[fbId] = qid;
    mQidToFbId[qid] = fbId;
}

// Ids without a qid are logged and left out, so the result may be shorter than the input, or
// empty.
LeaderboardManager::Ids LeaderboardManager::toQids(const Ids& fbIds) const {
    Ids qids;
    for (const std::string& fbId : fbIds) {
        if (const auto found = mFbIdToQid.find(fbId); found != mFbIdToQid.end()) {
            qids.push_back(found->second);
        } else {
            LOG(Error) << "[LeaderboardManager] no mapped qid for fbId=" << fbId;
        }
    }
    return qids;
}

// The callback receives the ids once names and qids have been looked up, so that scores can then
// be asked for by qid.
void LeaderboardManager::getFacebookFriendIds(IdsCallback callback) {
    globals().getFriendManager().fetchAppUsingFacebookFriendIDs(
        whileAlive(std::bind_front(&LeaderboardManager::onFriendIds, this, std::move(callback))));
}

void LeaderboardManager::onFriendIds(const IdsCallback& callback, bool success, const Ids& fbIds) {
    if (!success) return callback(false, {});

    const auto finish = [this, callback, fbIds](bool hasNames) {
        // The result of the mapping is not passed on: friends without a qid are simply dropped by
        // toQids() later. What the callback hears as success is whether the names are there.
        updateQidMap(fbIds, [callback, fbIds, hasNames](bool) { callback(hasNames, fbIds); });
    };
    // The names include the player's own, so with all of them known they outnumber the friends.
    if (mNames.empty() || mNames.size() > fbIds.size()) return finish(true);

    // With three friends and only the player's name known, 1 > 3 is false and the names are
    // fetched. Afterwards there are four, 4 > 3 holds, and the next call skips this.
    globals().getFriendManager().fetchAppUsingFacebookFriends(
        whileAlive([this, finish](bool fetched, const FriendManager::Friends& friends) {
            if (fetched) {
                for (const auto& [fbId, user] : friends) mNames[fbId] = user.name;
            }
            finish(fetched);
        }));
}

void LeaderboardManager::updateQidMap(const Ids& fbIds, std::function<void(bool)> callback) {
    Ids unmapped = fbIds;
    // Only ids that are still unknown are asked for. If none are left, the callback runs at once,
    // before this method returns.
    std::erase_if(unmapped, [this](const std::string& fbId) { return mFbIdToQid.contains(fbId); });
    if (unmapped.empty()) return callback(true);

    const auto* service = client<QPX::Net::Qids>(Authorization::SessionToken);
    if (!service) return callback(false);
    // The current logout count travels with the request, for onQidsAnswer() to compare.
    service->map({.fromNetwork = FACEBOOK_NETWORK, .uids = unmapped},
                 UIUtilities::onUiThread(this, &LeaderboardManager::onQidsAnswer, mLogoutCount, std::move(callback)));
}

void LeaderboardManager::onQidsAnswer(int logoutCount, const std::function<void(bool)>& callback,
                                      const Response& response) {
    const auto answer = JsonUtilities::parseObject(response.body);
    // An answer from before a logout counts as a failure, even if it arrived intact, since its ids
    // belong to the former account.
    if (!response.succeeded() || !answer || logoutCount != mLogoutCount) return callback(false);

    for (const std::string& fbId : answer->getMemberNames()) {
        // The answer is nested: Facebook id first, then the network, then the qid. Friends without
        // one are skipped and will be asked for again.
        const std::string qid =
            JsonUtilities::asText(JsonUtilities::find(*answer, {fbId, AuthManager::FACEBOOK_QID_NETWORK_ID}));
        if (!qid.empty()) mapQid(fbId, qid);
    }
    saveState();
    callback(true);
}

void LeaderboardManager::getFbIdToQidMap(std::weak_ptr<QidMapDelegate> delegate) {
    if (!auth().isFBAuthenticated()) return invokeIfWanted(delegate, false, mFbIdToQid);

    // The player's own entry does not count as a friend: 1 > 1 is false and friends are fetched,
    // while 4 > 1 is answered from the map. Without an own entry, count() gives 0 and one mapping
    // is enough.
    const bool knowsFriends = mFbIdToQid.size() > mFbIdToQid.count(auth().getCurrentUserFBID());
    if (knowsFriends) return invokeIfWanted(delegate, true, mFbIdToQid);
    getFacebookFriendIds([this, delegate](bool success, const Ids&) { invokeIfWanted(delegate, success, mFbIdToQid); });
}

// Friend boards

void LeaderboardManager::rankFriends(const std::string& board, bool withPlayer, std::weak_ptr<RankingDelegate> delegate,
                                     Selection select) {
    getFacebookFriendIds([=, this](bool success, Ids fbIds) {
        if (!success) return invokeIfWanted(delegate, RESULT_FAILURE, {});
        if (withPlayer) fbIds.push_back(auth().getCurrentUserFBID());
        // The selection gets a ranking of the whole board, so ranks keep their meaning after it
        // has been cut down. It also runs on a failure, then with an empty ranking.
        getScoreForIDs(fbIds, board, true,
                       [=](int code, const Ranking& ranking) { invokeIfWanted(delegate, code, select(ranking)); });
    });
}

void LeaderboardManager::getTopFacebookFriendsInLeaderboard(int count, const std::string& board,
                                                            std::weak_ptr<RankingDelegate> delegate) {
    requireInitialized("getTopFacebookFriendsInLeaderboard");
    rankFriends(board, true, std::move(delegate), [count](Ranking ranking) {
        // A count of zero or less returns the whole ranking, as does one larger than the board.
        if (count > 0 && count < std::ssize(ranking)) ranking.resize(count);
        return ranking;
    });
}

void LeaderboardManager::getFacebookFriendsAboveAndBelowInLeaderboard(int above, int below, const std::string& board,
                                                                      std::weak_ptr<RankingDelegate> delegate) {
    requireInitialized("getFacebookFriendsAboveAndBelowInLeaderboard");
    rankFriends(board, true, std::move(delegate), [above, below](Ranking ranking) {
        const auto player = std::ranges::find(ranking, auth().getCurrentUserFBID(), &Record::userId);
        // If the player has no score on this board there is no middle to measure from, and the
        // whole ranking is returned.
        if (player == ranking.end()) return ranking;
        // The limits are copied into the lambda before anything is erased, because erasing moves
        // records under the iterator. A player at rank 5 with two above and one below keeps ranks
        // 3 to 6.
        std::erase_if(ranking, [first = player->rank - above, last = player->rank + below](const Record& record) {
            return record.rank < first || record.rank > last;
        });
        return ranking;
    });
}

void LeaderboardManager::getScoresBetween(const std::string& board, int lower, int upper,
                                          std::weak_ptr<RankingDelegate> delegate) {
    rankFriends(board, false, std::move(delegate), [lower, upper](Ranking ranking) {
        // The cached board may hold the player, though we did not ask for them.
        std::erase_if(ranking, [=, player = auth().getCurrentUserFBID()](const Record& record) {
            // Both bounds are exclusive: with 100 and 200, scores from 101 to 199 stay. Ranks are
            // not renumbered, so they may have gaps.
            return record.userId == player || record.score <= lower || record.score >= upper;
        });
        return ranking;
    });
}

void LeaderboardManager::preloadFacebookFriendsLeaderboardData(const std::string& board) {
    if (!auth().isFBAuthenticated()) return;
    mPreloadQueue.push_back(board);
    tryPreloadLeaderboards();
}

void LeaderboardManager::tryPreloadLeaderboards() {
    // Boards queued last are loaded first, and at most four are in flight.
    while (mPreloadsInFlight < MAX_PRELOADS_IN_FLIGHT && !mPreloadQueue.empty()) {
        const std::string board = std::move(mPreloadQueue.back());
        mPreloadQueue.pop_back();
        // Count and queue are updated before the request, because a cached board may be answered
        // before the call returns.
        ++mPreloadsInFlight;
        getTopFacebookFriendsInLeaderboard(1, board, mPreloadDelegate);
    }
}

void LeaderboardManager::onLeaderboardPreloaded() {
    --mPreloadsInFlight;
    tryPreloadLeaderboards();
}

// The board cache

void LeaderboardManager::getScoreForIDs(const Ids& ids, const std::string& board, bool friendBoard,
                                        RankingCallback callback) {
    requireInitialized("getScoreForIDs");
    if (board.empty()) {
        LOG(Error) << "[LeaderboardManager] leaderboardName is empty";
        return callback(RESULT_FAILURE, {});
    }
    const std::string key = fullyQualifiedleaderboardName(board, friendBoard);
    // A fresh board is returned as a whole, without comparing it to the ids asked for. Callers
    // that want fewer records must filter them.
    if (const CachedBoard* fresh = findFreshBoard(key)) {
        return callback(RESULT_SUCCESS, sortAndRankLeaderboardMap(fresh->records));
    }

    const Ids qids = friendBoard ? toQids(ids) : ids;
    LOG(Info) << "[LeaderboardManager] fetching leaderboard=" << key << ", num qids=" << qids.size();
    // With nobody to ask about, the callback still gets a success, holding whatever the cache has
    // for this board.
    if (qids.empty()) return finishFetching(key, callback);

    const auto* service = readingClient(friendBoard);
    if (!service) {
        LOG(Error) << "[LeaderboardManager] Failed to get authorization";
        return callback(RESULT_SUCCESS, {});
    }
    // Set when the requests leave, not when they are answered; a failed answer resets it in
    // cacheScores().
    mBoards[key].fetchTime = TimeUtilities::getCurrentTime();
    for (std::size_t first = 0; first < qids.size(); first += MAX_IDS_PER_REQUEST) {
        const std::size_t end = std::min(first + MAX_IDS_PER_REQUEST, qids.size());
        // Only the last request carries the callback, so the caller is answered once. With 1200
        // ids the requests cover 500, 500 and 200, and the third one has it.
        const ScoresQuery query{key, friendBoard, mLogoutCount, end == qids.size() ? callback : nullptr};
        service->getScoresFromList(appId(), key, "GET",
                                   {.ids = Ids(qids.begin() + first, qids.begin() + end), .extra = true},
                                   UIUtilities::onUiThread(this, &LeaderboardManager::onScoresAnswer, query));
    }
}

const LeaderboardManager::CachedBoard* LeaderboardManager::findFreshBoard(const std::string& key) const {
    const auto found = mBoards.find(key);
    if (found == mBoards.end()) return nullptr;

    const CachedBoard& board = found->second;
    const std::int64_t lifetime = board.records.size() > 1 ? BOARD_LIFETIME_SECONDS : LONELY_BOARD_LIFETIME_SECONDS;
    // A board exactly as old as its lifetime is still fresh. At 301 seconds one with a single
    // record is stale, while one with two records lasts until 900.
    if (TimeUtilities::getCurrentTime() - board.fetchTime > lifetime) {
        LOG(Info) << "[LeaderboardManager] cached leaderboard=" << key << " is stale";
        return nullptr;
    }
    LOG(Info) << "[LeaderboardManager] cache hit for leaderboard=" << key;
    return &board;
}

void LeaderboardManager::onScoresAnswer(const ScoresQuery& query, const Response& response) {
    // After a logout the scores are dropped, but the caller is still answered, from what the cache
    // holds by then.
    if (query.logoutCount == mLogoutCount) cacheScores(query, response);
    if (query.callback) finishFetching(query.key, query.callback);
}

void LeaderboardManager::cacheScores(const ScoresQuery& query, const Response& response) {
    CachedBoard& board = mBoards[query.key];
    const Json::Value answer = JsonUtilities::parseOrNull(response.body);
    if (!response.succeeded() || !answer.isObject()) {
        // Earlier records stay and can still be shown, but the board no longer counts as fresh.
        board.fetchTime = NEVER_FETCHED;
        LOG_AT(failureLevel(response)) << "[LeaderboardManager] Could not fetch leaderboard=" << query.key
                                       << ", response data=" << response.body;
        return;
    }
    const Json::Value& entries = JsonUtilities::find(answer, {"data", query.key});
    if (!entries.isObject()) return;

    for (const std::string& id : entries.getMemberNames()) {
        if (!JsonUtilities::member(entries[id], "score").isInt64()) continue;
        // Friend boards come back by qid and are stored by Facebook id, which is what
        // getCachedScore() and the selections look for.
        Record record = readRecord(query.isFriendBoard ? valueOr(mQidToFbId, id) : id, entries[id]);
        // On friend boards the name takes the place of the extra text, which serves only when no
        // name is known.
        if (query.isFriendBoard) record.extra = valueOr(mNames, record.userId, record.extra);
        board.records[record.userId] = record;
    }
}

void LeaderboardManager::finishFetching(const std::string& key, const RankingCallback& callback) {
    const Ranking ranking = sortAndRankLeaderboardMap(mBoards[key].records);
    LOG(Info) << "[LeaderboardManager] finished fetching leaderboard=" << key << ", num entries=" << ranking.size();
    callback(RESULT_SUCCESS, ranking);
}

Ranking LeaderboardManager::sortAndRankLeaderboardMap(const Records& records) {
    Ranking ranking;
    for (const auto& [id, record] : records) ranking.push_back(record);
    // Equal scores keep their order but get different ranks: 50, 80, 80 becomes 80 at rank 1, 80
    // at rank 2 and 50 at rank 3.
    std::ranges::stable_sort(ranking, std::greater(), &Record::score);
    long rank = 0;
    for (Record& record : ranking) record.rank = ++rank;
    return ranking;
}

// Looks only at friend boards and ignores their age, so a stale score is returned too. It sends no
// request.
int LeaderboardManager::getCachedScore(const std::string& board, const std::string& fbId) const {
    if (board.empty()) {
        LOG(Error) << "[LeaderboardManager] leaderboardName is empty";
        return NO_SCORE;
    }
    const auto cached = mBoards.find(friendBoardName(board));
    if (cached == mBoards.end()) return NO_SCORE;

    LOG(Info) << "[LeaderboardManager] cache hit for leaderboard=" << cached->first;
    const auto record = cached->second.records.find(fbId);
    return record != cached->second.records.end() ? static_cast<int>(record->second.score) : NO_SCORE;
}

// Reads that are not cached

void LeaderboardManager::getTopInLeaderboard(int count, const std::string& board,
                                             std::weak_ptr<RankingDelegate> delegate) {
    getFromLeaderboard("tier_top", count, board, std::move(delegate));
}

void LeaderboardManager::getBottomInLeaderboard(int count, const std::string& board,
                                                std::weak_ptr<RankingDelegate> delegate) {
    getFromLeaderboard("tier_bottom", count, board, std::move(delegate));
}

void LeaderboardManager::getFromLeaderboard(const std::string& view, int count, const std::string& board,
                                            std::weak_ptr<RankingDelegate> delegate) {
    requireInitialized("getFromLeaderboard");
    const auto* service = readingClient(false);
    if (!service) {
        LOG(Error) << "[LeaderboardManager::getFromLeaderboard] Failed to get authorization";
        // Missing authorization is reported as a success with no records, so callers cannot tell
        // it from an empty board by the code.
        return invokeIfWanted(delegate, RESULT_SUCCESS, {});
    }
    const std::string key = fullyQualifiedleaderboardName(board, false);
    service->getTopOrBottom(appId(), key, view, std::to_string(count), "", "", "", "true", "", "",
                            UIUtilities::onUiThread(this, &LeaderboardManager::onViewAnswer, key, view, delegate));
}

void LeaderboardManager::onViewAnswer(const std::string& key, const std::string& view,
                                      const std::weak_ptr<RankingDelegate>& delegate, const Response& response) {
    const Json::Value answer = JsonUtilities::parseOrNull(response.body);
    if (!response.succeeded() || !answer.isObject()) {
        LOG_AT(failureLevel(response)) << "[LeaderboardManager] Could not fetch from leaderboard=" << key
                                       << ", view=" << view << ", response data=" << response.body;
        return invokeIfWanted(delegate, RESULT_FAILURE, {});
    }
    // Our boards have one tier, with one bucket.
    const Json::Value& tier = JsonUtilities::find(answer, {"data", key, "1"});
    Ranking ranking;
    for (const Json::Value& entry : JsonUtilities::list(tier, "1")) {
        ranking.push_back(readRecord(JsonUtilities::asText(JsonUtilities::member(entry, "id")), entry));
        // These are only a slice of the board, so the rank must come from the service; counting
        // them here would start the bottom view at 1.
        ranking.back().rank = integerOr(entry, "rank", UNRANKED);
    }
    invokeIfWanted(delegate, RESULT_SUCCESS, ranking);
}

void LeaderboardManager::getPlayerData(const std::string& targetId, bool friendAuth,
                                       std::weak_ptr<PlayerDataDelegate> delegate) {
    requireInitialized("getPlayerData");
    const auto* service = readingClient(friendAuth);
    if (!service) {
        LOG(Error) << "[LeaderboardManager::getPlayerData] Failed to get authorization";
        return invokeIfWanted(delegate, RESULT_SUCCESS, {});
    }
    service->getPlayerData(appId(), targetId, "true", "", "", "",
                           UIUtilities::onUiThread(this, &LeaderboardManager::onPlayerDataAnswer, targetId, delegate));
}

void LeaderboardManager::onPlayerDataAnswer(const std::string& targetId,
                                            const std::weak_ptr<PlayerDataDelegate>& delegate,
                                            const Response& response) {
    const Json::Value answer = JsonUtilities::parseOrNull(response.body);
    const Json::Value& boards = JsonUtilities::find(answer, {"data", targetId});
    if (!response.succeeded() || !boards.isObject()) {
        LOG_AT(failureLevel(response)) << "[LeaderboardManager] Could not fetch playerData for targetID=" << targetId
                                       << ", response data=" << response.body;
        return invokeIfWanted(delegate, RESULT_FAILURE, {});
    }
    Records records;
    for (const std::string& key : boards.getMemberNames()) {
        const Json::Value& periods = JsonUtilities::list(boards, key);
        // The records are keyed by board here, not by user, since they all belong to one player.
        // Only the first period is read, boards without any are left out, and ranks stay UNRANKED.
        if (!periods.empty()) records[key] = readRecord(targetId, periods[0]);
    }
    invokeIfWanted(delegate, RESULT_SUCCESS, records);
}

}  // namespace engine
