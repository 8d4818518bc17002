#pragma once

#include <json/json.h>

#include <string>

/// For the readers of the 2D layer's own JSON formats. A fault throws a `std::exception` that describes it.
namespace stage::json {

/// The file's root, which must be an object.
Json::Value readObject(const std::string& path);

/// A member that is a finite number when present.
float number(const Json::Value& object, const char* key, float fallback = 0);

/// A member that must be a text.
std::string text(const Json::Value& object, const char* key);

}  // namespace stage::json
