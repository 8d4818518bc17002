#pragma once

#include <string>

namespace engine {

/// The platform's part in logging in.
class AuthBridge {
public:
    /// This platform has nothing to prepare.
    void initialize() {}

    /// Turns "2020-01-02T03:04:05+00:00" into seconds since the epoch; 0 for a text of another form.
    int parseInstallTime(const std::string& text) const;
};

}  // namespace engine
