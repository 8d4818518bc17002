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
    using PlayerDataCallback = std::function<void(int code, const Records&)>;

    struct CachedBoard {
        Records records;  ///< By user id.
        std::int64_t fetchTime = 0;
    };

    void initialize();
    void requireInitialized(const char* operation) const;
    void loadState();
    void saveState();
    void onFacebookLogin();
    void onFacebookLogout(const std::string& result);
    void onNetworkConnectionStatusChanged(bool isOnline);

    void getFacebookFriendIds(IdsCallback callback);
    void updateQidMap(const Ids& fbIds, std::function<void(bool)> callback);
    void onQidsAnswer(const std::function<void(bool)>& callback, const Response& response);
    void mapQid(const std::string& fbId, const std::string& qid);
    Ids toQids(const Ids& fbIds) const;

    void rankFriends(const std::string& board, bool withPlayer, RankingCallback callback);
    const CachedBoard* findFreshBoard(const std::string& key) const;
    void onScoresAnswer(const std::string& key, bool friendBoard, const RankingCallback& finish,
                        const Response& response);
    void finishFetching(const std::string& key, const RankingCallback& callback);
    static Ranking sortAndRankLeaderboardMap(const Records& records);
    void tryPreloadLeaderboards();
    void onLeaderboardPreloaded();

    void getFromLeaderboard(const std::string& view, int count, const std::string& board,
                            std::weak_ptr<RankingDelegate> delegate);
    void fetchPlayerData(const std::string& targetId, bool friendAuth, PlayerDataCallback callback);

    void cacheOwnScore(std::int64_t score, const std::string& key);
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

    std::vector<std::string> mPreloadQueue;
    int mPreloadsInFlight = 0;
    std::shared_ptr<RankingDelegate> mPreloadDelegate;
};

}  // namespace engine
