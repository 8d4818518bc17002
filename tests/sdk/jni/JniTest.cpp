#include <unistd.h>

#include <future>
#include <thread>

#include "qpx/jni/CXXContext.h"
#include "qpx/jni/CXXUtil.h"
#include "qpx/jni/JavaClass.h"
#include "qpx/jni/JavaValues.h"
#include "qpx/net/Client.h"
#include "support/HostTest.h"
#include "support/JniReferences.h"

namespace QPX {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;

constexpr char PROBE[] = "com/mervo/testing/SdkProbe";
using Probe = JavaClass<PROBE>;

using JniTest = support::HostTest;

bool resolves(const JavaMember& member) {
    const LocalFrame frame;
    const jclass type = JNIContext::getClassRef(member.className);
    switch (member.kind) {
        case JavaMember::Kind::Class:
            return type;
        case JavaMember::Kind::Method:
            return JNIContext::getMethodID(type, member.name, member.signature);
        case JavaMember::Kind::StaticMethod:
            return JNIContext::getStaticMethodID(type, member.name, member.signature);
        case JavaMember::Kind::StaticField:
            return JNIContext::getStaticFieldID(type, member.name, member.signature);
        case JavaMember::Kind::EnumConstant:
            return JNIContext::toJEnum(type, member.name);
    }
    return false;
}

std::string arrayText(const char* signature, jarray array) {
    return JNIContext::getUTFString(
        JNIContext::invokeStaticStringMethod("java/util/Arrays", "toString", signature, array));
}

/// Notes the calls that reach it.
struct Dispatcher final : ProxiedCallback {
    jobject callMethod(CallId id, const std::string& name, jobjectArray) override {
        calls.emplace_back(id, name);
        return nullptr;
    }

    std::vector<std::pair<CallId, std::string>> calls;
};

TEST_F(JniTest, EveryJavaNameThatNativeCodeUsesResolves) {
    std::set<std::string> names;
    for (const JavaMember& member : JavaMember::all()) {
        EXPECT_TRUE(resolves(member)) << member.className << " " << member.name << " " << member.signature;
        names.insert(member.name);
    }
    // The list holds the library's calls, including those that nothing has made yet.
    EXPECT_THAT(names, testing::IsSupersetOf({"generateRequest", "publishFeedOnSN", "GooglePlay", "DEFAULT_SOUND"}));
}

TEST_F(JniTest, ANativeThreadLoadsSdkClassesAndKeepsTextIntact) {
    ASSERT_EQ(support::java("java.lang.System.getProperty", "file.encoding"), "US-ASCII");
    std::thread([] {
        EXPECT_TRUE(LocalRef(JNIContext::getClassRef("com/mervo/core/net/jni/Client")));
        Net::Client client;
        client.setHeader("Name", "é😀");
        EXPECT_EQ(client.getHeader("Name"), "é😀");
        EXPECT_EQ((JavaClass<"java/lang/String">::call<"length", "()I">(toJavaObject("é😀"))), 3);
    }).join();
}

TEST_F(JniTest, AnExceptionGivesZeroAndItsMessageOnThatThreadOnly) {
    CXXContext::clearException();
    std::thread([] {
        EXPECT_EQ((Probe::callStatic<"fail", "(Ljava/lang/String;)I">("boom")), 0);
        EXPECT_TRUE(JNIContext::exceptionOccurred());
        EXPECT_EQ(JNIContext::errorCode(), 0);

        EXPECT_TRUE(Probe::create());
        EXPECT_FALSE(JNIContext::exceptionOccurred());
        EXPECT_EQ(CXXContext::exceptionMessage(), "boom");
    }).join();
    EXPECT_EQ(CXXContext::exceptionMessage(), "");
    EXPECT_THAT(log(), HasSubstr("JNIContext: boom"));
}

TEST_F(JniTest, AnUnreadableExceptionSetsTheErrorCodeUntilItIsCleared) {
    Probe::callStatic<"failUnreadably", "()I">();
    EXPECT_EQ(JNIContext::errorCode(), -1);
    EXPECT_EQ(CXXContext::exceptionMessage(), "Unable to invoke getMessage on java/lang/Throwable");
    CXXContext::clearException();
    EXPECT_EQ(JNIContext::errorCode(), 0);
}

TEST_F(JniTest, TheVmExitsWhileAnAttachedThreadStillRuns) {
    const auto exitWithAnAttachedThread = [this] {
        alarm(PATIENCE.count());
        std::promise<void> attached;
        std::thread([&] {
            Probe::create();
            attached.set_value();
            pause();
        }).detach();
        attached.get_future().wait();

        JavaVM* vm = nullptr;
        support::jniEnv()->GetJavaVM(&vm);
        stopHost();
        std::_Exit(vm->DestroyJavaVM());
    };
    EXPECT_EXIT(exitWithAnAttachedThread(), testing::ExitedWithCode(JNI_OK), "");
}

TEST_F(JniTest, WhatCannotBeCalledGivesZero) {
    const LocalFrame frame;
    const jobject text = JNIContext::toJString("7");
    EXPECT_EQ(JNIContext::invokeIntMethod(text, "no/such/Class", "length", "()I"), 0);
    EXPECT_EQ(JNIContext::invokeIntMethod(text, "java/lang/String", "lenght", "()I"), 0);
    EXPECT_EQ(JNIContext::invokeIntMethod(nullptr, "java/lang/String", "length", "()I"), 0);
    EXPECT_EQ(JNIContext::intValue(text), 0) << "an object of another class";
    EXPECT_EQ(JNIContext::getUTFString(JNIContext::toIntObject(7)), "");
    EXPECT_EQ(JNIContext::readLongField(text, PROBE, "big", "J"), 0);
    EXPECT_EQ(JNIContext::toJEnum(JNIContext::getClassRef("java/time/Month"), "SMARCH"), nullptr);
    EXPECT_EQ(JNIContext::readIntObjectArrayElement(JNIContext::createStringArrayFromVector({}), 0), 0);
    EXPECT_TRUE(JNIContext::invokeStaticVoidMethod(PROBE, "missing", "()V")) << "an exception was recorded";
    EXPECT_FALSE(support::jniEnv()->ExceptionCheck());
}

TEST_F(JniTest, ArgumentsAreWidenedToTheirSignatureAndFieldsAreRead) {
    const LocalFrame frame;
    EXPECT_EQ((Probe::callStatic<"join", "(ZIJDLjava/lang/String;)Ljava/lang/String;">(true, 2, -3, 4, "five")),
              "true 2 -3 4.0 five");

    const jobject probe = JNIContext::createNewObjectRef(PROBE);
    EXPECT_EQ(JNIContext::getUTFString(JNIContext::getClassName(probe)), "com.mervo.testing.SdkProbe");
    EXPECT_EQ(JNIContext::readLongField(probe, PROBE, "big", "J"), 1LL << 40);
    EXPECT_EQ(JNIContext::getUTFString(JNIContext::readStringField(probe, PROBE, "word", "Ljava/lang/String;")),
              "tile");
    EXPECT_EQ(JNIContext::readStaticFloatField(PROBE, "half", "F"), 0.5f);
}

TEST_F(JniTest, EveryPrimitiveSurvivesBoxing) {
    const LocalFrame frame;
    const auto check = [](auto value, auto box, auto unbox, auto isBox) {
        EXPECT_EQ(unbox(box(value)), value);
        EXPECT_TRUE(isBox(box(value)));
        EXPECT_FALSE(isBox(JNIContext::toJString("")));
    };
    using J = JNIContext;
    check(jboolean{1}, J::toBooleanObject, J::booleanValue, J::isBooleanObject);
    check(jbyte{-5}, J::toByteObject, J::byteValue, J::isByteObject);
    check(jchar{0xFFFE}, J::toCharObject, J::charValue, J::isCharObject);
    check(jshort{-300}, J::toShortObject, J::shortValue, J::isShortObject);
    check(jint{-70'000}, J::toIntObject, J::intValue, J::isIntObject);
    check(jlong{-(1LL << 40)}, J::toLongObject, J::longValue, J::isLongObject);
    check(1.5f, J::toFloatObject, J::floatValue, J::isFloatObject);
    check(0.1, J::toDoubleObject, J::doubleValue, J::isDoubleObject);
}

TEST_F(JniTest, ArraysTextsAndMapsConvert) {
    const LocalFrame frame;
    const long longs[] = {1, -1};
    const bool flags[] = {true, false};
    const char letters[] = {'a', '\xFD'};
    EXPECT_EQ(arrayText("([J)Ljava/lang/String;", JNIContext::createLongArray(longs[0], 2)), "[1, -1]");
    EXPECT_EQ(arrayText("([Z)Ljava/lang/String;", JNIContext::createBooleanArray(flags[0], 2)), "[true, false]");
    EXPECT_EQ(arrayText("([C)Ljava/lang/String;", JNIContext::createCharArray(letters[0], 2)), "[a, \uFFFD]");
    EXPECT_EQ(arrayText("([Ljava/lang/Object;)Ljava/lang/String;", JNIContext::createStringArrayFromVector({"x", "y"})),
              "[x, y]");

    const signed char bytes[] = {'a', 0, 'b'};
    const std::string withNul("a\0b", 3);
    EXPECT_EQ(JNIContext::getStringFromByteArray(JNIContext::createByteArray(bytes[0], 3)), withNul);
    EXPECT_EQ(JNIContext::getUTFString(JNIContext::toJString(withNul)), "a");

    const LocalRef map = toJavaMap(std::map<std::string, int>{{"b", 2}});
    JavaClass<"java/util/Map">::call<"put", "(Ljava/lang/Object;Ljava/lang/Object;)Ljava/lang/Object;">(map, "a",
                                                                                                        nullptr);
    EXPECT_THAT(JNIContext::getStringMap(map.get()), ElementsAre(Pair("a", ""), Pair("b", "2")));
    EXPECT_THAT(JNIContext::getStringMap(nullptr), IsEmpty());
}

TEST_F(JniTest, ARetainedReferenceOutlivesItsFrameUntilItIsReleased) {
    toJavaObject("warm up");
    const long before = support::countJniReferences();
    jobject retained = nullptr;
    {
        const LocalFrame frame;
        JNIContext::toJString("dropped");
        retained = JNIContext::toJString("kept");
        EXPECT_EQ(JNIContext::retainObjectRef(retained), 0);
        EXPECT_EQ(support::countJniReferences(), before + 2);
    }
    std::thread([&] { EXPECT_EQ(JNIContext::getUTFString(retained), "kept"); }).join();
    EXPECT_EQ(JNIContext::releaseObjectRef(retained), 0);
    EXPECT_EQ(JNIContext::retainObjectRef(retained), -1);
    EXPECT_EQ(support::countJniReferences(), before);
}

TEST_F(JniTest, AProxyForwardsOnlyItsListenersMethods) {
    Dispatcher dispatcher;
    const CallId id = CallId{1} << 40;
    const LocalRef proxy = CXXContext::createProxiedCallback(id, dispatcher, "java/util/function/BooleanSupplier");
    EXPECT_TRUE((Probe::callStatic<"exercise", "(Ljava/util/function/BooleanSupplier;)Z">(proxy)));
    EXPECT_THAT(dispatcher.calls, ElementsAre(Pair(id, "getAsBoolean")));
    EXPECT_FALSE(CXXContext::createProxiedCallback(id, dispatcher, "no/such/Listener"));
}

TEST_F(JniTest, RegistriesReplaceAndForgetWithoutInvalidatingWhatWasFound) {
    const CallId id = CXXContext::newCallId();
    int first = 0;
    int second = 0;
    CXXContext::registerUserData(id, &first);
    CXXContext::registerUserData(id, &second);
    EXPECT_EQ(CXXContext::deregisterUserData(id), &second);
    EXPECT_EQ(CXXContext::deregisterUserData(id), std::nullopt);
    EXPECT_EQ(CXXContext::findUserData(id), nullptr);

    CXXContext::registerProxyComponent(id, toJavaObject("proxy"));
    const LocalRef found = CXXContext::findProxyComponent(id);
    std::thread([id] { CXXContext::deregisterProxyComponent(id); }).join();
    EXPECT_EQ(toText(found), "proxy");
    EXPECT_FALSE(CXXContext::findProxyComponent(id));
}

TEST_F(JniTest, OnlySetAndroidContextReplacesTheContextAndTheOldOneStaysUsable) {
    using JavaContext = JavaClass<"com/mervo/sdk/cxx/CXXContext">;
    const jobject first = CXXContext::getAndroidContext();
    const LocalRef second = JavaClass<"android/app/Activity">::create();

    EXPECT_TRUE((JavaContext::callStatic<"createNativeContext", "(Landroid/content/Context;)Z">(second)));
    EXPECT_EQ(CXXContext::getAndroidContext(), first);

    JavaContext::callStatic<"setAndroidContext", "(Landroid/content/Context;)V">(second);
    EXPECT_TRUE(support::jniEnv()->IsSameObject(CXXContext::getAndroidContext(), second.get()));
    EXPECT_TRUE(JNIContext::isInstanceOf(first, "android/app/Activity"));
}

TEST_F(JniTest, WithoutAContextNothingIsCalled) {
    Dispatcher dispatcher;
    auto client = std::make_unique<Net::Client>("http://127.0.0.1");
    CXXContext::destroyCXXContext();

    CXXContext::notify(1, &dispatcher, "onSuccess", nullptr);
    CXXContext::setAndroidContext(nullptr);
    EXPECT_THAT(dispatcher.calls, IsEmpty());
    EXPECT_EQ(client->getBaseUrl(), "");
    client.reset();

    EXPECT_FALSE(support::java("com.mervo.sdk.cxx.CXXContext.createNativeContext", Json::nullValue).asBool());
    EXPECT_EQ(CXXContext::sharedInstance(), nullptr);
    EXPECT_THAT(log(), HasSubstr("CXX Context failed to initialize"));
}

TEST_F(JniTest, ANotificationReachesTheStatusBarWithSoundAndVibration) {
    CXXUtil::postNotificationToStatusBar("android/app/Activity", {{"kKeyAlertMessage", "Lives are full"}});
    EXPECT_EQ(support::jsonText(support::java("SdkProbe.statusBarEntry", 0)),
              R"([16,3,"","Lives are full","android.app.Activity"])");
}

}  // namespace
}  // namespace QPX
