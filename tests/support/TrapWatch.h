#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class SceneState;
}

namespace support {

class Game;

/// Looks out for a screen that traps the player: one where nothing answers a touch or the back key, or where nothing is
/// drawn, although no request or Java task is under way that could still change it. It asks what the engine's input
/// asks: a touch answers where a listened-to, enabled touch component on a shown object lies on the screen, with no
/// blocking component and no state that swallows touches in front of it; the back key answers where a keyboard
/// component for it is listening and has something to do. It asks the renderer what a frame draws. A game with no
/// state open at all is a trap at once: nothing is left to draw or to answer. While the window follows the device, it
/// also looks at each drawing for a screen over a level whose texts do not read upright for the device.
class TrapWatch {
public:
    /// Game time on such a screen, with nothing in flight, that makes it a trap. The time before and after a wait adds
    /// up, since background work, which no screen waits for, comes every so often on every screen.
    static constexpr std::chrono::seconds PATIENCE{30};

    /// How often the watch draws the screen to see that something is on it. Trials do not draw their frames, and a
    /// drawing costs more than a frame's update.
    static constexpr std::chrono::seconds DRAWING_INTERVAL{1};

    /// Watches every frame that the game makes in the foreground, until this goes.
    explicit TrapWatch(Game& game);
    ~TrapWatch();
    TrapWatch(const TrapWatch&) = delete;
    TrapWatch& operator=(const TrapWatch&) = delete;

    /// Whether a touch somewhere, or the back key, would reach something that acts on it now.
    static bool somethingAnswers();

    /// Steps until something answers on a screen that is drawn. False, with the trap noted, when nothing does for the
    /// patience.
    bool waitForAnswer();

    /// The traps found since the last call, each with the states that were open. A trap counts once, until something
    /// answers again; so does a screen drawn askew, until another screen is on top, whatever its texts.
    std::vector<std::string> takeTraps();

    /// What is drawn askew for the device on the screen on top, while the window follows the device; empty when all is
    /// upright there, or when the level itself is on top, whose board and lessons keep their own angles.
    static std::string findAskew();

private:
    void onFrame(std::chrono::microseconds elapsed);
    bool isLive() const { return mIsDrawn && somethingAnswers(); }
    void noteTrap(const std::string& trap);
    /// A screen may be drawn once before it turns, so only one that stays askew from one drawing to the next counts.
    void lookForAskew();

    Game& mGame;
    std::chrono::microseconds mTrappedFor{};
    std::chrono::microseconds mSinceDrawn{DRAWING_INTERVAL};  ///< So that the first frame is drawn.
    bool mIsDrawn = true;                                     ///< As the last drawing found.
    std::string mLastStates;                                  ///< As they were after the last frame that had any.
    bool mIsTrapNoted = false;
    std::weak_ptr<engine::SceneState> mAskewScreen;  ///< The screen on top, if the last drawing found it askew.
    bool mIsAskewNoted = false;
    std::vector<std::string> mTraps;
};

}  // namespace support
