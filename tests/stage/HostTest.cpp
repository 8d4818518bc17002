#include "support/HostTest.h"

#include "stage/core/Log.h"
#include "stage/core/Settings.h"

namespace fs = std::filesystem;
using namespace support;
using testing::HasSubstr;
using testing::MatchesRegex;

TEST_F(HostTest, SettingsAreGeneratedOnceIntoAnOwnerOnlyFileAndReachTheLibrary) {
    const std::string secret = stage::Settings::get("appSecret");
    const std::string address = stage::Settings::get("restUrl");
    EXPECT_THAT(secret, MatchesRegex("[0-9a-f]{32}"));
    EXPECT_THAT(address, MatchesRegex("http://127.0.0.1:[1-9][0-9]+"));
    EXPECT_EQ(fs::status(dataFolder().parent_path() / "settings.properties").permissions(),
              fs::perms::owner_read | fs::perms::owner_write);

    setSetting("facebookUser", "Zoë \\ 😀");
    switchDevice("tablet");
    EXPECT_EQ(stage::Settings::get("appSecret"), secret);
    EXPECT_EQ(stage::Settings::get("facebookUser"), "Zoë \\ 😀");
    EXPECT_EQ(server.send("GET", "/location/ip").status, 200);
}

TEST_F(HostTest, JavaAndTheLibraryShareOneLogFile) {
    java("android.util.Log.i", "Left", "é");
    stage::log::write(stage::log::Priority::Warning, "Right", "😀");
    java("android.util.Log.i", "Left", "again");
    EXPECT_THAT(log(), HasSubstr("I/Left: é\nW/Right: 😀\nI/Left: again\n"));
}

TEST_F(HostTest, AKilledProcessLeavesItsFolderUsable) {
    runAndKill([&] { setSetting("dialog.login", "cancel"); });
    EXPECT_EQ(setting("dialog.login"), "cancel");
    EXPECT_EQ(server.send("GET", "/location/ip").status, 200);
}

TEST_F(HostTest, TheTimeServerTellsTheServersClock) {
    server.setClockOffset(3600);
    advanceClock(std::chrono::seconds(5));
    EXPECT_EQ(server.send("GET", setting("timeUrl")).header("Date"), "Mon, 02 Jun 2025 13:00:05 GMT");
    EXPECT_EQ(server.requests(TestServer::TIME_REQUEST).size(), 1u);
}

TEST_F(HostTest, AJniMistakeIsReported) {
    JNIEnv* env = jniEnv();
    const jclass system = env->FindClass("java/lang/System");
    env->CallStaticLongMethod(system, env->GetStaticMethodID(system, "nanoTime", "()J"));
    env->FindClass("java/lang/String");
    EXPECT_THAT(takeJniWarnings(), testing::ElementsAre(HasSubstr("without checking exceptions")));
}
