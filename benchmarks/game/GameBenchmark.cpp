#include <malloc.h>

#include <algorithm>
#include <fstream>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/globals/Globals.h"
#include "engine/globals/SceneFactory.h"
#include "engine/scenesCore/SceneState.h"
#include "stage/graphics/Renderer.h"
#include "stage/scene/Director.h"
#include "support/Campaign.h"
#include "support/Figures.h"
#include "support/FrameTimer.h"
#include "support/Level.h"
#include "support/Player.h"

namespace {

using support::Level;

constexpr int BUILD_ROUNDS = 15;
constexpr int FEW_LEVELS = 20;
constexpr int MANY_LEVELS = 200;
constexpr double PERCENTILE = 0.99;
constexpr unsigned MOST_SEEDS = 20;

const Level::Rows FULL_BOARD(8, "???????");

/// The fastest build of a full board, once its images are in the cache. The level is released outside the timing.
double levelBuildMilliseconds(Level& level) {
    const Json::Value description = level.describeLevel(FULL_BOARD);
    double fastest = std::numeric_limits<double>::max();
    for (int round = 0; round < BUILD_ROUNDS; ++round) {
        std::shared_ptr<engine::SceneState> built;
        fastest = std::min(fastest, bench::milliseconds([&] {
                               built = engine::globals().getSceneFactory().createSceneStateFromJson(description);
                           }));
        built.reset();
        level.step();
    }
    return fastest;
}

/// The draw calls of one frame of the level at rest.
int drawCallsAtRest(Level& level) {
    level.setDrawing(true);
    level.step();
    const int calls = stage::Director::getInstance().getRenderer().getDrawCallCount();
    level.setDrawing(false);
    return calls;
}

double residentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) return std::stod(line.substr(line.find_first_not_of(" \t", 6))) / 1024.0;
    }
    return 0;
}

/// Bytes that the native heap holds in use, the JVM's own included.
double liveNativeBytes() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd);
}

/// Plays no word: each level is started on a fresh full board and left for the next.
void startLevels(Level& level, int count) {
    for (int i = 0; i < count; ++i) level.startLevel(FULL_BOARD);
}

/// The 99th percentile of the game thread's frames over the last level of the campaign, played to a win and its finale.
double frameMillisecondsP99(Level& level) {
    const std::string levelName = std::prev(support::campaignLevels().end())->second;
    std::vector<double> frames;
    support::setFrameTimer([&](std::chrono::nanoseconds time) {
        frames.push_back(std::chrono::duration<double, std::milli>(time).count());
    });
    bool isWon = false;
    for (unsigned seed = 1; seed <= MOST_SEEDS && !isWon; ++seed) {
        frames.clear();
        isWon = support::Player(level, seed).playLevelFile(levelName).isWon;
    }
    support::setFrameTimer({});
    if (!isWon) throw std::runtime_error("The player never won " + levelName);
    std::ranges::sort(frames);
    return frames[static_cast<std::size_t>(PERCENTILE * static_cast<double>(frames.size() - 1))];
}

}  // namespace

int main() {
    Level level;
    level.startLevel(FULL_BOARD);

    bench::report("game.level_build_ms", levelBuildMilliseconds(level), "ms");
    bench::report("game.draw_calls", drawCallsAtRest(level), "calls");
    bench::report("game.resident_mb", residentMegabytes(), "MB");
    bench::report("game.frame_cpu_p99_ms", frameMillisecondsP99(level), "ms");

    startLevels(level, FEW_LEVELS - 1);
    level.step();
    const double afterFew = liveNativeBytes();
    startLevels(level, MANY_LEVELS - FEW_LEVELS);
    level.step();
    bench::report("game.native_growth_percent", 100.0 * (liveNativeBytes() - afterFew) / afterFew, "%");
}
