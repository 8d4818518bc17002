#pragma once

#include <json/value.h>

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// JSON that comes from outside, where any shape must be expected. Nothing here throws or aborts.
class JsonUtilities {
public:
    JsonUtilities() = delete;

    /// Nothing when the text is not JSON.
    static std::optional<Json::Value> parse(const std::string& text);
    /// Nothing when the text is not a JSON object.
    static std::optional<Json::Value> parseObject(const std::string& text);

    /// The member of that name; null when there is none, or when `value` is not an object.
    static const Json::Value& member(const Json::Value& value, std::string_view name);
    /// The member's text; empty when it is missing or not a string.
    static std::string text(const Json::Value& value, std::string_view name);

    /// On one line, which ends in a newline.
    static std::string write(const Json::Value& value);
};

}  // namespace engine
