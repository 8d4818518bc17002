#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/globals/BaseGlobal.h"
#include "engine/serialization/Serialized.h"

namespace QPX::Net {
struct Response;
}

namespace engine {

/// Reads and writes scores on the leaderboard service, mostly those of the player and their Facebook friends.
///
/// Boards are cached for some minutes. Writes that could not be sent wait, also across restarts, and go out one by one.
class LeaderboardManager : public BaseGlobal, public Serialized {
public:
    struct LeaderboardUserData {
        std::string userId{};  ///< The Facebook id on a friend board.
        std::int64_t score = 0;
        long rank = 0;        ///< From 1 once ranked.
        std::string extra{};  ///< The display name on a friend board.
    };

    using Ids = std::vector<std::string>;
    using TextMap = std::map<std::string, std::string>;
    /// Best first.
    using Ranking = std::vector<LeaderboardUserData>;
    using Records = std::map<std::string, LeaderboardUserData>;

    using RankingCallback = std::function<void(int code, const Ranking&)>;
    using RankingDelegate = Delegate<int, Ranking>;
    /// A result code, and the records by qualified board name.
    using PlayerDataDelegate = Delegate<int, Records>;
    /// Mind the number: here 1 is success and 0 is failure.
    using QidMapDelegate = Delegate<int, TextMap>;

    static constexpr int NO_SCORE = -1;
    static constexpr char STATE_KEY[] = "leaderboardmanager.state";

    void setupInitializationPhases(InitializationManagerComponent* component) override;

    /// The service's name for a board: "a/b" gives "BREVARK---a-b", or "BREVARK---a-b-FB" for its friend board.
    static std::string fullyQualifiedleaderboardName(const std::string& name, bool friendBoard);

    /// The player and their friends: the best `count`, or all when that is not above 0.
    void getTopFacebookFriendsInLeaderboard(int count, const std::string& board,
                                            std::weak_ptr<RankingDelegate> delegate);
    /// The player and up to so many friends on either side; everyone when the player has no score.
    void getFacebookFriendsAboveAndBelowInLeaderboard(int above, int below, const std::string& board,
                                                      std::weak_ptr<RankingDelegate> delegate);
    /// The friends whose scores lie strictly between the two.
    void getScoresBetween(const std::string& board, int lower, int upper, std::weak_ptr<RankingDelegate> delegate);
    /// Answers all that is cached of the board, with code 0 even when the service could not be reached.
    void getScoreForIDs(const Ids& ids, const std::string& board, bool friendBoard, RankingCallback callback);
    void preloadFacebookFriendsLeaderboardData(const std::string& board);

    void getTopInLeaderboard(int count, const std::string& board, std::weak_ptr<RankingDelegate> delegate);
    void getBottomInLeaderboard(int count, const std::string& board, std::weak_ptr<RankingDelegate> delegate);
    void getPlayerData(const std::string& targetId, bool friendAuth, std::weak_ptr<PlayerDataDelegate> delegate);
    void getFbIdToQidMap(std::weak_ptr<QidMapDelegate> delegate);

    /// From the friend board, however old; `NO_SCORE` when unknown.
    int getCachedScore(const std::string& board, const std::string& fbId) const;
    void clearCache() { mBoards.clear(); }

    /// Writing and deleting concern the player's entry on the friend board. Offline they succeed, and wait.
    void setScore(std::int64_t score, const std::string& board, std::weak_ptr<ResultDelegate> delegate = {});
    void deleteLeaderboardEntry(const std::string& board, std::weak_ptr<ResultDelegate> delegate = {});
    void deleteAllScores();

protected:
    void registerSerializedMembers() override;

private:
    using Response = QPX::Net::Response;
    using IdsCallback = std::function<void(bool success, const Ids&)>;
    using Selection = std::function<Ranking(Ranking)>;

    struct CachedBoard {
        Records records;  ///< By user id.
        std::int64_t fetchTime = 0;
    };

    /// One request of a board fetch. Only the last has the callback.
    struct ScoresQuery {
        std::string key;
        bool isFriendBoard;
        int logoutCount;
        RankingCallback callback;
    };

    struct Write {
        std::string board;
        int logoutCount;
        std::weak_ptr<ResultDelegate> delegate;
    };

    void initialize();
    void requireInitialized(const std::string& operation) const;
    void loadState();
    void saveState();
    void onFacebookLogin();
    void onFacebookLogout(const std::string& result);
    void forgetAccount();
    void onNetworkConnectionStatusChanged(bool isOnline);

    void getFacebookFriendIds(IdsCallback callback);
    void onFriendIds(const IdsCallback& callback, bool success, const Ids& fbIds);
    void updateQidMap(const Ids& fbIds, std::function<void(bool)> callback);
    void onQidsAnswer(int logoutCount, const std::function<void(bool)>& callback, const Response& response);
    void mapQid(const std::string& fbId, const std::string& qid);
    Ids toQids(const Ids& fbIds) const;

    void rankFriends(const std::string& board, bool withPlayer, std::weak_ptr<RankingDelegate> delegate,
                     Selection select);
    const CachedBoard* findFreshBoard(const std::string& key) const;
    void onScoresAnswer(const ScoresQuery& query, const Response& response);
    void cacheScores(const ScoresQuery& query, const Response& response);
    void finishFetching(const std::string& key, const RankingCallback& callback);
    static Ranking sortAndRankLeaderboardMap(const Records& records);
    void tryPreloadLeaderboards();
    void onLeaderboardPreloaded();

    void getFromLeaderboard(const std::string& view, int count, const std::string& board,
                            std::weak_ptr<RankingDelegate> delegate);
    void onViewAnswer(const std::string& key, const std::string& view, const std::weak_ptr<RankingDelegate>& delegate,
                      const Response& response);
    void onPlayerDataAnswer(const std::string& targetId, const std::weak_ptr<PlayerDataDelegate>& delegate,
                            const Response& response);

    void cacheOwnScore(std::int64_t score, const std::string& key);
    void onScoreSet(const Write& write, std::int64_t score, const Response& response);
    void onEntryDeleted(const Write& write, const Response& response);
    void deleteScores(int code, const Records& records);
    void addToPendingScores(std::int64_t score, const std::string& board);
    void addToPendingDeletes(const std::string& board);
    void sendPendingScores();
    void sendPendingDeletes();
    void sendAllPendingUpdates();

    std::map<std::string, CachedBoard> mBoards;  ///< By qualified name.
    TextMap mNames;                              ///< By Facebook id.
    TextMap mQidToFbId;
    TextMap mFbIdToQid;
    std::map<std::string, std::uint32_t> mPendingScores;
    std::map<std::string, bool> mPendingDeletes;
    /// Requests carry it, so that a late answer leaves nothing behind for the next account.
    int mLogoutCount = 0;

    std::vector<std::string> mPreloadQueue;
    int mPreloadsInFlight = 0;
    std::shared_ptr<RankingDelegate> mPreloadDelegate =
        RankingDelegate::create<&LeaderboardManager::onLeaderboardPreloaded>(this);
    std::shared_ptr<PlayerDataDelegate> mDeleteAllDelegate =
        PlayerDataDelegate::create<&LeaderboardManager::deleteScores>(this);
};

}  // namespace engine
