#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "support/TestServer.h"
#include "support/TrapWatch.h"

namespace support {

class Level;

/// One endpoint that the game calls, spoilt in one way from the first launch or from the middle of play. The endpoint
/// must be called while it is spoilt; the game must still start and play, never leave input off nor a screen that
/// traps the player (`TrapWatch`), and, once the server heals, get its next save through.
class NetworkTrial {
public:
    enum class Phase { StartUp, InPlay };

    struct Case {
        std::string endpoint;  ///< A match, as `TestServer::fail` takes it.
        Fault fault = Fault::Error;
        Phase phase = Phase::StartUp;
        /// Played by someone logged in to Facebook, whose friend sends gifts and asks, who grants the friend list,
        /// loses a level, and logs out and in again.
        bool isSocial = false;

        friend std::ostream& operator<<(std::ostream& out, const Case& trial);
    };

    /// Every endpoint that the game calls, by every fault but those that hold or lose answers: at start-up, and in play
    /// where play calls it.
    static std::vector<Case> everyCase();

    explicit NetworkTrial(Level& game);

    /// Gives what went wrong; empty when the game came through.
    std::vector<std::string> run(const Case& trial);

private:
    void publishPatch();
    void meetFriend();
    void logInToFacebook();
    void expectUsable(const std::string& when);
    void expectWayOn(const std::string& moment);
    void useInbox();
    void grantFriendList();
    void loseLevelOfAStaleScore();
    void logOutAndInAgain();
    void expectSaveReachesServer();

    Level& mGame;
    TrapWatch mWatch;
    bool mIsSocial = false;
    User mPlayer;
    User mFriend;
    std::vector<std::string> mProblems;
};

}  // namespace support
