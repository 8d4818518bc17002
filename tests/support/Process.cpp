/*
 * Runs other programs as child processes and, on top of that, a private X server that a test can
 * drive and look at. A Process sends both output streams to a file in its own temporary folder and
 * keeps the exit status once the child is reaped. VirtualDisplay runs Xvfb as such a Process,
 * starts another one for each xdotool command, and uses Xlib directly for close requests and
 * window properties. Pixels come from the server's screen file, whose layout ScreenDump works out
 * from the header.
 */
#include "support/Process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <iterator>
#include <thread>

#include "stage/files/Files.h"

// Xlib's macros would spoil the names above.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace support {
namespace {

constexpr std::chrono::seconds PATIENCE{90};
constexpr std::chrono::milliseconds WINDOW_POLL{10};
constexpr int SIGNAL_STATUS_BASE = 128;

}  // namespace

Process::Process(const std::vector<std::string>& command) {
    // Holds pointers into the caller's strings, so it is good only while `command` lives. The null
    // at the end is how the spawn call finds the last argument.
    std::vector<char*> arguments;
    for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);

    // The file must exist before the spawn, as the open action below does not ask for it to be
    // created.
    const std::filesystem::path outputFile = mFolder.write("output", "");
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, outputFile.c_str(), O_WRONLY | O_APPEND, 0);
    // Has to follow the open: standard error becomes a duplicate of the redirected standard
    // output, so both write to one file.
    posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
    const int error = posix_spawnp(&mId, arguments[0], &files, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    // posix_spawnp returns the error number instead of setting errno.
    if (error != 0) throw std::system_error(error, std::generic_category(), command[0]);
}

// This also waits for the child, so no zombie is left behind.
Process::~Process() { stop(SIGKILL); }

std::string Process::output() const { return stage::files::readText((mFolder.path() / "output").string()).value(); }

bool Process::waitForOutput(const std::string& text) {
    const auto deadline = std::chrono::steady_clock::now() + PATIENCE;
    while (true) {
        // Settled before the output is read, so that text written just before the child ended is
        // still found by one last look.
        const bool isLastLook = hasEnded(WNOHANG) || std::chrono::steady_clock::now() > deadline;
        if (output().find(text) != std::string::npos) return true;
        if (isLastLook) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

// waitpid can return early when a signal handler interrupts it; the loop then waits again.
int Process::wait() {
    while (!hasEnded(0)) continue;
    return mStatus;
}

int Process::stop(int signal) {
    // Once the child is reaped, its number may belong to another process, so the signal goes out
    // only while no status is held.
    if (mStatus < 0) kill(mId, signal);
    return wait();
}

bool Process::hasEnded(int waitOptions) {
    // With WNOHANG, waitpid gives 0 while the child runs, so only a match with mId counts. An exit
    // with 3 is kept as 3, an end by signal 9 as 128 + 9 = 137. A child can be reaped only once,
    // so a status already held is not asked for again.
    if (int status = 0; mStatus < 0 && waitpid(mId, &status, waitOptions) == mId) {
        mStatus = WIFEXITED(status) ? WEXITSTATUS(status) : SIGNAL_STATUS_BASE + WTERMSIG(status);
    }
    return mStatus >= 0;
}

// The server picks a free display, and prints its number once it is ready.
VirtualDisplay::VirtualDisplay(int width, int height)
    : mServer({"sh", "-c",
               "exec Xvfb -displayfd 1 -screen 0 " + std::to_string(width) + "x" + std::to_string(height) +
                   "x24 -fbdir '" + mFrameBuffer.path().string() + "' -nolisten tcp -noreset 2>/dev/null"}) {
    // The newline shows that the whole number has arrived: 12 and a newline become ":12".
    if (!mServer.waitForOutput("\n")) throw std::runtime_error("Xvfb does not start");
    mName = ":" + std::to_string(std::stoi(mServer.output()));
}

// Asked politely, it removes its socket.
VirtualDisplay::~VirtualDisplay() { mServer.stop(SIGTERM); }

std::optional<std::string> VirtualDisplay::tryToPerform(const std::string& actions, std::string& failure) const {
    std::vector<std::string> command{"env", "DISPLAY=" + mName, "timeout", std::to_string(PATIENCE.count()), "xdotool"};
    std::istringstream words(actions);
    // The text is split at white space and quotes have no effect, so no argument can contain a
    // blank.
    command.insert(command.end(), std::istream_iterator<std::string>(words), {});
    Process tool(command);
    // timeout also ends with a status other than 0 when it has to stop xdotool, so a hang counts
    // as a failure.
    if (tool.wait() != 0) {
        failure = tool.output();
        return std::nullopt;
    }
    return tool.output();
}

std::string VirtualDisplay::perform(const std::string& actions) const {
    std::string failure;
    if (auto output = tryToPerform(actions, failure)) return *std::move(output);
    throw std::runtime_error("xdotool " + actions + ": " + failure);
}

// xdotool's own --sync looks again only every half a second, about as long as the game takes to show its landing page,
// so a program that times its window would see it late.
std::string VirtualDisplay::windowOf(const Process& program) const {
    const std::string search = "search --onlyvisible --pid " + std::to_string(program.id());
    const auto giveUp = std::chrono::steady_clock::now() + PATIENCE;
    std::string failure;
    while (true) {
        // A search that finds no window fails and leads to another try. stol stops after the first
        // number, so of several windows the first is given.
        if (const auto found = tryToPerform(search, failure)) return std::to_string(std::stol(*found));
        if (std::chrono::steady_clock::now() > giveUp) throw std::runtime_error("No window: " + program.output());
        std::this_thread::sleep_for(WINDOW_POLL);
    }
}

VirtualDisplay::Place VirtualDisplay::placeOf(const std::string& window) const {
    std::istringstream lines(perform("getwindowgeometry --shell " + window));
    Place place;
    // A line such as WIDTH=800 is cut at the equals sign. Other names are passed over, and a value
    // that does not come stays 0.
    for (std::string line; std::getline(lines, line);) {
        const std::string name = line.substr(0, line.find('='));
        const std::string value = line.substr(line.find('=') + 1);
        if (name == "X") place.x = std::stoi(value);
        if (name == "Y") place.y = std::stoi(value);
        if (name == "WIDTH") place.width = std::stoi(value);
        if (name == "HEIGHT") place.height = std::stoi(value);
    }
    return place;
}

namespace {

// The screen file is an X window dump: a header of big-endian words, a colour map, then rows of pixels.
class ScreenDump {
public:
    // Enough for the fields read here: the last, COLOUR_COUNT, is word 19, so 20 words of 4 bytes
    // cover it.
    static constexpr std::size_t HEADER_BYTES = 20 * 4;

    // offsetOf counts 4 bytes a pixel and toColor expects blue first, so any other format is
    // refused at once.
    explicit ScreenDump(std::string_view header) : mHeader(header) {
        if (word(BITS_PER_PIXEL) != 32 || word(PIXEL_ORDER) != LSBFirst)
            throw std::runtime_error("Unexpected screen format");
    }

    int width() const { return static_cast<int>(word(WIDTH)); }
    int height() const { return static_cast<int>(word(HEIGHT)); }

    // With a header of 100 bytes, 256 colours and 5600 bytes a line, the point (2, 1) lies at 100
    // + 3072 + 5600 + 8 = 8780.
    std::size_t offsetOf(int x, int y) const {
        constexpr int COLOUR_ENTRY_SIZE = 12;
        return word(HEADER_SIZE) + word(COLOUR_COUNT) * COLOUR_ENTRY_SIZE + y * word(BYTES_PER_LINE) + x * 4;
    }

    /// The four bytes of a pixel, blue first.
    static stage::Color4 toColor(std::string_view pixel) {
        const auto channel = [&](int byte) { return static_cast<std::uint8_t>(pixel.at(byte)); };
        return {channel(2), channel(1), channel(0), stage::OPAQUE};
    }

private:
    // Positions in the header, counted in 32-bit words and not in bytes.
    static constexpr int HEADER_SIZE = 0, WIDTH = 4, HEIGHT = 5, PIXEL_ORDER = 7, BITS_PER_PIXEL = 11,
                         BYTES_PER_LINE = 12, COLOUR_COUNT = 19;

    std::uint32_t word(int index) const {
        std::uint32_t value = 0;
        for (int byte = 0; byte < 4; ++byte) {
            // The most significant byte comes first: 0, 0, 5, 120 gives 5 * 256 + 120 = 1400. The
            // cast keeps a byte above 127 from turning negative and filling the upper bits.
            value = value << 8 | static_cast<std::uint8_t>(mHeader.at(index * 4 + byte));
        }
        return value;
    }

    // Only a view, so the text given to the constructor must outlive this object.
    std::string_view mHeader;
};

}  // namespace

stage::Image VirtualDisplay::picture() const {
    const std::string dump = stage::files::readText((mFrameBuffer.path() / "Xvfb_screen0").string()).value();
    const ScreenDump layout(dump);
    stage::Image image = stage::Image::filled(layout.width(), layout.height(), {});
    const std::string_view pixels(dump);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x)
            image.at(x, y) = ScreenDump::toColor(pixels.substr(layout.offsetOf(x, y), 4));
    }
    return image;
}

stage::Color4 VirtualDisplay::colorAt(int x, int y) const {
    // Reads just the start of the header and the four bytes of the pixel, where picture loads the
    // whole file.
    std::ifstream file(mFrameBuffer.path() / "Xvfb_screen0", std::ios::binary);
    std::string header(ScreenDump::HEADER_BYTES, '\0');
    file.read(header.data(), static_cast<std::streamsize>(header.size()));
    std::string pixel(4, '\0');
    file.seekg(static_cast<std::streamoff>(ScreenDump(header).offsetOf(x, y)));
    file.read(pixel.data(), static_cast<std::streamsize>(pixel.size()));
    // A file that cannot be opened leaves the header all zeros, which ScreenDump refuses earlier;
    // a pixel beyond the end of the file is caught here.
    if (!file) throw std::runtime_error("Cannot read the screen");
    return ScreenDump::toColor(pixel);
}

namespace {

// The caller owns the connection and ends it with XCloseDisplay.
Display* openDisplay(const std::string& name) {
    Display* const display = XOpenDisplay(name.c_str());
    if (display == nullptr) throw std::runtime_error("Cannot reach " + name);
    return display;
}

}  // namespace

void VirtualDisplay::close(const std::string& window) const {
    Display* const display = openDisplay(mName);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = std::stoul(window);
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask, the event goes to the client that created the window, which then
    // decides for itself whether to close.
    XSendEvent(display, event.xclient.window, False, NoEventMask, &event);
    // Closing the connection also sends what Xlib still holds in its queue, the event included.
    XCloseDisplay(display);
}

void VirtualDisplay::setUsableArea(const Place& area) const {
    Display* const display = openDisplay(mName);
    // Xlib takes a property of format 32 as an array of long, even where a long has 64 bits.
    long rectangle[] = {area.x, area.y, area.width, area.height};
    XChangeProperty(display, DefaultRootWindow(display), XInternAtom(display, "_NET_WORKAREA", False), XA_CARDINAL, 32,
                    PropModeReplace, reinterpret_cast<unsigned char*>(rectangle),
                    static_cast<int>(std::size(rectangle)));
    XCloseDisplay(display);
}

void VirtualDisplay::minimize(const std::string& window) const {
    Display* const display = openDisplay(mName);
    Atom hidden = XInternAtom(display, "_NET_WM_STATE_HIDDEN", False);
    // Replacing the property drops any other state that the window had there.
    XChangeProperty(display, std::stoul(window), XInternAtom(display, "_NET_WM_STATE", False), XA_ATOM, 32,
                    PropModeReplace, reinterpret_cast<unsigned char*>(&hidden), 1);
    XCloseDisplay(display);
}

}  // namespace support
