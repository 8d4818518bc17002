#pragma once

#include <functional>
#include <string>
#include <string_view>

/// The system log: standard error and, once opened, a file. Any thread may write to it.
namespace stage::log {

/// Numbered as a phone's system log numbers them.
enum class Priority { Debug = 3, Info = 4, Warning = 5, Error = 6 };

using Listener = std::function<void(Priority priority, std::string_view tag, std::string_view text)>;

void write(Priority priority, std::string_view tag, std::string_view text);

/// Reports a failure of the 2D layer itself.
void error(std::string_view text);

/// Appends later lines to this file as well. An empty path closes the file.
void setFile(const std::string& path);

/// Hands later lines to `listener` as well, on the thread that writes them. It must not log.
void setListener(Listener listener);

}  // namespace stage::log
