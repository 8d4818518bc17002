#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "support/Folders.h"
#include "support/TestServer.h"

namespace support {

/// A phone for one test or benchmark: the real Java host and local server on temporary folders, with the library loaded
/// and configured. The clocks stand still at `START_TIME` until they are moved, and seeds are fixed. The thread that
/// makes it is the game thread. One at a time.
class Device {
public:
    /// Monday 2 June 2025, 12:00 UTC, which is also the local time.
    static constexpr std::chrono::seconds START_TIME{1'748'865'600};

    /// How long a wait for other threads may take, in real time, before it counts as failed.
    static constexpr std::chrono::seconds PATIENCE{30};

    Device();
    virtual ~Device();
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    /// Shuts everything down in order, and starts the host again on the same folders.
    void restartHost();

    /// The same, but as the device of that name, which has a data folder of its own and shares the server.
    /// The first device is "phone".
    void switchDevice(const std::string& name);

    /// Takes the network down or up, as reported from a Java thread. It stays so across restarts.
    void setOnline(bool online);

    std::string setting(const std::string& key) const;

    /// Java sees the change at once, native code after a restart.
    void setSetting(const std::string& key, const std::string& value);

    /// `answerDialog("purchase", "cancel")`; com.mervo.host.Dialog has the names. All accept at first.
    void answerDialog(const std::string& dialog, const std::string& answer);

    /// Lays a file over the packaged ones: `setResource("data/content/configData/x.json", "{...}")`.
    void setResource(const std::filesystem::path& name, std::string_view bytes);

    /// Moves the wall and steady clocks of the library, the host and the server, without making frames.
    void advanceClock(std::chrono::microseconds elapsed);

    /// Runs what Java has posted to the game thread, as happens between two frames.
    void runHostWork();

    /// Runs the host's work until `done`; false if patience runs out first.
    [[nodiscard]] bool waitUntil(const std::function<bool()>& done);

    /// Runs `step` in a second process on this device's folders and kills that process right afterwards, with no
    /// shutdown. Then the host starts here on what it left. The child runs the test from its start, so call this first.
    void runAndKill(const std::function<void()>& step);

    std::filesystem::path dataFolder() const { return mRoot / mName; }

    /// What the game reads as its resources: the shipped ones, with the files that the test has laid over them.
    std::filesystem::path resourceFolder() const { return mRoot / "resources"; }

    /// All that Java and the library have logged since the host last started.
    std::string log() const;

    const TestServer server{};

protected:
    void startHost();
    void stopHost();

private:
    std::filesystem::path makeWayFor(const std::filesystem::path& name) const;

    TemporaryFolder mOwnFolder;
    std::filesystem::path mRoot;  ///< The own folder, or the parent process's under `runAndKill`.
    std::string mName = "phone";
    bool mOnline = true;
};

}  // namespace support
