/*
 * Starts the built launcher as a separate process and judges it from outside, by its exit status,
 * its output and the files it leaves. command() wraps the program in env, so a test can change the
 * environment by inserting words into the vector before it makes a Process. A device is a
 * subfolder of the fixture's temporary folder, so two runs that name the same device share a data
 * folder. A test that wants a screen first makes a VirtualDisplay and copies its name into
 * display, because command() reads that member when it is called.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <sstream>

#include "stage/files/Files.h"
#include "stage/graphics/Image.h"
#include "support/Process.h"

using namespace support;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

namespace {

/// Runs the program that ./run starts.
class LauncherTest : public testing::Test {
protected:
    // Takes the options by value, as the fixed words are put in front of them in place. The device
    // name becomes the data folder, so "phone" ends up as phone inside the temporary folder.
    std::vector<std::string> command(const std::string& device, std::vector<std::string> options) const {
        // env reads its -u options first, then the assignments, then the program, and tests that
        // insert words must keep that order. Without the two -u pairs, a desktop session around
        // the test could lend the game a screen that DISPLAY does not name.
        options.insert(options.begin(), {"env", "-u", "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER", "DISPLAY=" + display,
                                         buildFolder() / "bin/lexiroam", "--data-dir", path(device)});
        return options;
    }

    std::string path(const std::string& name) const { return folder.path() / name; }
    std::string read(const std::string& name) const { return stage::files::readText(path(name)).value_or(""); }

    TemporaryFolder folder;
    // Empty until a test sets it, which leaves the game with no X display to open.
    std::string display;
};

// The fixture's display stays empty here, so finishing 30 frames and taking the picture also
// proves that --headless needs no screen.
TEST_F(LauncherTest, PlaysHeadlessAndOfflineAndLeavesAPictureAndALog) {
    Process game(command("phone", {"--offline", "--headless", "--frames", "30", "--screenshot", path("shot.png")}));
    EXPECT_EQ(game.wait(), 0) << game.output();
    EXPECT_THAT(game.output(), AllOf(testing::ContainsRegex("states: [a-z]"), Not(HasSubstr("WARNING"))));
    EXPECT_EQ(stage::Image::decode(read("shot.png")).value().height, 1136);
    EXPECT_THAT(read("phone/lexiroam.log"), HasSubstr("createApplication"));
    EXPECT_FALSE(std::filesystem::exists(path("phone/server")));
}

// Follows one marker line through three launches: it is added to the first log, must be in the old
// log after the second launch, and must be gone after the third, when the second launch's log has
// taken that place.
TEST_F(LauncherTest, KeepsThePreviousLaunchsLogBesideItsOwn) {
    const auto launch = [&] {
        Process game(command("phone", {"--offline", "--headless", "--frames", "1"}));
        EXPECT_EQ(game.wait(), 0) << game.output();
    };
    launch();
    // Appending keeps what the first launch wrote. The stream is a temporary, so it is flushed and
    // closed at the end of this statement, before the next launch moves the log.
    std::ofstream(path("phone/lexiroam.log"), std::ios::app) << "E/Player: what went wrong\n";

    launch();
    EXPECT_THAT(read("phone/lexiroam.log.old"), HasSubstr("what went wrong"));
    EXPECT_THAT(read("phone/lexiroam.log"), AllOf(HasSubstr("createApplication"), Not(HasSubstr("what went wrong"))));

    launch();
    EXPECT_THAT(read("phone/lexiroam.log.old"),
                AllOf(HasSubstr("createApplication"), Not(HasSubstr("what went wrong"))))
        << "only the launch before is kept";
}

TEST_F(LauncherTest, WithoutASoundCardSaysSoInOneLineOfItsOwn) {
    const VirtualDisplay screen;
    display = screen.name();
    // With an empty configuration the sound library has no output to open, as on a machine without a sound card.
    const std::string soundLibraries = folder.write("no-sound-card.conf", "");
    std::vector<std::string> words = command("phone", {"--offline", "--frames", "120"});
    const auto program = std::find(words.begin(), words.end(), buildFolder() / "bin/lexiroam");
    // Assignments go directly in front of the program, after env's own options; behind the program
    // they would reach it as arguments.
    words.insert(program, {"ALSOFT_DRIVERS=alsa", "ALSA_CONFIG_PATH=" + soundLibraries});

    Process game(words);
    EXPECT_EQ(game.wait(), 0) << game.output();
    EXPECT_THAT(game.output(), HasSubstr("I/Audio: There is no sound device, so the game will be silent.\n"));
    std::istringstream lines(game.output());
    for (std::string line; std::getline(lines, line);) {
        // MatchesRegex has to match the whole line, so a line printed by a sound library, such as
        // one that begins with "AL lib:", fails here. The second alternative lets the closing
        // report of states through.
        EXPECT_THAT(line, testing::MatchesRegex("[DIWE]/[^:]+: .*|states: .*")) << "not a line of ours";
    }
}

// The counterpart of the test before: a device is configured but unusable, so the game warns with
// W instead of I, and the library's own error lines must stay visible because they hold the
// reason.
TEST_F(LauncherTest, WithASoundDeviceThatFailsLetsTheSoundLibrariesSayWhy) {
    const VirtualDisplay screen;
    display = screen.name();
    // Speakers that the sound library knows but cannot use, as when another program holds them.
    const struct {
        std::string name;
        std::string configuration;
    } cases[] = {
        {"does not open", R"(pcm.!default { type hooks; slave.pcm "null"; hooks.0 { type ctl_elems; card 7 } }
                              pcm.null { type null })"},
        {"opens but takes no usable rate", R"(pcm.!default { type plug; slave { pcm "null"; rate 1 } }
                                              pcm.null { type null })"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both cases write the same file name, so the second configuration replaces the first
        // before its game starts.
        const std::string soundLibraries = folder.write("failing-sound-card.conf", c.configuration);
        std::vector<std::string> words = command("phone", {"--offline", "--frames", "120"});
        const auto program = std::find(words.begin(), words.end(), buildFolder() / "bin/lexiroam");
        words.insert(program, {"ALSOFT_DRIVERS=alsa", "ALSA_CONFIG_PATH=" + soundLibraries});

        Process game(words);
        EXPECT_EQ(game.wait(), 0) << game.output();
        EXPECT_THAT(game.output(), AllOf(HasSubstr("AL lib: (EE) "),
                                         HasSubstr("W/Audio: The sound device does not open, so the game will be "
                                                   "silent.\n"),
                                         Not(HasSubstr("There is no sound device"))));
    }
}

TEST_F(LauncherTest, WithoutADisplaySaysSoInOneLineOfItsOwn) {
    // As in a shell that no desktop session started, which has no runtime folder either.
    std::vector<std::string> words = command("phone", {"--offline"});
    // Goes right behind "env" because it is an option; after the DISPLAY assignment env would take
    // -u for the program to run.
    words.insert(std::next(words.begin()), {"-u", "XDG_RUNTIME_DIR"});

    Process game(words);
    EXPECT_EQ(game.wait(), 1);
    EXPECT_THAT(game.output(), HasSubstr("there is no display. --headless plays off screen"));
    std::istringstream lines(game.output());
    for (std::string line; std::getline(lines, line);) {
        // Unlike the test with no sound card, this one allows no line of states, since the game
        // has to give up before it has any to report.
        EXPECT_THAT(line, testing::MatchesRegex("[DIWE]/[^:]+: .*")) << "not a line of ours";
    }
}

// The second and third cases run the same command and look for two parts of its message. In the
// last, the data folder's name is already taken by an ordinary file, and the complaint has to name
// it. A Java stack trace indents its lines with a tab and "at ", so finding that text means an
// exception reached the player raw.
TEST_F(LauncherTest, SaysWhatIsWrongAndFails) {
    folder.write("file", "");
    const struct {
        std::string device;
        std::vector<std::string> options;
        std::string complaint;
    } cases[] = {
        {"phone", {"--frame-rate"}, "Usage: lexiroam"},
        {"phone", {"--offline"}, "Cannot open a window"},
        {"phone",
         {"--offline"},
         "no display. --headless plays off screen, and xvfb-run -a ./run gives a virtual display"},
        {"file", {"--headless"}, "file"},
    };
    for (const auto& c : cases) {
        Process game(command(c.device, c.options));
        EXPECT_THAT(game.wait(), testing::AnyOf(1, 2)) << c.complaint;
        EXPECT_THAT(game.output(), AllOf(HasSubstr(c.complaint), Not(HasSubstr("\tat "))));
    }
}

// The help names the command as the player typed it: the program itself, or ./run, which builds it and then starts it.
TEST_F(LauncherTest, TheHelpNamesTheCommandThatWasTyped) {
    for (const auto& [starter, usage] : {std::pair{"", "lexiroam"}, {"./run", "./run"}}) {
        std::vector<std::string> words = command("phone", {"--help"});
        const auto program = std::ranges::find(words, (buildFolder() / "bin/lexiroam").string());
        // An empty starter stands for the program called directly, so nothing is added; otherwise
        // the variable carries the name the help should show.
        if (*starter != 0) words.insert(program, std::string("LEXIROAM_COMMAND=") + starter);
        Process help(words);
        EXPECT_EQ(help.wait(), 0) << help.output();
        // The space after the name makes sure that the name ends there, so "lexiroam-something"
        // would not pass for "lexiroam".
        EXPECT_THAT(help.output(), testing::StartsWith(std::string("Usage: ") + usage + " "))
            << "started by " << starter;
    }
}

// The step that quiets the sound libraries before the JVM starts is a program of its own, and may be called by hand.
TEST_F(LauncherTest, TheSoundStepGivenNoProgramToStartSaysHowToCallItAndFails) {
    Process step({buildFolder() / "bin/quiet-sound"});
    EXPECT_EQ(step.wait(), 2) << step.output();
    EXPECT_EQ(step.output(), "Usage: quiet-sound PROGRAM [ARGUMENT]...\n");
}

TEST_F(LauncherTest, ADeviceSharesALoneServerButNotItsOwnDataFolder) {
    const VirtualDisplay screen;
    display = screen.name();
    Process server(command("home", {"--serve"}));
    // An assertion, not an expectation, since the rest needs a running server. Waiting for this
    // line also means that the settings are read after the server has settled on its port.
    ASSERT_TRUE(server.waitForOutput("Serving at http://127.0.0.1:")) << server.output();
    const std::string settings = read("home/settings.properties");

    // The tablet has its own data folder but borrows the home device's settings, which lead it to
    // the server. The huge frame count keeps it running until the signal below.
    Process game(command("tablet", {"--settings", path("home/settings.properties"), "--frames", "1000000"}));
    ASSERT_TRUE(game.waitForOutput("createApplication")) << game.output();
    screen.windowOf(game);
    EXPECT_EQ(read("home/settings.properties"), settings) << "a second server would have changed the port";

    // Names the same device as the running game, so it must be turned away by the data folder
    // being in use, even though it needs no window.
    Process twin(command("tablet", {"--headless"}));
    EXPECT_EQ(twin.wait(), 1);
    EXPECT_THAT(twin.output(), HasSubstr("already running"));

    game.stop(SIGTERM);
    EXPECT_THAT(game.output(), HasSubstr("states: ")) << "a signal must end the game in order";
    server.stop(SIGTERM);
}

}  // namespace
