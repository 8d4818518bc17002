#include "qpx/jni/Log.h"

#include <atomic>
#include <cstdio>

namespace QPX {
namespace {

void writeToStandardError(const char* tag, const std::string& message) {
    std::fprintf(stderr, "W/%s: %s\n", tag, message.c_str());
}

std::atomic<LogSink> gSink = writeToStandardError;

}  // namespace

void setLogSink(LogSink sink) { gSink = sink ? sink : writeToStandardError; }

void logWarning(const char* tag, const std::string& message) { gSink.load()(tag, message); }

}  // namespace QPX
