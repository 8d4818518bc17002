#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace support {

class Level;

/// A session of play, saves, purchases and a patch that dies by SIGKILL at a moment that the seed picks, after which
/// the game starts again on what it left. The seed takes each kind of moment by turns, then a frame of it, and kills
/// after that frame or a little way into the next one's work. Before the kill the session notes, in a file of its own,
/// each thing that the game has acknowledged; the restart must still hold all of them.
class KillTrial {
public:
    /// What the session is doing, in the order that it first does it.
    enum class Moment { StartingUp, Downloading, Applying, Saving, Purchasing, Playing };

    explicit KillTrial(Level& game) : mGame(game) {}

    /// Gives what the restart found wrong; empty when nothing was lost. Call it first in a test, as `runAndKill`.
    std::vector<std::string> run(std::uint32_t seed);

private:
    [[noreturn]] void playUntilKilled(std::uint32_t seed);
    void saveRound(int round);
    void buyTokens();
    void playSomeTurns(std::uint32_t seed);
    void acknowledge(const std::string& fact) const;
    std::vector<std::string> check();
    std::filesystem::path journal() const;

    Level& mGame;
    Moment mMoment = Moment::StartingUp;
};

}  // namespace support
