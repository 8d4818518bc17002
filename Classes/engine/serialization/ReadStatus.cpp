/*
 * Ends the reading of a bad value, by fatal assertion for content or by an exception that
 * `contain` turns into a log line and a damage mark.
 */
#include "engine/serialization/ReadStatus.h"

namespace engine {

void ReadStatus::reject(const char* expression, const char* file, int line, const std::string& message) const {
    if (mSource == Source::Content) logging::failAssertion(expression, file, line, message);
    throw Rejection(message);
}

void ReadStatus::noteSkipped(const std::string& name, const Rejection& rejection) {
    LOG(Error) << "Skipping bad member \"" << name << "\": " << rejection.what();
    markDamaged();
}

}  // namespace engine
