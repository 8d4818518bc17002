#pragma once

#include <string>

#include "engine/globals/BaseGlobal.h"

namespace engine {

/// The device's key/value store, which outlasts the process. It can be used on any thread and in any phase.
///
/// A time-to-live is in seconds. An expired value is still there for a reader who does not ask to honour the expiry.
class Storage : public BaseGlobal {
public:
    static constexpr int EXPIRES_AT_ONCE = 0;
    static constexpr int NEVER_EXPIRES = -1;

    void store(const std::string& key, const std::string& value, int timeToLive);
    void store(const std::string& key, long long value, int timeToLive);
    void store(const std::string& key, long value, int timeToLive);
    void store(const std::string& key, int value, int timeToLive);
    void store(const std::string& key, bool value, int timeToLive);

    /// Without this overload a literal would be stored as `true`.
    void store(const std::string& key, const char* value, int timeToLive);

    /// A key that holds nothing reads as the empty text, -1 or false.
    std::string getString(const std::string& key, bool honourExpiry = false) const;
    long long getLongLong(const std::string& key, bool honourExpiry = false) const;
    long getLong(const std::string& key, bool honourExpiry = false) const;
    int getInt(const std::string& key, bool honourExpiry = false) const;
    bool getBool(const std::string& key, bool honourExpiry = false) const;

    void remove(const std::string& key);

    /// Also true for a key that holds nothing.
    bool isTTLExpired(const std::string& key) const;
};

}  // namespace engine
