#include "engine/utilities/JsonUtilities.h"

#include <json/json.h>

namespace engine {

std::optional<Json::Value> JsonUtilities::parse(const std::string& text, std::string* errors) {
    const std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
    try {
        Json::Value value;
        if (reader->parse(text.data(), text.data() + text.size(), &value, errors)) return value;
    } catch (const Json::Exception&) {
        // The reader throws, instead of failing, on a text that nests too deeply.
    }
    return std::nullopt;
}

std::optional<Json::Value> JsonUtilities::parseObject(const std::string& text) {
    std::optional<Json::Value> value = parse(text);
    if (value && !value->isObject()) value.reset();
    return value;
}

Json::Value JsonUtilities::parseOrNull(const std::string& text) { return parse(text).value_or(Json::Value()); }

const Json::Value& JsonUtilities::member(const Json::Value& value, std::string_view name) {
    const Json::Value* found = value.isObject() ? value.find(name.data(), name.data() + name.size()) : nullptr;
    return found ? *found : Json::Value::nullSingleton();
}

std::string JsonUtilities::text(const Json::Value& value, std::string_view name) {
    const Json::Value& found = member(value, name);
    return found.isString() ? found.asString() : std::string();
}

const Json::Value& JsonUtilities::list(const Json::Value& value, std::string_view name) {
    const Json::Value& found = member(value, name);
    return found.isArray() ? found : Json::Value::nullSingleton();
}

const Json::Value& JsonUtilities::find(const Json::Value& value, std::initializer_list<std::string_view> path) {
    const Json::Value* found = &value;
    for (const std::string_view name : path) found = &member(*found, name);
    return *found;
}

std::string JsonUtilities::asText(const Json::Value& value) {
    const bool isInteger = value.type() == Json::intValue || value.type() == Json::uintValue;
    return value.isString() || isInteger ? value.asString() : std::string();
}

std::string JsonUtilities::write(const Json::Value& value) { return Json::FastWriter().write(value); }

}  // namespace engine
