/*
 * Calls the Java side of the listener proxies by hand instead of waiting for a server to answer,
 * and checks what the native listeners hear. A native listener is enrolled with its dispatcher,
 * which hands back a Java proxy; calls on that proxy return to the listener with user data kept on
 * the native side. The last two tests turn to ownership: how C++ handles and their copies hold one
 * Java object.
 */
#include "qpx/economy/ProxiedEconomyListeners.h"
#include "qpx/jni/CXXContext.h"
#include "qpx/jni/JavaClass.h"
#include "sdk/economy/EconomyTest.h"

namespace QPX {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using JavaRequestListener = JavaClass<"com/mervo/sdk/economy/listener/GenericRequestListener">;
using JavaStartupListener = JavaClass<"com/mervo/sdk/economy/listener/StartupListener">;
using JavaDelegate = JavaClass<"com/mervo/sdk/economy/EconomyListener">;

/// Notes the user data of each success in a list that outlives it.
template <class Listener>
class Successes : public Listener {
public:
    explicit Successes(std::vector<void*>& heard) : mHeard(heard) {}

    void onSuccess(void* userData) override { mHeard.push_back(userData); }
    void onError(EconomyErrorCode, const std::string& message, void*) override { ADD_FAILURE() << message; }

private:
    std::vector<void*>& mHeard;
};

/// Plays Java's part by hand, on the real proxies.
class EconomyListenersTest : public EconomyTest {
protected:
    static LocalRef enroll(EconomyRequestListener& listener) {
        return economyDispatcher<ProxiedEconomyRequestListener>().enroll(listener);
    }

    // The Java method takes no arguments, so the user data that reaches `heard` has to be supplied
    // by the native side.
    static void succeed(const LocalRef& proxy) { JavaRequestListener::call<"onSuccess", "()V">(proxy); }

    std::vector<void*> heard;
    int first = 0;
    int second = 0;
};

// Three enrollments meet four calls, so one call goes unheard. The second enrollment is made while
// the first is still open: it yields the same proxy, and its answer carries null instead of
// &second.
TEST_F(EconomyListenersTest, AOneShotListenerHearsOneAnswerPerRequest) {
    Successes<EconomyRequestListener> listener(heard);
    listener.setUserData(&first);
    const LocalRef proxy = enroll(listener);
    listener.setUserData(&second);
    EXPECT_TRUE(support::jniEnv()->IsSameObject(proxy.get(), enroll(listener).get()));

    for (int i = 0; i < 3; ++i) succeed(proxy);
    succeed(enroll(listener));

    EXPECT_THAT(heard, ElementsAre(&first, nullptr, &second));
}

// Unlike the one-shot listener, a second enrollment with new user data changes nothing here: both
// answers carry &first.
TEST_F(EconomyListenersTest, AStartupListenerKeepsItsFirstUserData) {
    Successes<EconomyStartupListener> listener(heard);
    for (int* userData : {&first, &second}) {
        listener.setUserData(userData);
        JavaStartupListener::call<"onSuccess", "()V">(
            economyDispatcher<ProxiedEconomyStartupListener>().enroll(listener));
    }
    EXPECT_THAT(heard, ElementsAre(&first, &first));
}

TEST_F(EconomyListenersTest, AnAnswerForADestroyedListenerIsDropped) {
    auto listener = std::make_unique<Successes<EconomyRequestListener>>(heard);
    const LocalRef proxy = enroll(*listener);
    // The local reference keeps the proxy alive, so the call below reaches a proxy whose native
    // listener is gone.
    listener.reset();

    succeed(proxy);
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(EconomyListenersTest, ARequestInWhichJavaThrowsIsAnsweredAtOnce) {
    Answer<EconomyStartupListener> answer;
    // Nothing has called initialize(), so Java throws. The checks read the answer without await(),
    // which means it must be there when startup() returns.
    economy().startup(EconomySnid::ANONYMOUS, player.qid, player.token, player.qid, player.id, -1, -1, answer);

    EXPECT_EQ(answer.error, EconomyErrorCode::UnknownError);
    EXPECT_THAT(answer.message, HasSubstr("not been initialized"));
}

TEST_F(EconomyListenersTest, MissingArgumentsReadAsEmpty) {
    auto& dispatcher = economyDispatcher<ProxiedEconomyDelegate>();
    const LocalRef proxy = dispatcher.enroll(events);
    JavaDelegate::call<"onTransactionWarning", "(Lcom/mervo/sdk/economy/model/TransactionRecord;)V">(proxy, nullptr);
    // A null string arrives as "", which leaves two spaces in "pending  @0".
    JavaDelegate::call<"onPurchaseSuccessPendingGrant", "(Ljava/lang/String;)V">(proxy, nullptr);
    // The id is the address of the EconomyListener base. The static_cast has to come first,
    // because a base may lie at another address than the whole object.
    const auto id = reinterpret_cast<CallId>(static_cast<EconomyListener*>(&events));
    CXXContext::notify(id, &dispatcher, "onPurchaseError", nullptr);
    // A name that matches no callback adds no event, hence three entries for four calls.
    CXXContext::notify(id, &dispatcher, "onSomethingElse", nullptr);

    EXPECT_THAT(events.take(), ElementsAre("doubtful null @0", "pending  @0", "error  0 @0"));
}

TEST_F(EconomyListenersTest, CopiesOfAHandleShareOneReferenceThatTheLastReleases) {
    JNIEnv* env = support::jniEnv();
    auto original = std::make_unique<EconomyPrice>(1.5, "EUR", true);
    auto copy = std::make_unique<EconomyPrice>(*original);
    // A weak reference does not keep the object alive, and it compares equal to null once the
    // object is collected.
    const jweak watch = env->NewWeakGlobalRef(copy->javaPeer().get());
    const auto isCollected = [&] {
        support::java("java.lang.System.gc");
        return env->IsSameObject(watch, nullptr);
    };

    original.reset();
    EXPECT_FALSE(isCollected());
    EXPECT_EQ(copy->getPrice(), 1.5);
    EXPECT_EQ(copy->getCurrencyCode(), "EUR");

    copy.reset();
    EXPECT_TRUE(isCollected());
    env->DeleteWeakGlobalRef(watch);
}

TEST_F(EconomyListenersTest, AManagerMadeFromAJavaObjectSharesItWithItsCopies) {
    JNIEnv* env = support::jniEnv();
    using JavaManager = JavaClass<"com/mervo/sdk/economy/EconomyManager">;
    const LocalRef java = JavaManager::callStatic<"getSharedManager", "()Lcom/mervo/sdk/economy/EconomyManager;">();
    // Two null references count as the same object in JNI, so a null here would let the comparison
    // below pass for nothing.
    ASSERT_TRUE(java);

    auto original = std::make_unique<EconomyManager>(java);
    const EconomyManager copy(*original);
    original.reset();
    EXPECT_TRUE(env->IsSameObject(copy.javaPeer().get(), java.get()));
    EXPECT_EQ(EconomyManager::getSharedManager()->javaPeer().get(), nullptr);
}

}  // namespace
}  // namespace QPX
