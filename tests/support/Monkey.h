#pragma once

#include <cstdint>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "stage/core/Geometry.h"
#include "support/TrapWatch.h"

namespace support {

class Game;

/// Somebody who has never seen the game: random touches, quick double, triple and quadruple taps, swipes, back keys,
/// turns, pauses, trips to the background and network changes, in bursts, over whatever screens they lead to. After
/// each burst it lets go of everything and checks that a level on the screen brings its board back to rest. All along,
/// no screen may trap it
/// (`TrapWatch`).
class Monkey {
public:
    struct Tally {
        int events = 0;
        int bursts = 0;
        std::vector<std::string> faults;  ///< What went wrong, with the screens open at the time.
        std::set<std::string> screens;    ///< Every state that was frontmost after an event.
    };

    static constexpr int EVENTS_PER_BURST = 40;

    /// How long a board may take to come to rest once the player lets go; the longest turn takes a few seconds.
    static constexpr float SECONDS_TO_REST = 30.0f;

    /// The game must have booted.
    Monkey(Game& game, std::uint32_t seed) : mGame(game), mRandom(seed), mWatch(game) {}

    /// Plays at least that many events, in whole bursts.
    void play(int events);

    const Tally& tally() const { return mTally; }

private:
    void playEvent();
    void letGo();
    void checkBoardComesToRest();

    stage::Vec2 anywhere();
    /// Where something that takes touches is shown, so that buttons lead on to other screens now and then.
    stage::Vec2 somethingTouchable();
    /// Over the board if a level is in front, so that swipes spell something now and then.
    stage::Vec2 somewhereToSwipe();
    /// Taps at one place, each while the action of the one before may still be under way.
    void tapQuickly(stage::Vec2 point, int taps);
    void drag(stage::Vec2 from, stage::Vec2 to);
    void fingerDown(stage::Vec2 point);
    void fingerUp();
    int between(int low, int high) { return std::uniform_int_distribution(low, high)(mRandom); }

    Game& mGame;
    std::mt19937 mRandom;
    TrapWatch mWatch;
    Tally mTally;
    stage::Vec2 mFinger;
    bool mIsFingerDown = false;
    bool mIsPaused = false;
    bool mIsMinimized = false;
    bool mIsOnline = true;
};

}  // namespace support
