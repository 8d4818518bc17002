#pragma once

#include <json/json.h>

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/messages/MessageTrigger.h"
#include "engine/serialization/ReadStatus.h"
#include "engine/utilities/WeakPtr.h"
#include "stage/core/Color.h"
#include "stage/core/Geometry.h"

namespace engine {

class EngineComponent;
class SceneObject;
class Serialized;

/// Reads one JSON value as a `T`. The plain types are in the source file; add a type by specializing `read`.
template <typename T>
struct SerializedValueReader {
    static T read(const Json::Value& value, ReadStatus& status);
};

#define DECLARE_VALUE_READER(Type) \
    template <>                    \
    Type SerializedValueReader<Type>::read(const Json::Value& value, ReadStatus& status)
DECLARE_VALUE_READER(bool);
DECLARE_VALUE_READER(int);
DECLARE_VALUE_READER(unsigned);
DECLARE_VALUE_READER(std::int64_t);
DECLARE_VALUE_READER(std::uint64_t);
DECLARE_VALUE_READER(float);
DECLARE_VALUE_READER(double);
DECLARE_VALUE_READER(std::string);
DECLARE_VALUE_READER(Json::Value);
DECLARE_VALUE_READER(std::uint8_t);  ///< A colour channel, written as a fraction of full intensity.
DECLARE_VALUE_READER(stage::Vec2);
DECLARE_VALUE_READER(stage::Size);
DECLARE_VALUE_READER(stage::Rect);
DECLARE_VALUE_READER(stage::Color3);
DECLARE_VALUE_READER(stage::Color4);
DECLARE_VALUE_READER(std::set<std::string>);
DECLARE_VALUE_READER(MessageTrigger);
#undef DECLARE_VALUE_READER

template <typename T>
T readValue(const Json::Value& value, ReadStatus& status) {
    return SerializedValueReader<T>::read(value, status);
}

/// Reads a value of our own content, where a wrong type is fatal.
template <typename T>
T readValue(const Json::Value& value) {
    ReadStatus status;
    return readValue<T>(value, status);
}

namespace reading {

SceneObject* sceneObject(const Json::Value& value, ReadStatus& status);
EngineComponent* component(const Json::Value& value, const std::type_info& type, ReadStatus& status);

/// A new object of the type that `value` names, which must pass `isOfFamily`. The caller owns it.
Serialized* record(const Json::Value& value, bool (*isOfFamily)(const Serialized&), ReadStatus& status);

/// Old saves hold map entries without a real name; this logs and refuses them.
bool isUsableMapKey(const std::string& key);

/// A damaged entry of outside data costs that entry alone: one bad level record must not lose the others.
template <typename Map>
Map entries(const Json::Value& value, ReadStatus& status) {
    Map map;
    for (auto entry = value.begin(); entry != value.end(); ++entry) {
        const std::string key = entry.name();
        if (!isUsableMapKey(key)) continue;
        status.contain(key, [&] { map.emplace(key, readValue<typename Map::mapped_type>(*entry, status)); });
    }
    return map;
}

}  // namespace reading

template <typename T>
requires std::is_enum_v<T>
struct SerializedValueReader<T> {
    static T read(const Json::Value& value, ReadStatus& status) {
        return static_cast<T>(readValue<int>(value, status));
    }
};

/// A scene object, or a component of one, by the object's key in the scene file being built.
template <typename T>
struct SerializedValueReader<T*> {
    static T* read(const Json::Value& value, ReadStatus& status) {
        if constexpr (std::is_same_v<T, SceneObject>) {
            return reading::sceneObject(value, status);
        } else {
            static_assert(std::is_base_of_v<EngineComponent, T>, "Own a record through unique_ptr or shared_ptr");
            return static_cast<T*>(reading::component(value, typeid(T), status));
        }
    }
};

template <typename T>
struct SerializedValueReader<WeakPtr<T>> {
    static WeakPtr<T> read(const Json::Value& value, ReadStatus& status) { return readValue<T*>(value, status); }
};

/// A record of any registered class of `T`'s family: `{"TypeName": {members}}`.
template <typename T>
struct SerializedValueReader<std::unique_ptr<T>> {
    static std::unique_ptr<T> read(const Json::Value& value, ReadStatus& status) {
        const auto isOfFamily = [](const Serialized& object) { return dynamic_cast<const T*>(&object) != nullptr; };
        return std::unique_ptr<T>(dynamic_cast<T*>(reading::record(value, isOfFamily, status)));
    }
};

template <typename T>
struct SerializedValueReader<std::shared_ptr<T>> {
    static std::shared_ptr<T> read(const Json::Value& value, ReadStatus& status) {
        return readValue<std::unique_ptr<T>>(value, status);
    }
};

template <typename T>
struct SerializedValueReader<std::vector<T>> {
    static std::vector<T> read(const Json::Value& value, ReadStatus& status) {
        READ_REQUIRE(status, value.isArray(), "Can't parse std::vector, Invalid Json.");
        std::vector<T> elements;
        elements.reserve(value.size());
        for (const Json::Value& element : value) elements.push_back(readValue<T>(element, status));
        return elements;
    }
};

template <typename T, typename Order>
struct SerializedValueReader<std::map<std::string, T, Order>> {
    static std::map<std::string, T, Order> read(const Json::Value& value, ReadStatus& status) {
        READ_REQUIRE(status, value.isObject(), "Can't parse std::map, Invalid Json.");
        return reading::entries<std::map<std::string, T, Order>>(value, status);
    }
};

template <typename T>
struct SerializedValueReader<std::unordered_map<std::string, T>> {
    static std::unordered_map<std::string, T> read(const Json::Value& value, ReadStatus& status) {
        READ_REQUIRE(status, value.isObject(), "Can't parse std::unordered_map, Invalid Json.");
        return reading::entries<std::unordered_map<std::string, T>>(value, status);
    }
};

}  // namespace engine
