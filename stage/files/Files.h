#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace stage {
using Bytes = std::vector<std::uint8_t>;
}

/// Reading files, from any thread. A relative path names a packaged resource; an absolute one is taken as it is.
namespace stage::files {

/// The folder that holds the packaged "data/" and "res/".
void setResourceRoot(std::string_view folder);

/// The folder for saves and downloads. It is created when missing.
void setWritablePath(std::string_view folder);

/// Both folders are absolute and end with "/" once they are set.
std::string resourceRoot();
std::string writablePath();

/// The full path of a file, whether or not it exists. An empty path stays empty.
std::string resolve(std::string_view path);

/// Whether a file or a folder is there.
bool exists(std::string_view path);

/// The whole file, or nothing when it cannot be read.
std::optional<std::string> readText(std::string_view path);
std::optional<Bytes> readBytes(std::string_view path);

/// The full path of the copy in the writable folder when there is one, else `path`.
std::string preferWritable(std::string_view path);

}  // namespace stage::files
