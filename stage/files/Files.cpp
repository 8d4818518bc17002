/*
 * Keeps two base folders, each behind its own mutex, and turns the paths that callers pass into
 * full ones. Reading goes through `resolve`, which puts the resource root before a relative path,
 * and then through one template that fills either a string or a byte vector. Threads may call in
 * while a folder is being set, because a folder is handed out as a copy.
 */
#include "stage/files/Files.h"

#include <filesystem>
#include <fstream>
#include <mutex>

namespace stage::files {
namespace {

/// A folder name that one thread may set while others read it.
class Folder {
public:
    void set(std::string_view folder) {
        std::error_code ignored;
        // Joining with an empty path adds the closing slash that `resolve` and `preferWritable`
        // count on when they append. With /app as the working folder, "data/../res" becomes
        // "/app/res/".
        const auto path = (std::filesystem::absolute(folder, ignored) / "").lexically_normal();
        const std::scoped_lock lock(mMutex);
        mPath = path.string();
    }

    std::string get() const {
        const std::scoped_lock lock(mMutex);
        return mPath;
    }

private:
    mutable std::mutex mMutex;
    std::string mPath;
};

struct Folders {
    Folder resources;
    Folder writable;
};

Folders& folders() {
    // Never destroyed: loader threads and static destructors may still resolve paths while the process exits.
    static auto* const instance = new Folders;
    return *instance;
}

template <typename Buffer>
std::optional<Buffer> readWhole(std::string_view path) {
    const std::string fullPath = resolve(path);
    std::error_code error;
    const auto size = std::filesystem::file_size(fullPath, error);
    if (error) return std::nullopt;

    Buffer content(size, 0);
    std::ifstream file(fullPath, std::ios::binary);
    // Fewer bytes than the size found above count as a failure. An empty file gives an empty
    // buffer, not nothing.
    if (!file.read(reinterpret_cast<char*>(content.data()), static_cast<std::streamsize>(size))) return std::nullopt;
    return content;
}

}  // namespace

void setResourceRoot(std::string_view folder) { folders().resources.set(folder); }

void setWritablePath(std::string_view folder) {
    // A folder that cannot be made is reported by the first write into it.
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    folders().writable.set(folder);
}

std::string resourceRoot() { return folders().resources.get(); }

std::string writablePath() { return folders().writable.get(); }

std::string resolve(std::string_view path) {
    if (path.empty() || path.starts_with('/')) return std::string(path);
    return resourceRoot().append(path);
}

bool exists(std::string_view path) {
    std::error_code ignored;
    return std::filesystem::exists(resolve(path), ignored);
}

std::optional<std::string> readText(std::string_view path) { return readWhole<std::string>(path); }

std::optional<Bytes> readBytes(std::string_view path) { return readWhole<Bytes>(path); }

std::string preferWritable(std::string_view path) {
    std::string copy = writablePath().append(path);
    // An empty path would otherwise find the writable folder itself. Without a copy, the path goes
    // back unresolved.
    return !path.empty() && exists(copy) ? copy : std::string(path);
}

}  // namespace stage::files
