#pragma once

#include <string>

namespace QPX {

/// Receives the SDK's warnings, on whichever thread raised them.
using LogSink = void (*)(const char* tag, const std::string& message);

/// Sends warnings to `sink` from now on; null restores the default, standard error.
void setLogSink(LogSink sink);

void logWarning(const char* tag, const std::string& message);

}  // namespace QPX
