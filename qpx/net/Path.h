#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace QPX::Net {

/// An endpoint's path and query. Inserted texts are percent-encoded, so no id can change what is asked for.
class Path {
public:
    using Parameter = std::pair<const char*, std::string_view>;

    /// Each "{}" in `pattern` takes the next of `segments`. Parameters with an empty value are left out.
    Path(const char* pattern, std::initializer_list<std::string_view> segments = {},
         std::initializer_list<Parameter> query = {});

    const std::string& text() const { return mText; }

private:
    std::string mText;
};

}  // namespace QPX::Net
