/*
 * Keeps the registries that turn type names into objects and JSON keys into members. Static
 * initializers fill the type maps, while a class's member tables are filled when one of its
 * objects first needs them. Assigning walks the keys of a JSON object and gives each known one to
 * its reader with a fresh ReadStatus; writing runs the writers over the same object. Content and
 * outside data share this path and differ in the status's source.
 */
#include "engine/serialization/Serialized.h"

namespace engine {
namespace {

template <typename Map>
Map& existing(Map*& map) {
    if (!map) map = new Map;
    return *map;
}

Serialized::UnknownMemberListener gUnknownMemberListener = nullptr;

}  // namespace

// The functions take the object as an argument and capture nothing, so one pair of tables serves
// all objects of a class.
struct Serialized::MemberTables {
    MemberAssignmentMap readers;
    MemberGetMap writers;
};

// Constant-initialized, so null before any file's own statics run.
std::unordered_map<std::string, Serialized::Factory>* Serialized::sCreateSerializedMap = nullptr;
std::unordered_map<std::type_index, std::string>* Serialized::sTypeIdToTypeMap = nullptr;

Serialized::~Serialized() = default;

bool Serialized::registerTypeInternal(const char* typeName, const std::type_info& type, Factory factory) {
    // Assignment through the index means that a later registration of the same name or type
    // replaces the earlier one.
    existing(sTypeIdToTypeMap)[type] = typeName;
    existing(sCreateSerializedMap)[typeName] = factory;
    return true;
}

// Asking for an unregistered type inserts an empty name. Rehashing an unordered_map does not move
// its elements, which keeps the returned reference valid.
const std::string& Serialized::getTypeName(const std::type_info& type) { return existing(sTypeIdToTypeMap)[type]; }

std::unique_ptr<Serialized> Serialized::instantiate(const std::string& typeName, ReadStatus& status) {
    existing(sCreateSerializedMap);  // Before any registration a name is simply unknown.
    // With an outside status an unknown name throws, so such a caller must run inside `contain`.
    READ_REQUIRE(status, (*Serialized::sCreateSerializedMap).count(typeName),
                 "Can't find Serialized type with the name " + typeName);
    return std::unique_ptr<Serialized>(sCreateSerializedMap->at(typeName)());
}

std::unique_ptr<Serialized> Serialized::create(const std::string& typeName, const Json::Value& members,
                                               const FailureDelegate* onFailure) {
    ReadStatus status;
    std::unique_ptr<Serialized> object = instantiate(typeName, status);
    object->assignSerializedMembers(members, onFailure);
    return object;
}

Serialized::MemberTables& Serialized::getMemberTables() const {
    static auto* const sTypeToMemberMap = new std::unordered_map<std::type_index, MemberTables>;
    // The key is the dynamic type, so a derived class has its own tables and must register
    // inherited members too, by calling its base's version. The entry has to exist before
    // registration starts: the setters below call back into this method, and finding no entry they
    // would register again without end.
    const auto [entry, isNew] = sTypeToMemberMap->try_emplace(typeid(*this));
    MemberTables& tables = entry->second;
    // Registration describes the class and leaves this object as it is.
    if (isNew) const_cast<Serialized*>(this)->registerSerializedMembers();
    return tables;
}

void Serialized::setMemberAssignFunction(std::string_view name, MemberAssignFunction function) {
    // The last registration of a name wins, so a derived class can replace a reader after calling
    // its base's registration.
    getMemberTables().readers[std::string(name)] = function;
}

void Serialized::setMemberGetFunction(std::string_view name, MemberGetFunction function) {
    getMemberTables().writers[std::string(name)] = function;
}

void Serialized::setUnknownMemberListener(UnknownMemberListener listener) { gUnknownMemberListener = listener; }

void Serialized::assignSerializedMembers(const Json::Value& members, const FailureDelegate* onFailure) {
    ENGINE_ASSERT(members.isObject(), "Invalid JSON - serialized members must be an object");
    assignAll(members, ReadStatus::Source::Content, onFailure);
}

void Serialized::assignSerializedMember(const std::string& name, const Json::Value& value,
                                        const FailureDelegate* onFailure) {
    assignOne(getMemberTables(), name, value, ReadStatus::Source::Content, onFailure);
}

bool Serialized::tryAssignSerializedMembers(const Json::Value& members) {
    if (members.isObject()) return assignAll(members, ReadStatus::Source::Outside, nullptr);
    LOG(Error) << "Invalid JSON - serialized members must be an object: " << getTypeName();
    return false;
}

bool Serialized::assignAll(const Json::Value& members, ReadStatus::Source source, const FailureDelegate* onFailure) {
    const MemberTables& tables = getMemberTables();
    bool isIntact = true;
    for (auto member = members.begin(); member != members.end(); ++member) {
        // The `&=` does not short-circuit, so reading goes on after a bad member. From a save with
        // a bad \"A\" and a good \"B\", \"B\" is still assigned and the result is false.
        isIntact &= assignOne(tables, member.name(), *member, source, onFailure);
    }
    // The hook also runs for an empty object and after skipped members, so it must cope with
    // fields that hold their defaults. A class without readers never gets it from here.
    if (!tables.readers.empty()) onSerializedMembersAssigned();
    return isIntact;
}

bool Serialized::assignOne(const MemberTables& tables, const std::string& name, const Json::Value& value,
                           ReadStatus::Source source, const FailureDelegate* onFailure) {
    const auto reader = tables.readers.find(name);
    if (reader == tables.readers.end()) {
        // An unknown key in outside data is passed over silently and does not count as damage.
        if (gUnknownMemberListener && source == ReadStatus::Source::Content) gUnknownMemberListener(*this, name);
        return true;
    }

    ReadStatus status(source);
    // The value is read in full before the field is assigned, so a rejection leaves the old value
    // in place.
    status.contain(name, [&] { reader->second(*this, value, status); });
    // By now a pointer field already holds null. The delegate receives the name and value that
    // `assignSerializedMember` needs to try again.
    if (onFailure && !status.isResolved()) (*onFailure)(this, name, value);
    return status.isIntact();
}

Json::Value Serialized::membersToJson() const {
    Json::Value members(Json::objectValue);
    // Members registered as read-only, or of a type that cannot be written, have no writer and are
    // left out.
    for (const auto& [name, write] : getMemberTables().writers) members[name] = write(*this);
    return members;
}

Json::Value Serialized::toJson() const {
    Json::Value object(Json::objectValue);
    object[getTypeName()] = membersToJson();
    return object;
}

}  // namespace engine
