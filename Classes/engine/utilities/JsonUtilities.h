#pragma once

#include <json/value.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// JSON that comes from outside, where any shape must be expected. Nothing here throws or aborts.
class JsonUtilities {
public:
    JsonUtilities() = delete;

    /// Nothing when the text is not JSON; `errors` then says why.
    static std::optional<Json::Value> parse(const std::string& text, std::string* errors = nullptr);
    /// Nothing when the text is not a JSON object.
    static std::optional<Json::Value> parseObject(const std::string& text);
    /// Null when the text is not JSON, for a reader to whom that is the same as a missing member.
    static Json::Value parseOrNull(const std::string& text);

    /// The member of that name; null when there is none, or when `value` is not an object.
    static const Json::Value& member(const Json::Value& value, std::string_view name);
    /// The member's text; empty when it is missing or not a string.
    static std::string text(const Json::Value& value, std::string_view name);
    /// The member if it is an array; else null, which has no elements.
    static const Json::Value& list(const Json::Value& value, std::string_view name);
    /// Follows the names from member to member; null when one is missing.
    static const Json::Value& find(const Json::Value& value, std::initializer_list<std::string_view> path);
    /// A string as it is, and an integer in decimal, as ids may come either way. Anything else is empty.
    static std::string asText(const Json::Value& value);

    /// On one line, which ends in a newline.
    static std::string write(const Json::Value& value);
};

}  // namespace engine
