/*
 * Chooses at compile time how a C++ value becomes JSON. Callers go through writeValue, which
 * accepts a type only when a matching writer specialization offers a write function. Containers
 * call writeValue again for their elements, so nested types are resolved one level at a time, and
 * smart pointers hand over to the record's own toJson.
 */
#pragma once

#include <json/json.h>

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/utilities/Logger.h"
#include "stage/core/Color.h"
#include "stage/core/Geometry.h"

namespace engine {

class SceneObject;

/// Writes one value in the form that its reader takes. A type without a specialization is never written back.
template <typename T>
struct SerializedValueWriter {};

// The primary template is empty, so an unsupported type fails this test at the call. Only the
// declaration of write is checked, not its body: SceneObject* passes, although writing one is
// fatal.
template <typename T>
concept Writable = requires(const T& value) {
    SerializedValueWriter<T>::write(value);
};

template <Writable T>
Json::Value writeValue(const T& value) {
    return SerializedValueWriter<T>::write(value);
}

template <typename T>
requires std::is_arithmetic_v<T> || std::is_same_v<T, std::string> || std::is_same_v<T, Json::Value>
struct SerializedValueWriter<T> {
    static Json::Value write(const T& value) { return value; }
};

template <typename T>
requires std::is_enum_v<T>
struct SerializedValueWriter<T> {
    // The number is stored, not the name, so renumbering the enumerators changes what existing
    // data means.
    static Json::Value write(T value) { return static_cast<int>(value); }
};

// This full specialization wins over the arithmetic one, so a byte is written as a fraction while
// an int stays a whole number.
template <>
struct SerializedValueWriter<std::uint8_t> {
    static Json::Value write(std::uint8_t channel);
};

template <>
struct SerializedValueWriter<stage::Vec2> {
    static Json::Value write(stage::Vec2 point);
};

template <>
struct SerializedValueWriter<stage::Size> {
    static Json::Value write(stage::Size size);
};

template <>
struct SerializedValueWriter<stage::Rect> {
    static Json::Value write(const stage::Rect& rect);
};

template <>
struct SerializedValueWriter<stage::Color3> {
    static Json::Value write(stage::Color3 color);
};

/// Fatal: a name means something only while its scene file is being built.
template <>
struct SerializedValueWriter<SceneObject*> {
    static Json::Value write(const SceneObject* object);
};

template <typename T>
struct SerializedValueWriter<std::unique_ptr<T>> {
    // A null pointer becomes a JSON null, so an empty slot in a list keeps its place.
    static Json::Value write(const std::unique_ptr<T>& record) { return record ? record->toJson() : Json::Value(); }
};

template <typename T>
struct SerializedValueWriter<std::shared_ptr<T>> {
    static Json::Value write(const std::shared_ptr<T>& record) { return record ? record->toJson() : Json::Value(); }
};

namespace writing {

template <typename List>
struct AsArray {
    static Json::Value write(const List& elements) {
        // Starting as an array makes an empty list come out as [] and not as null.
        Json::Value array(Json::arrayValue);
        // The element type is named, not deduced, because std::vector<bool> may hand out proxy
        // objects that have no writer.
        for (const auto& element : elements) array.append(writeValue<typename List::value_type>(element));
        return array;
    }
};

template <typename Map>
struct AsObject {
    static Json::Value write(const Map& entries) {
        Json::Value object(Json::objectValue);
        // JsonCpp keeps members sorted by name, so the order of a hash map does not show in the
        // output.
        for (const auto& [key, value] : entries) object[key] = writeValue(value);
        return object;
    }
};

}  // namespace writing

template <Writable T>
struct SerializedValueWriter<std::vector<T>> : writing::AsArray<std::vector<T>> {};

template <>
struct SerializedValueWriter<std::set<std::string>> : writing::AsArray<std::set<std::string>> {};

template <Writable T, typename Order>
struct SerializedValueWriter<std::map<std::string, T, Order>> : writing::AsObject<std::map<std::string, T, Order>> {};

template <Writable T>
struct SerializedValueWriter<std::unordered_map<std::string, T>>
    : writing::AsObject<std::unordered_map<std::string, T>> {};

}  // namespace engine
