#include "support/Process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <iterator>
#include <thread>

#include "stage/files/Files.h"

namespace support {
namespace {

constexpr std::chrono::seconds PATIENCE{90};
constexpr int SIGNAL_STATUS_BASE = 128;

}  // namespace

Process::Process(const std::vector<std::string>& command) {
    std::vector<char*> arguments;
    for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);

    const std::filesystem::path outputFile = mFolder.write("output", "");
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, outputFile.c_str(), O_WRONLY | O_APPEND, 0);
    posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
    const int error = posix_spawnp(&mId, arguments[0], &files, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (error != 0) throw std::system_error(error, std::generic_category(), command[0]);
}

Process::~Process() { stop(SIGKILL); }

std::string Process::output() const { return stage::files::readText((mFolder.path() / "output").string()).value(); }

bool Process::waitForOutput(const std::string& text) {
    const auto deadline = std::chrono::steady_clock::now() + PATIENCE;
    while (true) {
        const bool isLastLook = hasEnded(WNOHANG) || std::chrono::steady_clock::now() > deadline;
        if (output().find(text) != std::string::npos) return true;
        if (isLastLook) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

int Process::wait() {
    while (!hasEnded(0)) continue;
    return mStatus;
}

int Process::stop(int signal) {
    if (mStatus < 0) kill(mId, signal);
    return wait();
}

bool Process::hasEnded(int waitOptions) {
    if (int status = 0; mStatus < 0 && waitpid(mId, &status, waitOptions) == mId) {
        mStatus = WIFEXITED(status) ? WEXITSTATUS(status) : SIGNAL_STATUS_BASE + WTERMSIG(status);
    }
    return mStatus >= 0;
}

// The server picks a free display, and prints its number once it is ready.
VirtualDisplay::VirtualDisplay()
    : mServer({"sh", "-c", "exec Xvfb -displayfd 1 -screen 0 1400x1400x24 -nolisten tcp -noreset 2>/dev/null"}) {
    if (!mServer.waitForOutput("\n")) throw std::runtime_error("Xvfb does not start");
    mName = ":" + std::to_string(std::stoi(mServer.output()));
}

// Asked politely, it removes its socket.
VirtualDisplay::~VirtualDisplay() { mServer.stop(SIGTERM); }

std::string VirtualDisplay::perform(const std::string& actions) const {
    std::vector<std::string> command{"env", "DISPLAY=" + mName, "timeout", std::to_string(PATIENCE.count()), "xdotool"};
    std::istringstream words(actions);
    command.insert(command.end(), std::istream_iterator<std::string>(words), {});
    Process tool(command);
    if (tool.wait() != 0) throw std::runtime_error("xdotool " + actions + ": " + tool.output());
    return tool.output();
}

std::string VirtualDisplay::windowOf(const Process& program) const {
    return std::to_string(std::stol(perform("search --sync --onlyvisible --pid " + std::to_string(program.id()))));
}

}  // namespace support
