#pragma once

#include <json/json.h>

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

#include "engine/messages/Delegate.h"
#include "engine/serialization/SerializedValueReader.h"
#include "engine/serialization/SerializedValueWriter.h"

namespace engine {

/// The base of every class that data can name. Its JSON form is `{"TypeName": {"Member": value, ...}}`.
///
/// A class lists its members in `registerSerializedMembers`, which runs once for the class, not for each object.
class Serialized : public virtual Liveness {
public:
    using MemberAssignFunction = void (*)(Serialized& object, const Json::Value& value, ReadStatus& status);
    using MemberGetFunction = Json::Value (*)(const Serialized& object);
    using MemberAssignmentMap = std::unordered_map<std::string, MemberAssignFunction>;
    using MemberGetMap = std::unordered_map<std::string, MemberGetFunction>;

    /// Hears of each member that names a scene object which does not exist yet.
    using FailureDelegate = Delegate<Serialized*, const std::string&, const Json::Value&>;

    /// Hears of each key of our content that no member reads, which is usually a typing error.
    using UnknownMemberListener = void (*)(const Serialized& object, const std::string& name);

    virtual ~Serialized();

    /// Use it through `REGISTER_SERIALIZED_TYPE`.
    template <typename T>
    static bool registerType(const char* typeName) {
        return registerTypeInternal(typeName, typeid(T), []() -> Serialized* { return new T(); });
    }

    /// The name under which a class is registered, or an empty text. Its address is the same at every call.
    static const std::string& getTypeName(const std::type_info& type);
    const std::string& getTypeName() const { return getTypeName(typeid(*this)); }

    /// A new object of the named type, with its members assigned from our own content.
    static std::unique_ptr<Serialized> create(const std::string& typeName, const Json::Value& members,
                                              const FailureDelegate* onFailure = nullptr);

    /// A new object of the named type, with its defaults.
    static std::unique_ptr<Serialized> instantiate(const std::string& typeName, ReadStatus& status);

    /// Assigns our own content, in byte order of the keys. A bad value is fatal.
    void assignSerializedMembers(const Json::Value& members, const FailureDelegate* onFailure = nullptr);
    void assignSerializedMember(const std::string& name, const Json::Value& value,
                                const FailureDelegate* onFailure = nullptr);

    /// Assigns a save or a server's data. A bad member is logged and keeps its value; false tells of one.
    bool tryAssignSerializedMembers(const Json::Value& members);

    Json::Value membersToJson() const;
    Json::Value toJson() const;

    /// The config key that a record was loaded under.
    const std::string& getName() const { return mName; }
    void setName(std::string name) { mName = std::move(name); }

    static void setUnknownMemberListener(UnknownMemberListener listener);

protected:
    Serialized() = default;
    Serialized(const Serialized&) = default;
    Serialized& operator=(const Serialized&) = default;

    virtual void registerSerializedMembers() {}

    /// Runs after a whole members object has been assigned.
    virtual void onSerializedMembersAssigned() {}

    /// Reads a field under `name`, and writes it back if its type can be written.
    template <auto Field>
    void registerMember(std::string_view name) {
        registerReadOnlyMember<Field>(name);
        if constexpr (Writable<typename MemberTraits<decltype(Field)>::Value>) {
            setMemberGetFunction(name, [](const Serialized& object) {
                return writeValue(static_cast<const ClassOf<Field>&>(object).*Field);
            });
        }
    }

    /// Reads `name` into a field, or through a setter, and never writes it back.
    template <auto Member>
    void registerReadOnlyMember(std::string_view name) {
        setMemberAssignFunction(name, [](Serialized& object, const Json::Value& value, ReadStatus& status) {
            using Traits = MemberTraits<decltype(Member)>;
            auto& target = static_cast<ClassOf<Member>&>(object);
            if constexpr (std::is_member_function_pointer_v<decltype(Member)>) {
                using Reader = typename Traits::template WithParameters<SerializedValueReader>;
                (target.*Member)(Reader::read(value, status));
            } else {
                target.*Member = readValue<typename Traits::Value>(value, status);
            }
        });
    }

    void setMemberAssignFunction(std::string_view name, MemberAssignFunction function);
    void setMemberGetFunction(std::string_view name, MemberGetFunction function);

private:
    struct MemberTables;
    using Factory = Serialized* (*)();

    // Made by the first registration, since classes register from static initializers in no fixed order; and
    // never destroyed, because objects may still be taken apart while the process exits.
    static std::unordered_map<std::string, Factory>* sCreateSerializedMap;
    static std::unordered_map<std::type_index, std::string>* sTypeIdToTypeMap;

    static bool registerTypeInternal(const char* typeName, const std::type_info& type, Factory factory);
    MemberTables& getMemberTables() const;
    bool assignAll(const Json::Value& members, ReadStatus::Source source, const FailureDelegate* onFailure);
    bool assignOne(const MemberTables& tables, const std::string& name, const Json::Value& value,
                   ReadStatus::Source source, const FailureDelegate* onFailure);

    std::string mName;
};

}  // namespace engine

/// Lets data create `Type` by its class name. It stands in the class's source file, inside its namespace.
#define REGISTER_SERIALIZED_TYPE(Type)                                        \
    [[maybe_unused]] static const bool is##Type##RegisteredForSerialization = \
        ::engine::Serialized::registerType<Type>(#Type)
