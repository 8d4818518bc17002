#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "support/Level.h"

namespace support {

/// Somebody of ordinary skill who plays a level by touches: common words only, of which the long ones mostly go
/// unnoticed, and never a power-up or a purchase. It does what tutorials ask, power-ups included, and tilts where
/// that helps.
class Player {
public:
    struct Result {
        bool isWon = false;
        unsigned score = 0;
        unsigned stars = 0;
        unsigned wordsPlayed = 0;
    };

    /// The seed decides which words catch its eye.
    explicit Player(Level& level, std::uint32_t seed = 1) : mLevel(level), mSeed(seed), mAttention(seed) {}

    /// Opens a level with letters that follow from the seed, and plays it.
    Result playLevelFile(const std::string& levelName);

    /// Plays the level that is on the screen or on its way there, however it was opened. It ends, with the device
    /// upright, at the dialog of the win or of the loss.
    Result play();

    /// The same, but making the least of every move, so as to run out of them.
    Result playBadly();

    /// One tutorial step or one word. False, with nothing done, once the level is over.
    bool takeTurn();

    /// The tutorial step that is showing, or null.
    engine::SceneObject* findTutorialStep() const;

private:
    struct Move {
        Level::Path word;
        game::Direction gravity;
    };

    void waitForTurn();
    bool isLevelOver() const;
    void follow(const engine::SceneObject& step);
    bool isStillAsking(const engine::SceneObject& step) const;
    void tapOfferedPowerUp(const engine::SceneObject& step);
    std::vector<Cell> touchableCells() const;
    void playAWord();
    void tilt(game::Direction gravity);

    std::vector<Level::Path> findCommonWords() const;
    std::vector<Level::Path> notice(std::vector<Level::Path> words);
    std::optional<Move> choose(const std::vector<Level::Path>& words, bool mayTilt) const;
    bool canSwipe(const Level::Path& word, game::Direction gravity) const;

    Level& mLevel;
    std::uint32_t mSeed;
    std::mt19937 mAttention;
    bool mWantsToLose = false;
    bool mIsStuck = false;  ///< The board holds only words that it does not know.
};

}  // namespace support
