#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace support {

class Game;

/// Looks out for a screen that traps the player: one where nothing answers a touch or the back key, although no
/// request or Java task is under way that could still change it. It asks what the engine's input asks: a touch
/// answers where a listened-to, enabled touch component on a shown object lies on the screen, with no blocking
/// component and no state that swallows touches in front of it; the back key answers where a keyboard component for
/// it is listening and has something to do.
class TrapWatch {
public:
    /// Game time on such a screen, with nothing in flight, that makes it a trap. The time before and after a wait adds
    /// up, since background work, which no screen waits for, comes every so often on every screen.
    static constexpr std::chrono::seconds PATIENCE{30};

    /// Watches every frame that the game makes in the foreground, until this goes.
    explicit TrapWatch(Game& game);
    ~TrapWatch();
    TrapWatch(const TrapWatch&) = delete;
    TrapWatch& operator=(const TrapWatch&) = delete;

    /// Whether a touch somewhere, or the back key, would reach something that acts on it now.
    static bool somethingAnswers();

    /// Steps until something answers. False, with the trap noted, when nothing does for the patience.
    bool waitForAnswer();

    /// The traps found since the last call, each with the states that were open. A trap counts once, until something
    /// answers again.
    std::vector<std::string> takeTraps();

private:
    void onFrame(std::chrono::microseconds elapsed);

    Game& mGame;
    std::chrono::microseconds mTrappedFor{};
    bool mIsTrapNoted = false;
    std::vector<std::string> mTraps;
};

}  // namespace support
