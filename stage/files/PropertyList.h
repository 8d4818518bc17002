#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace stage {

class Property;
using PropertyArray = std::vector<Property>;
using PropertyMap = std::map<std::string, Property, std::less<>>;

/// One value of a property list. Reading it as a kind that it is not gives the fallback, or an empty result.
class Property {
public:
    Property() = default;
    Property(bool value) : mValue(value) {}
    Property(int value) : mValue(static_cast<double>(value)) {}
    Property(double value) : mValue(value) {}
    Property(const char* text) : mValue(std::string(text)) {}
    Property(std::string text) : mValue(std::move(text)) {}
    Property(PropertyArray items) : mValue(std::move(items)) {}
    Property(PropertyMap entries) : mValue(std::move(entries)) {}

    bool isNull() const { return std::holds_alternative<std::monostate>(mValue); }

    bool asBool(bool fallback = false) const;
    int asInt(int fallback = 0) const;
    float asFloat(float fallback = 0) const;
    const std::string& asString() const;
    const PropertyArray& asArray() const;
    const PropertyMap& asMap() const;

private:
    std::variant<std::monostate, bool, double, std::string, PropertyArray, PropertyMap> mValue;
};

/// The entry under `key`, or a null property.
const Property& property(const PropertyMap& entries, std::string_view key);

/// Parses an XML property list whose root is a dictionary. A damaged one throws a `std::runtime_error`.
PropertyMap parsePropertyList(std::string text);

/// The same from a file. A missing one silently gives nothing; a damaged one is also logged.
std::optional<PropertyMap> readPropertyList(std::string_view path);

}  // namespace stage
