/*
 * Checks rankings among friends, their caching, and the scores and deletes that wait when they
 * cannot be sent. The player is Alex, who has no score on the level at first, against Bo with 900
 * and Cy with 300. Queries run through rank(), which waits for the one answer and turns it into
 * lines of text; most tests use its short form top(). Writes made offline or refused by the server
 * become part of the manager's stored state and are sent later, after the network returns or the
 * game resumes, unless the account changes.
 */
#include "engine/globals/leaderboardManager/LeaderboardManager.h"
#include "online/SocialTest.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using support::Fault;
using support::Recorder;
using support::SocialTest;
using testing::_;
using testing::ElementsAre;
using testing::EndsWith;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;
using Texts = std::vector<std::string>;

// The server knows this board by another name: the slashes become hyphens and the friend board
// ends in -FB, as the request target checked in the first test shows.
constexpr char LEVEL[] = "states/levels/x/3";

class LeaderboardTest : public SocialTest {
protected:
    using Ranking = LeaderboardManager::Ranking;
    using RankingDelegate = std::weak_ptr<LeaderboardManager::RankingDelegate>;

    // The scores are on the server before the login, so whatever the game reads from then on
    // already includes them.
    void SetUp() override {
        SocialTest::SetUp();
        server.setScore(bo, LEVEL, 900);
        server.setScore(cy, LEVEL, 300);
        logIn();
    }

    static LeaderboardManager& boards() { return globals().getLeaderboardManager(); }

    /// The one answer to a query, which must succeed, as lines like "1 Bo 900".
    Texts rank(const std::function<void(RankingDelegate)>& query) {
        // The query gets only a weak pointer to its receiver, so this recorder has to live until
        // settle() has brought the answer.
        Recorder<int, Ranking> answers;
        query(answers.delegate());
        settle();
        EXPECT_THAT(answers.calls(), ElementsAre(FieldsAre(0, _)));
        Texts lines;
        // at(0) throws if no answer came, so a silent query cannot pass for an empty ranking.
        for (const auto& record : std::get<Ranking>(answers.calls().at(0))) {
            lines.push_back(std::to_string(record.rank) + " " + record.extra + " " + std::to_string(record.score));
        }
        return lines;
    }

    // A count of 0 sets no limit: top() lists all three players where top(2) stops after the
    // second.
    Texts top(int count = 0, const std::string& board = LEVEL) {
        return rank([&](auto answer) { boards().getTopFacebookFriendsInLeaderboard(count, board, answer); });
    }

    Recorder<int, std::string> results;
};

// The lower 500 must not replace the waiting 700. Offline, setScore reports 0 at once, since the
// score is kept for later. The restarts and network changes after the first sending must not
// repeat it, so exactly one write is expected.
TEST_F(LeaderboardTest, TheBestOfflineScoreIsSentOnceAfterARestart) {
    goOnline(false);
    boards().setScore(700, LEVEL, results.delegate());
    boards().setScore(500, LEVEL);
    EXPECT_THAT(results.calls(), ElementsAre(FieldsAre(0, "LeaderboardManager::setScore - User is offline")));
    EXPECT_EQ(boards().getCachedScore(LEVEL, alex.id), 700);
    pause();

    restart();
    goOnline(true);
    restart();
    goOnline(false);
    goOnline(true);
    const auto writes = server.requests("PUT /leaderboards");
    ASSERT_THAT(writes, SizeIs(1));
    EXPECT_THAT(writes[0].target, EndsWith("/BREVARK---states-levels-x-3-FB/id/" + alex.qid));
    EXPECT_EQ(writes[0].bodyJson()["score"], "700");
    EXPECT_THAT(top(), ElementsAre("1 Bo 900", "2 Alex 700", "3 Cy 300"));
}

TEST_F(LeaderboardTest, QueriesSelectFromTheRanking) {
    boards().setScore(700, LEVEL);
    // Lets the score reach the server before the rankings are read.
    settle();
    EXPECT_THAT(top(2), ElementsAre("1 Bo 900", "2 Alex 700"));
    // Bo's 900 equals the upper limit and is left out, as is the player's own 700. Cy keeps rank 3
    // from the full ranking instead of being counted anew.
    EXPECT_THAT(rank([](auto answer) { boards().getScoresBetween(LEVEL, 299, 900, answer); }), ElementsAre("3 Cy 300"));
    // Nobody above and up to five below: the player's own line is included, and only Cy follows.
    EXPECT_THAT(rank([](auto answer) { boards().getFacebookFriendsAboveAndBelowInLeaderboard(0, 5, LEVEL, answer); }),
                ElementsAre("2 Alex 700", "3 Cy 300"));

    // The plain board of this name is the level's friend board.
    const std::string plain = std::string(LEVEL) + "-FB";
    EXPECT_THAT(rank([&](auto answer) { boards().getTopInLeaderboard(1, plain, answer); }), ElementsAre("1 Bo 900"));
    EXPECT_THAT(rank([&](auto answer) { boards().getBottomInLeaderboard(1, plain, answer); }), ElementsAre("3 Cy 300"));
}

TEST_F(LeaderboardTest, FriendsQidsAreKnownBeforeAnyBoardHasBeenRead) {
    Recorder<int, LeaderboardManager::TextMap> maps;
    boards().getFbIdToQidMap(maps.delegate());
    settle();
    const LeaderboardManager::TextMap all{{alex.id, alex.qid}, {bo.id, bo.qid}, {cy.id, cy.qid}};
    // Here the answer carries 1 along with a full map, whereas the rankings come with 0. The map
    // contains the player as well as the friends.
    EXPECT_THAT(maps.calls(), ElementsAre(FieldsAre(1, all)));
}

TEST_F(LeaderboardTest, BoardsStayCachedLongerWithRivalsAndNotAtAllAfterAFailure) {
    for (const Fault fault : {Fault::Error, Fault::Truncated}) {
        // Each fault lasts for one request, so each failed answer meets a new fetch. An empty
        // board kept from the failure would spoil the first case below.
        server.fail("/ids/GET", fault, 1);
        EXPECT_THAT(top(), IsEmpty());
    }
    server.setScore(bo, "lonely", 1);
    // Each wait adds to the ones before. At 0 seconds both boards are fetched and at 290 both are
    // still cached. At 310 only "lonely", which has a single entry, is fetched again. At 910 both
    // are too old, "lonely" being 600 seconds old by then.
    const std::pair<std::chrono::seconds, int> cases[] = {{0s, 2}, {290s, 0}, {20s, 1}, {600s, 2}};
    for (const auto& [wait, fetches] : cases) {
        advanceClock(wait);
        server.forgetRequests();
        EXPECT_THAT(top(), SizeIs(2));
        EXPECT_THAT(top(0, "lonely"), SizeIs(1));
        EXPECT_EQ(countRequests("/ids/GET"), fetches) << wait.count();
    }
}

// Both failures give the caller the same thing, code 0 and no entries. Only the log tells them
// apart.
TEST_F(LeaderboardTest, ABoardThatCannotBeReadIsAnErrorOnlyWhileTheDeviceIsOnline) {
    const std::string error = "E/Brevark: [LeaderboardManager] Could not fetch leaderboard=";
    goOnline(false);
    EXPECT_THAT(top(), IsEmpty());
    EXPECT_THAT(log(), Not(HasSubstr(error)));

    goOnline(true);
    server.fail("/ids/GET", Fault::Refused, 1);
    EXPECT_THAT(top(), IsEmpty());
    EXPECT_THAT(log(), HasSubstr(error));
}

TEST_F(LeaderboardTest, LongListsGoInChunksAndPreloadsFourAtATime) {
    int answers = 0;
    // 1001 ids make three requests, as with chunks of 500, 500 and 1, but the caller gets a single
    // answer for all of them.
    boards().getScoreForIDs(Texts(1001, "1"), "plain", false, [&](int, const Ranking&) { ++answers; });
    settle();
    EXPECT_EQ(countRequests("/ids/GET"), 3);
    EXPECT_EQ(answers, 1);

    top();
    server.forgetRequests();
    // While no answer comes back, four of the six preloads are under way and two wait. Healing the
    // server frees their places, and the count reaches six.
    server.fail("/ids/GET", Fault::Held);
    for (const char* board : {"a", "b", "c", "d", "e", "f"}) boards().preloadFacebookFriendsLeaderboardData(board);
    settle();
    EXPECT_EQ(countRequests("/ids/GET"), 4);
    server.heal();
    EXPECT_TRUE(stepUntil([&] { return countRequests("/ids/GET") == 6; }));
}

TEST_F(LeaderboardTest, FailedWritesWaitAndTheLaterOfScoreAndDeleteHolds) {
    server.setScore(alex, "deleted", 5);
    server.fail("/leaderboards", Fault::Error);
    // A score of 0 stands for a delete here.
    const auto write = [&](const char* board, int score) {
        score ? boards().setScore(score, board, results.delegate())
              : boards().deleteLeaderboardEntry(board, results.delegate());
        settle();
    };
    // Each pair ends with the opposite of its first write. The delete must win on "deleted", where
    // the server already has a 5 to remove, and the 20 must win on "kept".
    write("deleted", 10);
    write("deleted", 0);
    write("kept", 0);
    write("kept", 20);
    write("other", 30);
    EXPECT_THAT(results.calls(), testing::Each(FieldsAre(1, _)));

    server.heal();
    pause();
    resume();
    settle();
    EXPECT_EQ(server.score(alex, "deleted"), std::nullopt);
    EXPECT_EQ(server.score(alex, "kept"), 20);
    EXPECT_EQ(server.score(alex, "other"), 30);

    // Removes the player's own entries only; Bo's score on the level stays.
    boards().deleteAllScores();
    settle();
    EXPECT_FALSE(server.score(alex, "kept") || server.score(alex, "other"));
    EXPECT_EQ(server.score(bo, LEVEL), 900);
}

// The results fit tables of 31 scores and 16 deletes that are emptied when one more arrives. The
// 32nd score is then alone, while the 17th delete starts a new table that the 32nd fills to 16.
TEST_F(LeaderboardTest, AnOverfullTableStartsAgain) {
    goOnline(false);
    for (int board = 1; board <= 32; ++board) {
        boards().setScore(1, std::to_string(board));
        boards().deleteLeaderboardEntry("old" + std::to_string(board));
    }
    EXPECT_THAT(boards().membersToJson()["pendingScores"].getMemberNames(), ElementsAre("32"));
    EXPECT_EQ(boards().membersToJson()["pendingDeletes"].size(), 16u);
}

TEST_F(LeaderboardTest, TheNextAccountSendsNothingOfTheLastOnes) {
    // Fills the map of friends first, so that finding it empty after the logout means it was
    // cleared.
    top();
    server.fail("/leaderboards", Fault::Error);
    boards().setScore(1, "failed");
    boards().deleteLeaderboardEntry(LEVEL);
    settle();
    pause();
    logOut();
    EXPECT_THAT(storage().getString(LeaderboardManager::STATE_KEY),
                HasSubstr(R"({"fbIdToQidMap":{},"pendingDeletes":{},"pendingScores":{}})"));
    boards().setScore(1, LEVEL, results.delegate());
    EXPECT_THAT(results.calls(), ElementsAre(FieldsAre(1, "LeaderboardManager::setScore - Invalid access token")));

    logIn("Bo");
    server.forgetRequests();
    resume();
    settle();
    // The one write that waits is the new account's own: its place on the first map.
    for (const auto& request : server.requests("/leaderboards")) EXPECT_THAT(request.target, HasSubstr("paris"));
}

// The board is still being read when the player logs out. The caller must get an answer all the
// same, but an empty one instead of the last account's friends.
TEST_F(LeaderboardTest, AnAnswerThatFollowsTheLogoutLeavesNothingBehind) {
    top(0, "another");
    Recorder<int, Ranking> answers;
    server.fail("/leaderboards", Fault::Held);
    boards().getTopFacebookFriendsInLeaderboard(0, LEVEL, answers.delegate());
    logOut();
    server.heal();
    ASSERT_TRUE(stepUntil([&] { return answers.count() > 0; }));
    EXPECT_THAT(answers.calls(), ElementsAre(FieldsAre(0, IsEmpty())));
}

TEST_F(LeaderboardTest, DamagedStateStartsEmpty) {
    // Text that breaks off, a list in place of an object, and an object whose members have the
    // wrong types. The boards must load after each, and the score given for "a" must not be sent.
    for (const char* state :
         {"{", "[1]", R"({"LeaderboardManager": {"pendingScores": {"a": 1}, "fbIdToQidMap": 7}})"}) {
        pause();
        storage().store(LeaderboardManager::STATE_KEY, state, 0);
        restart();
        EXPECT_THAT(log(), HasSubstr("the stored state is damaged")) << state;
        EXPECT_THAT(top(), SizeIs(2)) << state;
    }
    EXPECT_EQ(countRequests("PUT /leaderboards"), 0);
}

}  // namespace
}  // namespace engine
