/*
 * Turns JSON values into the plain types, colours, geometry and scene references that serialized
 * members hold. A reader checks the JSON type first and rejects through the status, which is fatal
 * for content and abandons the value for outside data. Compound readers are built on the simpler
 * ones, so a bad element rejects the whole compound. A scene reference that is not found is marked
 * unresolved instead, and records lead back into Serialized to fill their own members.
 */
#include "engine/serialization/SerializedValueReader.h"

#include <algorithm>

#include "engine/componentsCore/SceneObject.h"
#include "engine/globals/SceneFactory.h"
#include "engine/serialization/Serialized.h"

namespace engine {

template <>
bool SerializedValueReader<bool>::read(const Json::Value& value, ReadStatus& status) {
    READ_REQUIRE(status, value.isBool(), "Can't parse bool, Invalid Json.");
    return value.asBool();
}

template <>
int SerializedValueReader<int>::read(const Json::Value& value, ReadStatus& status) {
    // JsonCpp goes by value, not by notation: 3.0 passes as an int, while 3.5 or a number out of
    // range is refused.
    READ_REQUIRE(status, value.isInt(), "Can't parse int, Invalid Json.");
    return value.asInt();
}

template <>
unsigned SerializedValueReader<unsigned>::read(const Json::Value& value, ReadStatus& status) {
    // A negative number is refused here rather than wrapped to a large one.
    READ_REQUIRE(status, value.isUInt(), "Can't parse unsigned int, Invalid Json.");
    return value.asUInt();
}

template <>
std::int64_t SerializedValueReader<std::int64_t>::read(const Json::Value& value, ReadStatus& status) {
    READ_REQUIRE(status, value.isInt64(), "Can't parse int, Invalid Json.");
    return value.asInt64();
}

template <>
std::uint64_t SerializedValueReader<std::uint64_t>::read(const Json::Value& value, ReadStatus& status) {
    READ_REQUIRE(status, value.isUInt64(), "Can't parse unsigned int, Invalid Json.");
    return value.asUInt64();
}

template <>
float SerializedValueReader<float>::read(const Json::Value& value, ReadStatus& status) {
    // Whole numbers are accepted too, so data may say 1 instead of 1.0.
    READ_REQUIRE(status, value.isNumeric(), "Can't parse float, Invalid Json.");
    return value.asFloat();
}

template <>
double SerializedValueReader<double>::read(const Json::Value& value, ReadStatus& status) {
    READ_REQUIRE(status, value.isNumeric(), "Can't parse double, Invalid Json.");
    return value.asDouble();
}

template <>
std::string SerializedValueReader<std::string>::read(const Json::Value& value, ReadStatus& status) {
    // A null is let through and becomes an empty text.
    READ_REQUIRE(status, value.isString() || value.isNull(), "Can't parse string, Invalid Json.");
    return value.asString();
}

template <>
Json::Value SerializedValueReader<Json::Value>::read(const Json::Value& value, ReadStatus&) {
    return value;
}

// The fraction is scaled by 255 and cut, not rounded: 0.5 gives 127.5 and so 127, and 1.0 gives
// 255. Negative fractions become 0. The clamp keeps the double within the range of the 32-bit
// type, since converting one outside it is undefined.
template <>
std::uint8_t SerializedValueReader<std::uint8_t>::read(const Json::Value& value, ReadStatus& status) {
    READ_REQUIRE(status, value.isNumeric(), "Can't parse GLubyte, invalid Json.");
    // Fractions above 1 wrap rather than saturate, so 2.0 gives 254.
    return static_cast<std::uint32_t>(std::clamp(value.asDouble() * UINT8_MAX, 0.0, double{UINT32_MAX}));
}

template <>
stage::Vec2 SerializedValueReader<stage::Vec2>::read(const Json::Value& value, ReadStatus& status) {
    READ_REQUIRE(status, value.isArray() && value.size() == 2, "Can't parse Point, Invalid Json.");
    return {readValue<float>(value[0], status), readValue<float>(value[1], status)};
}

template <>
stage::Size SerializedValueReader<stage::Size>::read(const Json::Value& value, ReadStatus& status) {
    // A size has the same form as a point, an array of two numbers, and fails with the point's
    // message.
    const auto corner = readValue<stage::Vec2>(value, status);
    return {corner.x, corner.y};
}

template <>
stage::Rect SerializedValueReader<stage::Rect>::read(const Json::Value& value, ReadStatus& status) {
    READ_REQUIRE(status, value.isArray() && value.size() == 4, "Can't parse Rect, Invalid Json.");
    const auto numbers = readValue<std::vector<float>>(value, status);
    return {{numbers[0], numbers[1]}, {numbers[2], numbers[3]}};
}

template <>
stage::Color3 SerializedValueReader<stage::Color3>::read(const Json::Value& value, ReadStatus& status) {
    READ_REQUIRE(status, value.isArray() && value.size() == 3, "Can't parse Color3, Invalid Json.");
    // Channels go through the std::uint8_t reader and are therefore fractions: [1, 0.5, 0] gives
    // 255, 127, 0.
    const auto channels = readValue<std::vector<std::uint8_t>>(value, status);
    return {channels[0], channels[1], channels[2]};
}

template <>
stage::Color4 SerializedValueReader<stage::Color4>::read(const Json::Value& value, ReadStatus& status) {
    // Alpha is not read from data. An array of four fails the length check of Color3.
    const auto color = readValue<stage::Color3>(value, status);
    return {color.r, color.g, color.b, UINT8_MAX};
}

template <>
std::set<std::string> SerializedValueReader<std::set<std::string>>::read(const Json::Value& value, ReadStatus& status) {
    READ_REQUIRE(status, value.isArray(), "Can't parse std::set, Invalid Json.");
    const auto texts = readValue<std::vector<std::string>>(value, status);
    // Duplicate texts collapse into one without counting as damage.
    return {texts.begin(), texts.end()};
}

template <>
MessageTrigger SerializedValueReader<MessageTrigger>::read(const Json::Value& value, ReadStatus& status) {
    return {readValue<std::string>(value, status), status};
}

namespace reading {

SceneObject* sceneObject(const Json::Value& value, ReadStatus& status) {
    SceneObject* const object =
        SceneFactory::getSceneObjectInCurrentlyBuildingSceneByName(readValue<std::string>(value, status));
    // Not a rejection: the null is returned and assigned, and `Serialized::assignOne` then tells
    // the failure delegate, if there is one.
    if (!object) status.markUnresolved();
    return object;
}

EngineComponent* component(const Json::Value& value, const std::type_info& type, ReadStatus& status) {
    const SceneObject* const object = sceneObject(value, status);
    // The lookup uses the registered name of the member's declared component type, so that type
    // must be registered for the name to be other than empty.
    EngineComponent* const found = object ? object->getComponentByName(Serialized::getTypeName(type)) : nullptr;
    if (!found) status.markUnresolved();
    return found;
}

Serialized* record(const Json::Value& value, bool (*isOfFamily)(const Serialized&), ReadStatus& status) {
    READ_REQUIRE(status, value.isObject(), "Can't parse Serialized*, Invalid Json.");
    // Just the first key counts. JsonCpp keeps keys sorted, so with \"B\" and \"A\" in one object
    // the record is an \"A\", whatever the order in the text.
    const auto it = value.begin();
    // An empty object has no first entry, and the end check must come before the iterator is
    // dereferenced.
    READ_REQUIRE(status, it != value.end() && (*it).isObject(), "Can't parse Serialized*, Invalid Json.");

    // The family is checked before any member is read, so a stranger's hooks never run.
    std::unique_ptr<Serialized> object = Serialized::instantiate(it.name(), status);
    READ_REQUIRE(status, isOfFamily(*object), "Serialized type " + it.name() + " does not belong in this member");
    if (status.getSource() == ReadStatus::Source::Content) {
        // For content a bad nested member is fatal inside this call, so there is no result to look
        // at.
        object->assignSerializedMembers(*it);
    } else if (!object->tryAssignSerializedMembers(*it)) {
        // The nested members had statuses of their own. The record is kept without its bad
        // members, and the damage is passed up so that the outermost caller hears of it.
        status.markDamaged();
    }
    // Until here the unique_ptr frees the object if a rejection throws; now ownership goes to the
    // caller.
    return object.release();
}

// `entries` skips a refused key before reading its value and marks no damage, so a save with such
// keys still counts as intact.
bool isUsableMapKey(const std::string& key) {
    if (!key.empty() && key != "_empty_") return true;
    LOG(Warning) << "Migrating bad serialized data, keyName: " << key;
    return false;
}

}  // namespace reading
}  // namespace engine
