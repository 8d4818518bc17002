/*
 * Parses XML property lists into a tree of `Property` values and reads those values back by kind.
 * `parseValue` calls itself through the dictionary and array parsers, passing the depth down, and
 * a fault anywhere in the tree throws and abandons the whole parse. `readPropertyList` turns that
 * exception into a log line and an empty result.
 */
#include "stage/files/PropertyList.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <pugixml.hpp>
#include <stdexcept>

#include "stage/core/Log.h"
#include "stage/files/Files.h"

namespace stage {
namespace {

/// Keeps a hostile file from exhausting the stack.
constexpr int MAX_DEPTH = 32;

template <typename Kind, typename Variant>
const Kind& valueOrEmpty(const Variant& value) {
    // Static, one for each kind, so that the getters can return a reference even when the value
    // holds something else.
    static const Kind empty{};
    const Kind* held = std::get_if<Kind>(&value);
    return held ? *held : empty;
}

Property parseValue(const pugi::xml_node& element, int depth);

double parseNumber(std::string_view text) {
    double number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // The whole text has to be the number, so "12px" and an empty text fail. The parser also
    // accepts "inf" and "nan", which the last test refuses.
    if (error != std::errc() || end != text.end() || !std::isfinite(number)) {
        throw std::runtime_error("\"" + std::string(text) + "\" is not a number");
    }
    return number;
}

PropertyMap parseDictionary(const pugi::xml_node& element, int depth) {
    PropertyMap entries;
    // Keys and values alternate as siblings, hence the double step. A last key without a value
    // passes a null node to `parseValue`, which throws because its name is empty. When a key
    // occurs twice, the later value wins.
    for (auto key = element.first_child(); key; key = key.next_sibling().next_sibling()) {
        if (std::string_view(key.name()) != "key") throw std::runtime_error("a value has no key");
        entries.insert_or_assign(key.child_value(), parseValue(key.next_sibling(), depth + 1));
    }
    return entries;
}

PropertyArray parseArray(const pugi::xml_node& element, int depth) {
    PropertyArray items;
    for (const auto& child : element.children()) items.push_back(parseValue(child, depth + 1));
    return items;
}

Property parseValue(const pugi::xml_node& element, int depth) {
    if (depth > MAX_DEPTH) throw std::runtime_error("it is nested too deeply");
    const std::string_view kind = element.name();
    if (kind == "dict") return parseDictionary(element, depth);
    if (kind == "array") return parseArray(element, depth);
    // The property copies the characters; the node's own text goes away with the document.
    if (kind == "string") return element.child_value();
    if (kind == "integer" || kind == "real") return parseNumber(element.child_value());
    if (kind == "true" || kind == "false") return kind == "true";
    throw std::runtime_error("expected a value but found <" + std::string(kind) + ">");
}

}  // namespace

bool Property::asBool(bool fallback) const {
    const bool* flag = std::get_if<bool>(&mValue);
    return flag ? *flag : fallback;
}

int Property::asInt(int fallback) const {
    using Limits = std::numeric_limits<int>;
    const double* number = std::get_if<double>(&mValue);
    // Clamped first, because casting a double that an int cannot hold is undefined. 5e9 gives
    // 2147483647, and 3.9 is cut to 3.
    return number ? static_cast<int>(std::clamp<double>(*number, Limits::min(), Limits::max())) : fallback;
}

float Property::asFloat(float fallback) const {
    using Limits = std::numeric_limits<float>;
    const double* number = std::get_if<double>(&mValue);
    return number ? static_cast<float>(std::clamp<double>(*number, Limits::lowest(), Limits::max())) : fallback;
}

const std::string& Property::asString() const { return valueOrEmpty<std::string>(mValue); }

const PropertyArray& Property::asArray() const { return valueOrEmpty<PropertyArray>(mValue); }

const PropertyMap& Property::asMap() const { return valueOrEmpty<PropertyMap>(mValue); }

const Property& property(const PropertyMap& entries, std::string_view key) {
    // Outlives every call, so a lookup may be chained through `asMap` even when an outer key is
    // missing.
    static const Property null;
    const auto found = entries.find(key);
    return found != entries.end() ? found->second : null;
}

PropertyMap parsePropertyList(std::string text) {
    pugi::xml_document document;
    // The document is parsed inside the memory of `text` and points into it, so `text` must stay
    // alive and unchanged until the tree has been built.
    const auto result =
        document.load_buffer_inplace(text.data(), text.size(), pugi::parse_default | pugi::parse_trim_pcdata);
    if (!result) throw std::runtime_error(result.description());
    const auto root = document.child("plist").child("dict");
    if (!root) throw std::runtime_error("it holds no dictionary");
    return parseDictionary(root, 0);
}

std::optional<PropertyMap> readPropertyList(std::string_view path) {
    auto text = files::readText(path);
    if (!text) return std::nullopt;
    try {
        return parsePropertyList(std::move(*text));
    } catch (const std::runtime_error& error) {
        log::error("Cannot read the property list " + std::string(path) + ": " + error.what());
        return std::nullopt;
    }
}

}  // namespace stage
