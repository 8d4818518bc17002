#include "qpx/jni/Log.h"
#include "stage/core/Log.h"

namespace {

// The SDK cannot see the system log, and may warn before the application exists.
[[maybe_unused]] const bool isSdkLogConnected = [] {
    QPX::setLogSink([](const char* tag, const std::string& message) {
        stage::log::write(stage::log::Priority::Warning, tag, message);
    });
    return true;
}();

}  // namespace
