/*
 * Checks the text and time helpers against fixed inputs, with edge cases beside the ordinary ones.
 * The string tests and the clock text test share no state. The zone tests use a fixture that
 * changes the TZ variable of the whole process before each of them and sets it to UTC afterwards,
 * because local midnight depends on it.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <ctime>

#include "engine/utilities/StringUtilities.h"
#include "engine/utilities/TimeUtilities.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Strings = StringUtilities;
using Time = TimeUtilities;

TEST(StringUtilitiesTest, CaseTouchesOnlyAsciiLetters) {
    std::string text = "Zoë-a1";
    Strings::convertToUpper(text);
    EXPECT_EQ(text, "ZOë-A1");
    Strings::convertToLower(text);
    EXPECT_EQ(text, "zoë-a1");

    EXPECT_EQ(Strings::compareIgnoreCase("Paris", "pARIS"), 0);
    EXPECT_LT(Strings::compareIgnoreCase("apple", "Banana"), 0);
    // The start and length pick the part of the first text to compare: four characters from index
    // 4 are "Love". A start past the end, such as 9 in "Ada", must give a mismatch, not an
    // exception.
    EXPECT_EQ(Strings::compareIgnoreCase("Ada Lovelace", "LOVE", 4, 4), 0);
    EXPECT_NE(Strings::compareIgnoreCase("Ada", "love", 9, 4), 0);
}

TEST(StringUtilitiesTest, TheAlphabetWrapsInBothCases) {
    EXPECT_EQ(Strings::getNextLetterInAlphabet('m'), 'n');
    EXPECT_EQ(Strings::getNextLetterInAlphabet('z'), 'a');
    EXPECT_EQ(Strings::getNextLetterInAlphabet('Z'), 'A');
    // '[' directly follows 'Z' in ASCII, so it catches a range check that is one too wide.
    EXPECT_DEATH(Strings::getNextLetterInAlphabet('['), "curLetter is not a letter!");
}

TEST(StringUtilitiesTest, UrlTexts) {
    EXPECT_EQ(Strings::urlEncode("Zoë & co/-._~9"), "Zo%c3%ab+%26+co%2f-._~9");
    EXPECT_EQ(Strings::urlDecode("Zo%C3%ab+%26"), "Zoë+&");
    // A percent sign without two hex digits after it, even at the very end, passes through
    // unchanged.
    EXPECT_EQ(Strings::urlDecode("100%, %zz %4g %4"), "100%, %zz %4g %4");
    EXPECT_EQ(Strings::buildUrl({"http://host", "patches/", "1.0", "toc"}), "http://host/patches/1.0/toc");
}

TEST(StringUtilitiesTest, FileNameParts) {
    EXPECT_EQ(Strings::stripFilePathAndExtension("res/art/tile.big.png"), "tile.big");
    EXPECT_EQ(Strings::stripFilePathAndExtension("v1.2/map"), "map");
    EXPECT_EQ(Strings::getFileExtension("tile.big.png"), ".png");
    EXPECT_EQ(Strings::getFileExtension("lexicon"), "");
}

TEST(StringUtilitiesTest, SplittingJoiningAndTrimming) {
    // Each character of the second argument separates by itself, and empty pieces are dropped;
    // join, in contrast, keeps an empty item.
    EXPECT_THAT(Strings::split("/a//b,c/", "/,"), ElementsAre("a", "b", "c"));
    EXPECT_THAT(Strings::split("//", "/"), IsEmpty());
    EXPECT_EQ(Strings::join({"", "a", "a"}, ", "), ", a, a");
    EXPECT_EQ(Strings::stringBeforeWhitespace("Ada Lovelace"), "Ada");

    std::string text = " \t a b\r\n", blank = " \v";
    Strings::trimWhitespace(text);
    Strings::trimWhitespace(blank);
    EXPECT_EQ(text, "a b");
    EXPECT_EQ(blank, "");
}

TEST(StringUtilitiesTest, ReplacingSymbols) {
    EXPECT_EQ(Strings::replaceSymbol("# and #", "#", "5"), "5 and #");
    EXPECT_EQ(Strings::replaceSymbol("none", "#", "5"), "none");
    // The replacement contains the symbol, so the search must go on behind the inserted text or it
    // would never end.
    EXPECT_EQ(Strings::replaceAllSymbols("# and #", "#", "#1"), "#1 and #1");
}

TEST(StringUtilitiesTest, ShorteningNeverCutsACharacterInTwo) {
    EXPECT_EQ(Strings::concatenateString("abcdefghij", 10), "abcdefghij");
    EXPECT_EQ(Strings::concatenateString("abcdefghij", 8), "abcd...");
    // The euro sign takes bytes 2 to 4. Keeping four bytes, as above, would split it, so the cut
    // moves back to "ab".
    EXPECT_EQ(Strings::concatenateString("ab€cdefgh", 8), "ab...");
}

TEST(StringUtilitiesTest, Numbers) {
    EXPECT_EQ(Strings::getNumberWithCommas(0), "0");
    EXPECT_EQ(Strings::getNumberWithCommas(999), "999");
    EXPECT_EQ(Strings::getNumberWithCommas(1'000'005), "1,000,005");
    // Six digits fill two whole groups, so no comma may follow the minus sign.
    EXPECT_EQ(Strings::getNumberWithCommas(-123'456), "-123,456");

    bool flag = false;
    EXPECT_TRUE(Strings::parse("true", flag));
    // A text that cannot be parsed leaves the target as it was.
    EXPECT_FALSE(Strings::parse("0", flag));
    EXPECT_TRUE(flag);
}

TEST(TimeUtilitiesTest, ClockTexts) {
    EXPECT_EQ(Time::convertSecondsToHoursMinutesSeconds(3725), "01:02:05");
    EXPECT_EQ(Time::convertSecondsToHoursMinutesSeconds(360'000), "100:00:00");
    EXPECT_EQ(Time::convertSecondsToHoursMinutesSeconds(-61), "00:00:00");
}

/// Five hours behind UTC in winter, four in summer.
class EasternTimeTest : public testing::Test {
protected:
    static constexpr std::int64_t WINTER_NOON_UTC = 1'736'942'400;
    static constexpr std::int64_t SUMMER_NOON_UTC = 1'752'580'800;
    static constexpr int HOUR = Time::SECONDS_PER_HOUR;

    EasternTimeTest() { setZone("EST5EDT,M3.2.0,M11.1.0"); }
    ~EasternTimeTest() override { setZone("UTC"); }

    static void setZone(const char* zone) {
        setenv("TZ", zone, 1);
        tzset();
    }
};

TEST_F(EasternTimeTest, UtcTextsIgnoreTheZoneAndTheSeason) {
    const std::string format = "%Y-%m-%dT%H:%M:%S";
    EXPECT_EQ(Time::getTimeInGMT("2025-01-15T12:00:00+0000", format), WINTER_NOON_UTC);
    EXPECT_EQ(Time::getTimeInGMT("2025-07-15T12:00:00+0000", format), SUMMER_NOON_UTC);
    EXPECT_EQ(Time::getTimeInGMT("yesterday", format), 0);
}

TEST_F(EasternTimeTest, TheTimeOfDayIsLocalAndItsBoundsAreStrict) {
    // Noon UTC is 07:00 in winter and 08:00 in summer here, hence the 7 and 8 hours.
    EXPECT_EQ(Time::getMidnight(WINTER_NOON_UTC), WINTER_NOON_UTC - 7 * HOUR);
    EXPECT_EQ(Time::getSecondsSinceMidnight(SUMMER_NOON_UTC), 8 * HOUR);
    EXPECT_TRUE(Time::isBetweenToday(SUMMER_NOON_UTC, 7 * HOUR, 9 * HOUR));
    EXPECT_FALSE(Time::isBetweenToday(SUMMER_NOON_UTC, 8 * HOUR, 9 * HOUR));
    EXPECT_FALSE(Time::isBetweenToday(SUMMER_NOON_UTC, 7 * HOUR, 8 * HOUR));
}

}  // namespace
}  // namespace engine
