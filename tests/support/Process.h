#pragma once

#include <sys/types.h>
#include <sys/wait.h>

#include <optional>
#include <string>
#include <vector>

#include "stage/graphics/Image.h"
#include "support/Folders.h"

namespace support {

/// Another program, running beside the test. It is killed if it outlives this object.
class Process {
public:
    /// `command` is the program and its arguments. Start it with "env" to change its environment.
    explicit Process(const std::vector<std::string>& command);
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    pid_t id() const { return mId; }

    /// What it has written so far, to standard output and standard error.
    std::string output() const;

    /// False when it ends, or patience runs out, before it has written that text.
    [[nodiscard]] bool waitForOutput(const std::string& text);

    bool isRunning() { return !hasEnded(WNOHANG); }

    /// Its exit status, or 128 plus the signal that ended it.
    int wait();
    int stop(int signal);

private:
    bool hasEnded(int waitOptions);

    TemporaryFolder mFolder;
    pid_t mId = 0;
    int mStatus = -1;  ///< Negative while it runs.
};

/// An X server of the test's own, with a mouse and a keyboard.
class VirtualDisplay {
public:
    /// Where a window stands on the screen, from the screen's top left, and its size, in pixels.
    struct Place {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;

        bool operator==(const Place&) const = default;
    };

    explicit VirtualDisplay(int width = 1400, int height = 1400);
    ~VirtualDisplay();

    /// The value for DISPLAY.
    const std::string& name() const { return mName; }

    /// Runs xdotool with these blank-separated words, such as "mousemove 10 20 click 1", and gives its output.
    std::string perform(const std::string& actions) const;

    /// Waits for the program to show a window, and gives its id for `perform` within a few milliseconds of its showing.
    std::string windowOf(const Process& program) const;

    /// Where the window is now, without its frame; this server draws none.
    Place placeOf(const std::string& window) const;

    /// Leaves only that part of the screen to windows, as a desktop does around its panels.
    void setUsableArea(const Place& area) const;

    /// What the screen shows now, as the X server holds it.
    stage::Image picture() const;

    /// What one point of the screen shows now; cheap enough to watch for a change.
    stage::Color4 colorAt(int x, int y) const;

    /// Asks the window to close, as a window manager's close button does.
    void close(const std::string& window) const;

    /// Marks the window hidden, as a window manager does when it minimises one. This server has no manager of its own.
    void minimize(const std::string& window) const;

private:
    /// As `perform`, or nothing and the failure's output when xdotool fails.
    std::optional<std::string> tryToPerform(const std::string& actions, std::string& failure) const;

    TemporaryFolder mFrameBuffer;  ///< Where the server keeps its screen, as a file.
    Process mServer;
    std::string mName;
};

}  // namespace support
