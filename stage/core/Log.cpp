/*
 * Sends each line to standard error, to a file if one is open and to a listener if one is set, all
 * under one lock that also guards replacing those two, so lines from different threads never
 * interleave.
 */
#include "stage/core/Log.h"

#include <cstdio>
#include <fstream>
#include <mutex>

namespace stage::log {
namespace {

struct Outputs {
    std::mutex mutex;
    std::ofstream file;
    Listener listener;
};

// Never destroyed: static destructors and Java's threads still log while the process exits.
Outputs& outputs() {
    static auto* const instance = new Outputs;
    return *instance;
}

// Debug is 3 and picks index 0, 'D'; Error is 6 and picks index 3, 'E'.
char letterOf(Priority priority) { return "DIWE"[static_cast<int>(priority) - static_cast<int>(Priority::Debug)]; }

}  // namespace

void write(Priority priority, std::string_view tag, std::string_view text) {
    std::string line{letterOf(priority), '/'};
    line.append(tag).append(": ").append(text).push_back('\n');

    Outputs& out = outputs();
    // Still held while the listener runs, so a listener that logged would lock this mutex a second
    // time on its own thread.
    const std::scoped_lock lock(out.mutex);
    std::fwrite(line.data(), 1, line.size(), stderr);
    if (out.file.is_open()) out.file << line << std::flush;
    if (out.listener) out.listener(priority, tag, text);
}

void error(std::string_view text) { write(Priority::Error, "Stage", text); }

void setFile(const std::string& path) {
    const std::scoped_lock lock(outputs().mutex);
    outputs().file = path.empty() ? std::ofstream() : std::ofstream(path, std::ios::app);
}

void setListener(Listener listener) {
    const std::scoped_lock lock(outputs().mutex);
    outputs().listener = std::move(listener);
}

}  // namespace stage::log
