#pragma once

#include <map>
#include <string>
#include <string_view>

namespace stage {

/// The addresses and credentials that the host hands over before its first other call. The library has no other
/// source for them. Any thread may read. Values may be secret: never log one.
class Settings {
public:
    using Values = std::map<std::string, std::string, std::less<>>;

    /// Empty for a key that the host did not set. `com.mervo.host.Setting` lists the keys.
    static std::string get(std::string_view key);

    /// Replaces every setting.
    static void assign(Values values);
};

}  // namespace stage
