#include "stage/java/JavaClass.h"

#include <thread>

#include "support/HostTest.h"

namespace stage {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr JavaClass ECHO_CLASS("com.mervo.testing.Echo");

std::vector<std::string> gMisses;

void noteMiss(const JavaMethod& missing) { gMisses.push_back(std::string(missing.name) + missing.signature); }

class JavaClassTest : public support::HostTest {
protected:
    JavaClassTest() { gMisses.clear(); }
};

TEST_F(JavaClassTest, EveryKindOfValueCrossesUnchanged) {
    EXPECT_EQ(ECHO_CLASS.callStatic<std::string>("describe", "é\0😀"s, true, -7, 1LL << 40, 0.5),
              "3 é\0😀 true -7 1099511627776 0.5"s);
    EXPECT_EQ(ECHO_CLASS.callStatic<std::string>("nothing"), "");
    EXPECT_EQ(JavaClass("java/lang/Long").callStatic<std::int64_t>("parseLong", "-9000000000"), -9'000'000'000);

    JNIEnv* env = java::env();
    jstring word = java::newString(env, "tile");
    EXPECT_EQ(JavaClass("java.lang.String").call<std::string>(word, "concat", "s"), "tiles");
    env->DeleteLocalRef(word);
}

TEST_F(JavaClassTest, AMissIsReportedAndLeavesNoExceptionPending) {
    EXPECT_EQ(JavaClass("com.mervo.testing.Echo", noteMiss).callStatic<int>("describe", "x", 1L), 0);
    JavaClass("com.mervo.Nowhere", noteMiss).callStatic("run", false);
    ECHO_CLASS.callStatic("absent");

    EXPECT_THAT(gMisses, ElementsAre("describe(Ljava/lang/String;J)I", "run(Z)V"));
    EXPECT_FALSE(java::env()->ExceptionCheck());
}

TEST_F(JavaClassTest, WhatAMethodThrowsIsLoggedAndCleared) {
    EXPECT_EQ(JavaClass("java.lang.Integer").callStatic<int>("parseInt", "seven"), 0);
    EXPECT_FALSE(java::env()->ExceptionCheck());
    EXPECT_THAT(log(), HasSubstr("java.lang.Integer.parseInt threw java.lang.NumberFormatException"));
}

TEST_F(JavaClassTest, AnyThreadMayCallAndIsDetachedWhenItEnds) {
    const int threadsBefore = ECHO_CLASS.callStatic<int>("threadCount");
    constexpr int VISITORS = 20;
    for (int i = 0; i < VISITORS; ++i) {
        std::thread([] {
            EXPECT_TRUE(ECHO_CLASS.callStatic<bool>("isOnDaemonThread"));
            // The virtual machine's checks warn, which fails the test, if local references pile up.
            for (int call = 0; call < 100; ++call)
                ECHO_CLASS.callStatic<std::string>("describe", "a", true, 1, 1L, 1.0);
        }).join();
    }
    EXPECT_LT(ECHO_CLASS.callStatic<int>("threadCount"), threadsBefore + VISITORS / 2);
}

TEST_F(JavaClassTest, WithoutAVirtualMachineCallsGiveNothingAndAreNoMiss) {
    JavaVM* machine = java::vm();
    java::setVm(nullptr);
    EXPECT_EQ(JavaClass("java.lang.Integer", noteMiss).callStatic<int>("parseInt", "7"), 0);
    java::setVm(machine);
    EXPECT_THAT(gMisses, ElementsAre());
}

}  // namespace
}  // namespace stage
