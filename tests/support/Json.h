#pragma once

#include <json/json.h>

#include <string>
#include <string_view>

namespace support {

/// Throws, and so fails the test, when the text is not JSON.
Json::Value parseJson(std::string_view text);

/// Compact, with sorted keys and no final newline.
std::string jsonText(const Json::Value& value);

}  // namespace support
