/*
 * Reads and writes registered records as JSON and checks both ways of treating bad input. Content
 * goes through Serialized::create, where a bad member is fatal, while saves go through
 * tryAssignSerializedMembers, which skips the damage, assigns the rest and returns false. Both are
 * run against the same table of bad members. The sample record covers numbers, colours, lists,
 * maps, nested records and triggers, and its defaults show whether a member was left alone.
 */
#include <gmock/gmock.h>

#include "engine/serialization/SerializedValues.h"
#include "support/Json.h"

namespace engine {
namespace {

using support::parseJson;
using testing::ElementsAre;
using testing::Key;

struct SampleRecord : Serialized {
    void registerSerializedMembers() override {
        registerMember<&SampleRecord::a>("A");
        registerMember<&SampleRecord::b>("B");
        registerMember<&SampleRecord::count>("Count");
        registerMember<&SampleRecord::color>("Color");
        registerMember<&SampleRecord::area>("Area");
        registerMember<&SampleRecord::points>("Points");
        registerMember<&SampleRecord::numbers>("Numbers");
        registerMember<&SampleRecord::next>("Next");
        registerMember<&SampleRecord::triggers>("Triggers");
        // Read-only members hand their value to a function and have no state to write back, so
        // they don't appear in toJson. The names "Z" and "a" differ in case to show the order of
        // assignment.
        registerReadOnlyMember<&SampleRecord::note>("Z");
        registerReadOnlyMember<&SampleRecord::note>("a");
    }
    void onSerializedMembersAssigned() override { notes += '.'; }
    void note(const std::string& text) { notes += text; }

    int a = 1;
    int b = 2;
    unsigned count = 0;
    stage::Color3 color;
    stage::Rect area;
    std::vector<stage::Vec2> points;
    std::map<std::string, std::unique_ptr<SerializedInt>> numbers;
    std::shared_ptr<SampleRecord> next;
    MessageTriggers triggers;
    std::string notes;
};

REGISTER_SERIALIZED_TYPE(SampleRecord);

struct RenamedRecord : Serialized {
    void registerSerializedMembers() override { registerMember<&RenamedRecord::value>("Value"); }
    int value = 0;
};

REGISTER_SERIALIZED_TYPE(RenamedRecord);
// Only the initializer matters: it registers the class a second time. Both names can create it,
// but the one registered last is the name it reports, so swapping these registrations changes the
// result.
[[maybe_unused]] const bool isRenamedRecordAlsoOldRecord = Serialized::registerType<RenamedRecord>("OldRecord");

struct RecordWithoutReaders : Serialized {
    void onSerializedMembersAssigned() override { ++assignments; }
    int assignments = 0;
};

REGISTER_SERIALIZED_TYPE(RecordWithoutReaders);

// Has no registration, unlike the records above, so its class has no known type name.
struct UnlistedRecord : Serialized {
    void registerSerializedMembers() override { registerMember<&UnlistedRecord::value>("Value"); }
    int value = 7;
};

TEST(SerializationTest, AClassIsKnownByTheNameItWasRegisteredUnderLast) {
    const Json::Value members = parseJson(R"({"Value": 3})");
    for (const char* name : {"RenamedRecord", "OldRecord"}) {
        const auto record = Serialized::create(name, members);
        EXPECT_EQ(dynamic_cast<RenamedRecord&>(*record).value, 3) << name;
        EXPECT_EQ(record->getTypeName(), "OldRecord") << name;
    }
    EXPECT_EQ(Serialized::getTypeName(typeid(UnlistedRecord)), "");
    EXPECT_EQ(UnlistedRecord().toJson(), parseJson(R"({"": {"Value": 7}})"));
}

TEST(SerializationTest, AClassWithoutReadersIsNotToldOfAnAssignment) {
    const auto record = Serialized::create("RecordWithoutReaders", parseJson(R"({"Value": 3})"));
    // The class registers no members, so the hook is not called. The unmatched "Value" is ignored
    // and not fatal.
    EXPECT_EQ(dynamic_cast<RecordWithoutReaders&>(*record).assignments, 0);
}

TEST(SerializationTest, ARecordIsWrittenAsItWasRead) {
    // The numbers with a point matter: Json::Value treats 1 and 1.0 as different, so the
    // comparison also checks that floats are written as floats.
    const Json::Value members = parseJson(R"({"A": -3, "B": 4, "Area": [1.0, 2.0, 3.0, 4.5], "Color": [0.0, 1.0, 0.0],
        "Points": [[1.5, 2.0]], "Numbers": {"x": {"SerializedInt": {"Value": 3}}}})");
    const Json::Value written = Serialized::create("SampleRecord", members)->toJson()["SampleRecord"];
    for (const std::string& name : members.getMemberNames()) EXPECT_EQ(written[name], members[name]) << name;
    EXPECT_THAT(written.getMemberNames(), ElementsAre("A", "Area", "B", "Color", "Count", "Next", "Numbers", "Points"));
    EXPECT_TRUE(written["Next"].isNull());
}

TEST(SerializationTest, MembersGoInByteOrderAndUnknownOnesAreIgnored) {
    SampleRecord record;
    record.assignSerializedMembers(parseJson(R"({"a": "lower", "Unknown": 1, "Z": "upper"})"));
    record.assignSerializedMember("Z", "alone");
    // "Z" precedes "a" in byte order, whatever the order in the text. The dot marks the end of a
    // whole assignment, and assigning a single member adds none.
    EXPECT_EQ(record.notes, "upperlower.alone");
}

TEST(SerializationTest, ColoursWrapAndNamelessMapEntriesAreDropped) {
    // 0.5 * 255 is 127.5, cut to 127, and 2.0 * 255 is 510, which wraps to 254. The missing fourth
    // value becomes 255.
    EXPECT_EQ(readValue<stage::Color4>(parseJson("[0.5, 2.0, -1]")), (stage::Color4{127, 254, 0, 255}));
    EXPECT_THAT((readValue<std::map<std::string, int>>(parseJson(R"({"": 1, "_empty_": 2, "kept": 3})"))),
                ElementsAre(Key("kept")));
}

// Every entry pairs one bad member with the complaint it causes. The messages serve as regular
// expressions and are compared only in the death test.
const std::pair<const char*, const char*> BAD_MEMBERS[] = {
    {R"("A": "oops")", "Can't parse int, Invalid Json."},
    {R"("Count": -1)", "Can't parse unsigned int"},
    {R"("Color": [1, 1, 1, 1])", "Can't parse Color3"},
    {R"("Points": [[1, 2], [3]])", "Can't parse Point"},
    {R"("Numbers": [])", "Can't parse std::map"},
    {R"("Next": null)", "Can't parse Serialized"},
    {R"("Next": {})", "Can't parse Serialized"},
    {R"("Next": {"Nobody": {}})", "Can't find Serialized type with the name Nobody"},
    {R"("Next": {"SerializedInt": {}})", "SerializedInt does not belong"},
    {R"("Triggers": ["Broken"])", "Invalid MessageTrigger"},
};

// Puts a sound member next to the bad one. As members go in byte order, "A" fails before "B" is
// reached and the others after it, so both cases are covered.
Json::Value withGoodB(const std::string& badMember) { return parseJson("{" + badMember + R"(, "B": 4})"); }

TEST(SerializationTest, ABadMemberOfASaveKeepsItsValueAndTheRestAreAssigned) {
    SampleRecord expected;
    expected.b = 4;
    for (const auto& [member, message] : BAD_MEMBERS) {
        SampleRecord record;
        EXPECT_FALSE(record.tryAssignSerializedMembers(withGoodB(member))) << member;
        // Compares whole records, so besides b having become 4, the bad member must still hold its
        // default.
        EXPECT_EQ(record.toJson(), expected.toJson()) << member;
    }
    // A null value is not an object and is reported as a failure instead of being taken for an
    // empty save.
    EXPECT_FALSE(expected.tryAssignSerializedMembers(Json::Value()));
    EXPECT_TRUE(expected.tryAssignSerializedMembers(parseJson(R"({"A": 5})")));
}

TEST(SerializationTest, DamageDeepInASaveCostsOnlyWhatIsDamaged) {
    SampleRecord record;
    // The nested record survives the loss of its "A" and still gets its "B". In the map only the
    // null entry is dropped. The result is false all the same, as damage at any depth is reported.
    EXPECT_FALSE(record.tryAssignSerializedMembers(parseJson(R"({"Next": {"SampleRecord": {"A": [], "B": 9}},
        "Numbers": {"lost": null, "sound": {"SerializedInt": {"Value": 3}}}})")));
    EXPECT_THAT(record.numbers, ElementsAre(Key("sound")));
    ASSERT_TRUE(record.next);
    EXPECT_EQ(record.next->b, 9);
}

TEST(SerializationDeathTest, ABadMemberOfContentIsFatal) {
    for (const auto& [member, message] : BAD_MEMBERS) {
        const Json::Value members = withGoodB(member);
        EXPECT_EXIT(Serialized::create("SampleRecord", members), testing::KilledBySignal(SIGABRT), message) << member;
    }
}

TEST(SerializationDeathTest, CreatingFromAnUnknownNameOrFromAnythingButAnObjectIsFatal) {
    const std::pair<const char*, const char*> cases[] = {
        {"Nobody", R"(Assert \(\*Serialized::sCreateSerializedMap\)\.count\(typeName\) failed\..*)"
                   "Message: Can't find Serialized type with the name Nobody"},
        {"SampleRecord", R"(Assert members\.isObject\(\) failed\..*)"
                         "Message: Invalid JSON - serialized members must be an object"},
    };
    // Both cases pass a null value, so the first also shows that the name is checked before the
    // members. The patterns include the text of the failed condition, so rewording either
    // assertion breaks this test.
    for (const auto& [typeName, line] : cases) {
        EXPECT_EXIT(Serialized::create(typeName, Json::Value()), testing::KilledBySignal(SIGABRT), line) << typeName;
    }
}

}  // namespace
}  // namespace engine
