/*
 * Checks the key-value storage: values keep their content after the process that wrote them is
 * killed, a missing key reads as defaults, and expiry hides a value from readers who ask for that.
 * The tests move the clock themselves, so they can check both sides of a limit to the second.
 */
#include "engine/globals/bridge/android/Storage.h"
#include "engine/utilities/TimeUtilities.h"
#include "support/HostTest.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using namespace support;
using namespace testing;

class StorageTest : public HostTest {
protected:
    Storage storage;
};

TEST_F(StorageTest, EveryKindOfValueSurvivesAKilledProcess) {
    // Holds an accent, a character that takes four bytes in UTF-8, and a quote that would end an
    // SQL string literal.
    const std::string text = "caf\u00e9 \U0001F30D '; DROP TABLE entries";
    runAndKill([&] {
        storage.store("text", text, 0);
        // Must stay text: read back through a number it would lose its zeros.
        storage.store("digits", "007", 0);
        // Too big for 32 bits, so any narrowing on the way shows.
        storage.store("big", 1LL << 40, 0);
        storage.store("small", -7, 0);
        storage.store("flag", true, 0);
        storage.store("removed", "soon", 0);
        storage.remove("removed");
    });

    EXPECT_EQ(storage.getString("text"), text);
    EXPECT_EQ(storage.getString("digits"), "007");
    EXPECT_EQ(storage.getLongLong("big"), 1LL << 40);
    EXPECT_EQ(storage.getInt("small"), -7);
    EXPECT_TRUE(storage.getBool("flag"));
    EXPECT_EQ(storage.getString("removed"), "");
}

TEST_F(StorageTest, AMissingKeyIsExpiredAndReadsAsTheDefaults) {
    EXPECT_TRUE(storage.isTTLExpired("missing"));
    EXPECT_EQ(storage.getLong("missing"), -1);
    EXPECT_FALSE(storage.getBool("missing"));
}

TEST_F(StorageTest, ExpiryHidesAValueOnlyFromReadersWhoAsk) {
    storage.store("hour", "a", 3600);
    storage.store("at once", "b", Storage::EXPIRES_AT_ONCE);
    storage.store("never", "c", Storage::NEVER_EXPIRES);
    EXPECT_TRUE(storage.isTTLExpired("at once"));

    advanceClock(3599s);
    EXPECT_EQ(storage.getString("hour", true), "a");

    // 3599 + 1 = 3600: the value is hidden as soon as its age reaches the limit.
    advanceClock(1s);
    EXPECT_EQ(storage.getString("hour", true), "");
    EXPECT_EQ(storage.getString("hour", false), "a");
    EXPECT_EQ(storage.getString("at once", false), "b");
    EXPECT_FALSE(storage.isTTLExpired("never"));
}

TEST_F(StorageTest, TheLaunchIsStampedOnTheNativeSteadyClock) {
    advanceClock(250ms);
    // The test never stores this stamp itself. The difference is exactly the 250 ms just added,
    // which holds only if both times come from the same clock.
    EXPECT_EQ(TimeUtilities::getCurrentSteadyTimeInMilliseconds() - storage.getLongLong("sessionStartTimeStamp"), 250);
}

}  // namespace
}  // namespace engine
