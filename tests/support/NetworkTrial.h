#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "support/TestServer.h"

namespace support {

class Level;

/// One endpoint that the game calls, spoilt in one way from the first launch or from the middle of play. The game must
/// still start and play, never leave input off, and, once the server heals, get its next save through.
class NetworkTrial {
public:
    enum class Phase { StartUp, InPlay };

    struct Case {
        std::string endpoint;  ///< A match, as `TestServer::fail` takes it.
        Fault fault = Fault::Error;
        Phase phase = Phase::StartUp;

        friend std::ostream& operator<<(std::ostream& out, const Case& trial);
    };

    /// Every endpoint that the game calls at start-up or in play, by every fault but those that hold or lose answers.
    static std::vector<Case> everyCase();

    explicit NetworkTrial(Level& game) : mGame(game) {}

    /// Gives what went wrong; empty when the game came through.
    std::vector<std::string> run(const Case& trial);

private:
    void publishPatch();
    void expectUsable(const std::string& when);
    void expectSaveReachesServer();

    Level& mGame;
    std::vector<std::string> mProblems;
};

}  // namespace support
