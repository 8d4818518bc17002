#include <GLES2/gl2.h>
#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <limits>
#include <memory>
#include <numeric>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

#include "HeldBytes.h"
#include "engine/globals/Globals.h"
#include "engine/globals/SceneFactory.h"
#include "engine/scenesCore/SceneState.h"
#include "stage/graphics/Renderer.h"
#include "stage/scene/Director.h"
#include "support/Campaign.h"
#include "support/Figures.h"
#include "support/FrameTimer.h"
#include "support/GameWindow.h"
#include "support/Level.h"
#include "support/Player.h"
#include "support/Process.h"

namespace {

using support::Level;
using namespace support::shipped;

constexpr int BUILD_ROUNDS = 15;
constexpr int WARM_UP_LEVELS = 150;
constexpr int MEASURED_LEVELS = 200;
/// Far less than any level on a full board holds.
constexpr long long SMALLEST_LEVEL_BYTES = 10 * 1024;
constexpr double PERCENTILE = 0.99;
constexpr unsigned MOST_SEEDS = 20;

const Level::Rows FULL_BOARD(8, "???????");

constexpr int FLOOR_ROUNDS = 200;

/// Long enough for the launcher to show its landing page, and then for a minimised game to settle.
constexpr std::chrono::seconds LANDING_TIME{10};
constexpr std::chrono::seconds SETTLING_TIME{2};
constexpr std::chrono::seconds BACKGROUND_TIME{20};

/// The argument with which this program only plays the first levels, in a process of its own.
constexpr std::string_view PLAY_LEVELS = "--play-levels";
constexpr int PLAYED_LEVELS = 10;
constexpr std::string_view PEAK_LINE = "peak resident MB:";

constexpr int START_ROUNDS = 5;
constexpr int MOST_START_ROUNDS = 3 * START_ROUNDS;

/// What the initialization scene's frames and its delay before the landing page take by design.
constexpr std::chrono::milliseconds INITIALIZATION_SCENE_TIME{250};
constexpr std::chrono::seconds START_PATIENCE{60};
constexpr std::chrono::milliseconds START_POLL{2};

constexpr int LESSON_TRIES = 6;

/// One draw call as GL saw it: the vertices last uploaded, and the program and texture bound.
struct Batch {
    std::vector<std::byte> vertices;
    GLsizei indices = 0;
    GLint program = 0;
    GLint texture = 0;
};

/// While set, the draw calls of this process are written here.
std::vector<Batch>* recordedBatches = nullptr;
std::vector<std::byte> lastUpload;

template <typename Function>
Function* realGl(const char* name) {
    static_assert(std::is_function_v<Function>);
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

}  // namespace

// The renderer's GL calls pass through these two, so that the batches of a real frame can be replayed bare.
extern "C" void glBufferData(GLenum target, GLsizeiptr size, const void* data, GLenum usage) {
    static auto* const real = realGl<void(GLenum, GLsizeiptr, const void*, GLenum)>("glBufferData");
    if (recordedBatches != nullptr && target == GL_ARRAY_BUFFER) {
        const auto* bytes = static_cast<const std::byte*>(data);
        lastUpload.assign(bytes, bytes + size);
    }
    real(target, size, data, usage);
}

extern "C" void glDrawElements(GLenum mode, GLsizei count, GLenum type, const void* indices) {
    static auto* const real = realGl<void(GLenum, GLsizei, GLenum, const void*)>("glDrawElements");
    if (recordedBatches != nullptr) {
        Batch& batch = recordedBatches->emplace_back(Batch{.vertices = lastUpload, .indices = count});
        glGetIntegerv(GL_CURRENT_PROGRAM, &batch.program);
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &batch.texture);
    }
    real(mode, count, type, indices);
}

namespace {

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

/// The least that GL needs to draw the same batches: no masks, scissor, uniforms or blending changes; only a program
/// or texture where it differs from the last batch's. It relies on the buffers that the frame left bound.
void drawBare(const std::vector<Batch>& batches) {
    glClear(GL_COLOR_BUFFER_BIT);
    GLint program = -1;
    GLint texture = -1;
    for (const Batch& batch : batches) {
        if (std::exchange(program, batch.program) != batch.program) glUseProgram(static_cast<GLuint>(program));
        if (std::exchange(texture, batch.texture) != batch.texture) glBindTexture(GL_TEXTURE_2D, texture);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.vertices.size()), batch.vertices.data(),
                     GL_STREAM_DRAW);
        glDrawElements(GL_TRIANGLES, batch.indices, GL_UNSIGNED_SHORT, nullptr);
    }
    glFinish();
}

/// A whole frame of the level at rest, its update included, against its own batches drawn bare, fastest of each.
double frameOverFloor(Level& level) {
    level.setDrawing(true);
    std::vector<Batch> batches;
    recordedBatches = &batches;
    level.step();
    recordedBatches = nullptr;
    lastUpload.clear();
    const auto frame = [&] {
        level.step();
        glFinish();
    };

    const double frameVsFloor = bench::fastestRatio(FLOOR_ROUNDS, frame, [&] { drawBare(batches); });
    level.setDrawing(false);
    return frameVsFloor;
}

/// The processor time, user and system, of all of a process's threads.
std::chrono::duration<double> processorTime(pid_t process) {
    std::ifstream stat("/proc/" + std::to_string(process) + "/stat");
    std::string line;
    std::getline(stat, line);
    // Fields count from after the name, which may hold blanks; user and system time are the 14th and 15th.
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    constexpr int FIELDS_BEFORE_USER_TIME = 11;
    std::string skipped;
    for (int field = 0; field < FIELDS_BEFORE_USER_TIME; ++field) fields >> skipped;
    long userTicks = 0;
    long systemTicks = 0;
    fields >> userTicks >> systemTicks;
    return std::chrono::duration<double>(static_cast<double>(userTicks + systemTicks) /
                                         static_cast<double>(sysconf(_SC_CLK_TCK)));
}

/// The share of one core that the real launcher takes while its window is minimised, over a fresh data folder.
double backgroundCorePercent() {
    const support::VirtualDisplay display;
    const support::TemporaryFolder data;
    support::Process game({"env", "DISPLAY=" + display.name(), (support::buildFolder() / "bin/lexiroam").string(),
                           "--data-dir", data.path().string(), "--offline"});
    const std::string window = display.windowOf(game);
    std::this_thread::sleep_for(LANDING_TIME);
    display.minimize(window);
    std::this_thread::sleep_for(SETTLING_TIME);

    const auto before = processorTime(game.id());
    std::this_thread::sleep_for(BACKGROUND_TIME);
    const auto used = processorTime(game.id()) - before;
    // A game that has died takes no time at all, which would pass for a perfect figure.
    if (!game.isRunning()) throw std::runtime_error("The game ended in the background: " + game.output());
    game.stop(SIGTERM);
    return 100.0 * used / BACKGROUND_TIME;
}

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

/// From the launch of the real launcher, on a fresh data folder, to its landing page's Play button on the screen. The
/// page comes in without a transition or a hold on input, so the button takes taps from the first frame that shows it.
/// Nothing, when the button was up before the window was found, so that the moment it came is unknown.
std::optional<Seconds> landingPageTime(const support::VirtualDisplay& display) {
    const support::TemporaryFolder data;
    const auto start = Clock::now();
    support::Process game({"env", "DISPLAY=" + display.name(), (support::buildFolder() / "bin/lexiroam").string(),
                           "--data-dir", data.path().string(), "--offline"});
    const support::GameWindow window(display, display.windowOf(game));
    const auto isPlayButton = [&] { return support::looksLike(window.colorAt(PLAY_ON_LANDING_PAGE), ORANGE_BUTTON); };
    if (isPlayButton()) return std::nullopt;
    while (!isPlayButton()) {
        if (Clock::now() - start > START_PATIENCE) throw std::runtime_error("No landing page: " + game.output());
        std::this_thread::sleep_for(START_POLL);
    }
    const Seconds time = Clock::now() - start;
    game.stop(SIGTERM);
    return time;
}

/// From the launch of a JVM with the game's flags, which loads the game's library, opens its window and exits.
Seconds windowFloorTime(const support::VirtualDisplay& display) {
    const auto start = Clock::now();
    support::Process floor(
        {"env", "DISPLAY=" + display.name(), (support::buildFolder() / "bin/window-floor").string()});
    if (floor.wait() != 0) throw std::runtime_error("The window floor failed: " + floor.output());
    return Clock::now() - start;
}

/// The game's start to a usable landing page, less its initialization scene's set time, over the floor; the fastest of
/// each, taken in turns so that both see the same load on the machine.
double startOverFloor() {
    const support::VirtualDisplay display;
    Seconds fastestGame = Seconds::max();
    Seconds fastestFloor = Seconds::max();
    int measured = 0;
    for (int round = 0; measured < START_ROUNDS; ++round) {
        if (round == MOST_START_ROUNDS) throw std::runtime_error("The landing page came too soon to be timed");
        if (const auto game = landingPageTime(display)) {
            fastestGame = std::min(fastestGame, *game);
            fastestFloor = std::min(fastestFloor, windowFloorTime(display));
            ++measured;
        }
    }
    std::fprintf(stderr, "start: landing page %.3f s, floor %.3f s\n", fastestGame.count(), fastestFloor.count());
    return (fastestGame - INITIALIZATION_SCENE_TIME) / fastestFloor;
}

/// The most memory that the process has held resident since it started.
double peakResidentMegabytes(const std::string& process) {
    std::ifstream status("/proc/" + process + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) return std::stod(line.substr(line.find_first_not_of(" \t", 6))) / 1024.0;
    }
    throw std::runtime_error("No peak resident size for process " + process);
}

/// The real launcher's peak on its landing page, JVM and local server included, over a fresh data folder and online,
/// as a new player starts it. The player then opens the first level and plays its lesson's word by mouse, and the peak
/// there goes to standard error, to be set beside the peak of a process that plays in itself.
double landingPagePeakMegabytes() {
    const support::VirtualDisplay display;
    const support::TemporaryFolder data;
    support::Process game({"env", "DISPLAY=" + display.name(), (support::buildFolder() / "bin/lexiroam").string(),
                           "--data-dir", data.path().string()});
    support::GameWindow window(display, display.windowOf(game));
    const auto fail = [&](const std::string& what) { throw std::runtime_error(what + ": " + game.output()); };
    const auto waitFor = [&](support::WindowPoint point, stage::Color3 color, bool shown, const std::string& what) {
        if (!window.becomes(point, color, shown, START_PATIENCE)) fail(what);
    };

    waitFor(PLAY_ON_LANDING_PAGE, ORANGE_BUTTON, true, "No landing page");
    // The page's own requests to the server come in after it shows.
    std::this_thread::sleep_for(LANDING_TIME);
    const double peak = peakResidentMegabytes(std::to_string(game.id()));

    window.click(PLAY_ON_LANDING_PAGE);
    waitFor(FIRST_LEVEL_ON_MAP, CORAL_NODE, true, "No map");
    window.click(FIRST_LEVEL_ON_MAP);
    waitFor(PLAY_IN_LEVEL_START, GREEN_BUTTON, true, "No level start");
    window.click(PLAY_IN_LEVEL_START);
    waitFor(TUTORIAL_BUBBLE, stage::WHITE, true, "No lesson");
    for (int tries = 0; !window.becomes(TUTORIAL_BUBBLE, stage::WHITE, false, START_PATIENCE); ++tries) {
        if (tries == LESSON_TRIES) fail("The lesson's word was not taken");
        window.click(TAP_TO_CONTINUE);
        std::this_thread::sleep_for(2 * support::GameWindow::STEADY);
        window.glide(LETTERS_OF_CAT);
        window.release();
    }
    std::this_thread::sleep_for(LANDING_TIME);
    std::fprintf(stderr, "launcher: peak resident size %.0f MB after the first word of the first level\n",
                 peakResidentMegabytes(std::to_string(game.id())));
    if (!game.isRunning()) fail("The game ended");
    game.stop(SIGTERM);
    return peak;
}

/// Plays the campaign's first levels by touches, drawing every frame, and prints this process's peak resident size.
int playFirstLevels() {
    Level level;
    level.setDrawing(true);
    level.boot();
    std::fprintf(stderr, "levels: peak resident size %.0f MB before play\n", peakResidentMegabytes("self"));
    const auto levels = support::campaignLevels();
    for (auto entry = levels.begin(); entry != levels.end() && entry->first <= PLAYED_LEVELS; ++entry) {
        support::Player(level, 1).playLevelFile(entry->second);
        if (entry == levels.begin()) {
            std::fprintf(stderr, "levels: peak resident size %.0f MB after the first level\n",
                         peakResidentMegabytes("self"));
        }
    }
    std::printf("%s %g\n", PEAK_LINE.data(), peakResidentMegabytes("self"));
    return 0;
}

/// The peak resident size of a fresh game process with its JVM and local server, after it has played the first levels.
double playedLevelsPeakMegabytes() {
    support::Process player({(support::buildFolder() / "bin/bench_game").string(), std::string(PLAY_LEVELS)});
    const int status = player.wait();
    const std::string output = player.output();
    const auto line = output.find(PEAK_LINE);
    if (status != 0 || line == std::string::npos) throw std::runtime_error("The levels were not played: " + output);
    std::istringstream lines(output);
    for (std::string seen; std::getline(lines, seen);) {
        if (seen.starts_with("levels:")) std::fprintf(stderr, "%s\n", seen.c_str());
    }
    return std::stod(output.substr(line + PEAK_LINE.size()));
}

/// The same letters every time, so that each level holds what the last held.
const Level::Rows SAME_BOARD{"STONEAR", "LETRAIN", "PASTILE", "ROUTEAS", "MEADOWS", "TRACING", "BELOWED", "SCARIER"};

/// The bytes a level that the game goes on holding once it has started the next: the slope of the least-squares line
/// through what it holds after each level. No word is played, and every level has the same board, so that each holds
/// what the last held. What a level on one board holds grows a little over its first 140 or so starts and then stays,
/// so 150 are started first.
double heldBytesPerLevel(Level& level) {
    for (int i = 0; i < WARM_UP_LEVELS; ++i) level.startLevel(SAME_BOARD);
    level.step();
    const bench::HeldBytes held;
    std::vector<double> growth;
    for (int i = 0; i < MEASURED_LEVELS; ++i) {
        level.startLevel(SAME_BOARD);
        level.step();
        growth.push_back(static_cast<double>(held.growth()));
    }
    const double count = static_cast<double>(growth.size());
    const double meanLevel = (count - 1) / 2;
    const double meanGrowth = std::accumulate(growth.begin(), growth.end(), 0.0) / count;
    double covariance = 0;
    double variance = 0;
    for (std::size_t i = 0; i < growth.size(); ++i) {
        covariance += (static_cast<double>(i) - meanLevel) * (growth[i] - meanGrowth);
        variance += (static_cast<double>(i) - meanLevel) * (static_cast<double>(i) - meanLevel);
    }
    // A figure near 0 says nothing unless the counter sees the game's own blocks: were the library to reach an
    // `operator new` other than this program's, every level would read 0, leak or none. A second level, held, must
    // show.
    std::shared_ptr<engine::SceneState> another =
        engine::globals().getSceneFactory().createSceneStateFromJson(level.describeLevel(SAME_BOARD));
    const long long withAnother = held.growth() - static_cast<long long>(growth.back());
    another.reset();
    level.step();
    if (withAnother < SMALLEST_LEVEL_BYTES) {
        throw std::runtime_error("A level held adds " + std::to_string(withAnother) +
                                 " bytes to what the counter sees: it does not see the game's blocks");
    }
    const auto [lowest, highest] = std::ranges::minmax(growth);
    std::fprintf(stderr,
                 "held: %+.0f bytes after %d levels, between %+.0f and %+.0f after any of them; %lld with a second "
                 "level\n",
                 growth.back(), MEASURED_LEVELS, lowest, highest, withAnother);
    return covariance / variance;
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

int main(int argc, char** argv) {
    if (argc == 2 && argv[1] == PLAY_LEVELS) return playFirstLevels();

    Level level;
    level.startLevel(FULL_BOARD);

    bench::report("game.level_build_ms", levelBuildMilliseconds(level), "ms");
    bench::report("game.draw_calls", drawCallsAtRest(level), "calls");
    bench::report("game.frame_vs_floor", frameOverFloor(level), "ratio");
    bench::report("game.frame_cpu_p99_ms", frameMillisecondsP99(level), "ms");

    bench::report("game.held_growth_per_level", heldBytesPerLevel(level), "B");

    bench::report("game.background_core_percent", backgroundCorePercent(), "%");
    bench::report("game.start_vs_floor", startOverFloor(), "ratio");
    bench::report("game.resident_mb", landingPagePeakMegabytes(), "MB");
    bench::report("game.ten_levels_resident_mb", playedLevelsPeakMegabytes(), "MB");
}
