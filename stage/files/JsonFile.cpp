/*
 * Turns a file into a JSON object and picks typed members from it, throwing when the file, its
 * root or a member is not of the expected kind.
 */
#include "stage/files/JsonFile.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>

#include "stage/files/Files.h"

namespace stage::json {

Json::Value readObject(const std::string& path) {
    auto content = files::readText(path);
    if (!content) throw std::runtime_error("the file cannot be opened");

    std::istringstream stream(std::move(*content));
    Json::Value root;
    std::string errors;
    if (!Json::parseFromStream(Json::CharReaderBuilder(), stream, &root, &errors)) {
        std::ranges::replace(errors, '\n', ' ');
        throw std::runtime_error(errors);
    }
    if (!root.isObject()) throw std::runtime_error("it holds no JSON object");
    return root;
}

float number(const Json::Value& object, const char* key, float fallback) {
    const Json::Value& member = object[key];
    // A missing member reads as null, so an explicit null gives the fallback too.
    if (member.isNull()) return fallback;
    // The test follows the narrowing to float: 1e300 is finite as a double but is refused here.
    if (!member.isNumeric() || !std::isfinite(member.asFloat())) {
        throw std::runtime_error(std::string("\"") + key + "\" must be a number");
    }
    return member.asFloat();
}

std::string text(const Json::Value& object, const char* key) {
    // There is no fallback, so a missing member is refused like one of the wrong kind.
    if (!object[key].isString()) throw std::runtime_error(std::string("\"") + key + "\" must be a text");
    return object[key].asString();
}

}  // namespace stage::json
