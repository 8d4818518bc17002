/*
 * Checks how files are found and read, how property lists are parsed, and how text goes between
 * UTF-8 and UTF-16. The tests write small files into temporary folders and read them back.
 * Failures come back as empty results, and for a damaged property list one logged line as well.
 */
#include "stage/files/Files.h"

#include "stage/core/Utf8.h"
#include "stage/files/PropertyList.h"
#include "support/Stage.h"

namespace stage {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;

using FilesTest = support::StageTest;

TEST_F(FilesTest, RelativePathsNameResourcesAndAbsoluteOnesStandAsTheyAre) {
    const support::TemporaryFolder elsewhere;
    // The s suffix keeps the zero byte in the string, which shows that reading does not end there.
    const std::string packaged = resources.write("data/a.bin", "a\0b"s);
    const std::string outside = elsewhere.write("empty.txt", "");

    EXPECT_EQ(files::resolve("data/a.bin"), packaged);
    EXPECT_EQ(files::readText("data/a.bin"), "a\0b"s);
    EXPECT_EQ(files::readBytes(packaged), (Bytes{'a', 0, 'b'}));
    EXPECT_EQ(files::readText(outside), "");

    // An empty path, a folder and a missing file give no text at all, unlike the empty file above,
    // which gives an empty one.
    for (const char* unreadable : {"", "data", "data/missing"}) EXPECT_FALSE(files::readText(unreadable)) << unreadable;
    EXPECT_FALSE(files::exists(""));
    // The file exists in the other folder, but a relative path is not looked up there.
    EXPECT_FALSE(files::exists("empty.txt"));
}

TEST_F(FilesTest, TheWritableFolderIsCreatedAndItsCopiesWin) {
    files::setWritablePath((resources.path() / "saves/new").string());
    // Missing folders are created on the way, and a closing slash is added so that names can be
    // appended directly.
    EXPECT_EQ(files::writablePath(), resources.path().string() + "/saves/new/");
    EXPECT_TRUE(files::exists(files::writablePath()));

    // With no writable copy the path comes back as given, not resolved.
    EXPECT_EQ(files::preferWritable("res/a.png"), "res/a.png");
    const std::string copy = resources.write("saves/new/res/a.png", "");
    EXPECT_EQ(files::preferWritable("res/a.png"), copy);
}

TEST_F(FilesTest, APropertyListKeepsItsKindsAndNesting) {
    resources.write("a.plist", R"(<?xml version="1.0"?><plist><dict>
        <key>count</key><integer>-3</integer> <!-- a remark -->
        <key>rate</key><real> 0.25 </real>
        <key>inner</key><dict><key>list</key><array><true/><string>a &amp; b</string></array></dict>
    </dict></plist>)");

    const PropertyMap list = readPropertyList("a.plist").value();
    EXPECT_EQ(property(list, "count").asInt(), -3);
    EXPECT_EQ(property(list, "rate").asFloat(), 0.25f);
    const PropertyArray& items = property(property(list, "inner").asMap(), "list").asArray();
    ASSERT_EQ(items.size(), 2U);
    EXPECT_TRUE(items[0].asBool());
    EXPECT_EQ(items[1].asString(), "a & b");
    // A value of another kind gives the fallback; the text is not parsed as a number.
    EXPECT_EQ(items[1].asInt(7), 7);
    EXPECT_EQ(property(list, "absent").asFloat(2), 2);
}

TEST_F(FilesTest, ADamagedPropertyListIsLoggedAndAMissingOneIsNot) {
    EXPECT_FALSE(readPropertyList("missing.plist"));
    EXPECT_THAT(takeLoggedLines(), ElementsAre());

    // In turn: nothing, unclosed tags, a root that is no dictionary, a key without value, a value
    // without key, and a number with a comma.
    for (const char* damaged :
         {"", "<plist><dict>", "<plist><array/></plist>", "<plist><dict><key>a</key></dict></plist>",
          "<plist><dict><true/></dict></plist>", "<plist><dict><key>a</key><real>1,5</real></dict></plist>"}) {
        resources.write("bad.plist", damaged);
        EXPECT_FALSE(readPropertyList("bad.plist")) << damaged;
        EXPECT_THAT(takeLoggedLines(), ElementsAre(HasSubstr("bad.plist"))) << damaged;
    }
}

TEST(Utf8Test, EveryLengthOfSequenceSurvivesUtf16) {
    // The characters take one, two, three and four bytes; the last needs a surrogate pair in
    // UTF-16.
    EXPECT_EQ(utf8::toUtf16("aé€😀"), u"aé€😀");
    EXPECT_EQ(utf8::fromUtf16(u"aé€😀"), "aé€😀");
}

TEST(Utf8Test, MalformedTextBecomesTheReplacementCharacter) {
    // In turn: a stray continuation byte, a sequence cut short, an overlong form, an encoded
    // surrogate, a value above U+10FFFF, and a byte that UTF-8 never uses. Each becomes a single
    // replacement character, and the z after it survives.
    for (const std::string malformed : {"\x80", "\xE2\x82", "\xC0\x80", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"}) {
        EXPECT_EQ(utf8::toUtf16(malformed + "z"), u"\uFFFDz");
    }
    // The first half of a surrogate pair without its second half.
    EXPECT_EQ(utf8::fromUtf16(std::u16string{0xD83D, u'z'}), "\uFFFDz");
}

}  // namespace
}  // namespace stage
