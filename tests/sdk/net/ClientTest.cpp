#include "qpx/net/Client.h"

#include <chrono>
#include <thread>

#include "qpx/jni/CXXContext.h"
#include "qpx/net/Storage.h"
#include "support/Answers.h"
#include "support/HostTest.h"
#include "support/JniReferences.h"

extern "C" void Java_com_mervo_core_net_jni_Request_nativeHttpRequestCompleteCallback(JNIEnv*, jclass, jlong, jint,
                                                                                      jbyteArray, jobject);

namespace QPX::Net {
namespace {

using support::Fault;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class ClientTest : public support::HostTest {
protected:
    Response get(const std::string& path, const Client& client) {
        client.submitRequest(client.createRequest(HttpMethod::GET, path, mAnswers.receiver()));
        return mAnswers.next();
    }

    support::Answers<Response> mAnswers;
    Client mClient{setting("restUrl")};
};

TEST_F(ClientTest, SavingABlobTwiceConflictsAndAStoppedServerGivesStatusZeroOnce) {
    setSetting("appId", "1234567");
    restartHost();
    const support::User user = server.anonymousUser();
    server.setPlayerId(user, "P1");

    Storage storage;
    storage.setHeader("Authorization", "token " + user.token);
    const auto save = [&] {
        storage.savePrivateBlob("1234567", "userblob", "P1", {"", "true", "{}"}, mAnswers.receiver());
        return mAnswers.next();
    };

    EXPECT_TRUE(save().succeeded());
    const support::Exchange sent = server.requests("PUT").at(0);
    EXPECT_EQ(sent.target, "/storage/v1/app/1234567/privateBlob/userblob/user/P1");
    EXPECT_EQ(sent.body, "{\"payload\":{\"cas\":\"\",\"create-on-null\":\"true\",\"value\":\"{}\"}}\n");

    const Response conflict = save();
    EXPECT_EQ(conflict.status, 400);
    EXPECT_THAT(conflict.body, HasSubstr("error_data"));

    support::java("SdkProbe.stopServer");
    EXPECT_EQ(save().status, 0);
    restartHost();
    EXPECT_EQ(mAnswers.count(), 3);
}

TEST_F(ClientTest, ARequestKeepsItsAddressAndHeadersAndOutlivesItsClient) {
    server.fail("/location/ip", Fault::Held);
    {
        Client client(setting("restUrl"));
        client.setHeader("Authorization", "old");
        const Request request = client.createRequest(HttpMethod::GET, "/location/ip", mAnswers.receiver());
        client.setBaseUrl("http://127.0.0.1:1");
        client.setHeader("Authorization", "new");
        client.submitRequest(request);
    }
    server.heal();

    const Response response = mAnswers.next();
    EXPECT_EQ(response.status, 200);
    EXPECT_THAT(response.headers, testing::Contains(testing::Pair("Date", HasSubstr("GMT"))));
    EXPECT_EQ(server.requests().at(0).header("Authorization"), "old");
}

TEST_F(ClientTest, ARequestsOwnChangesLeaveItsClientAlone) {
    mClient.setHeader("Kept", "1");
    mClient.setHeader("Dropped", "2");
    Request request = mClient.createRequest(HttpMethod::PUT, "", Completion());
    request.setHeader("kept", "3");
    request.removeHeader("Dropped");

    EXPECT_EQ(request.getHeader("Kept") + request.getHeader("Dropped"), "3");
    EXPECT_EQ(mClient.getHeader("Kept") + mClient.getHeader("Dropped"), "12");
    mClient.removeHeaders();
    EXPECT_EQ(mClient.getHeader("Kept"), "");
}

TEST_F(ClientTest, BodiesTravelAsUtf8AndKeepTheirNuls) {
    const std::string body("é\0😀", 7);
    server.answer("/echo", 200, body);
    Request request = mClient.createRequest(HttpMethod::POST, "/echo", mAnswers.receiver());
    EXPECT_EQ(request.getHttpBody(), "");
    request.setHttpBody(body);
    EXPECT_EQ(request.getHttpBody(), "é");
    mClient.submitRequest(request);

    EXPECT_EQ(mAnswers.next().body, body);
    EXPECT_EQ(server.requests().at(0).body, body);
}

TEST_F(ClientTest, AResponderHearsOfSuccessOnlyForTheTwoHundreds) {
    struct Recorder : Responder {
        void requestSucceeded(const Response&) override { succeeded.add(true); }
        void requestFailed(const Response&) override { succeeded.add(false); }
        support::Answers<bool> succeeded;
    } responder;

    for (const auto& [status, success] : {std::pair{200, true}, {299, true}, {300, false}, {500, false}}) {
        server.answer("/status", status, "{}");
        mClient.submitRequest(mClient.createRequest(HttpMethod::GET, "/status", &responder));
        EXPECT_EQ(responder.succeeded.next(), success) << status;
    }
}

TEST_F(ClientTest, ARequestThatGetsNowhereHasStatusZeroAndLogsNoToken) {
    server.fail("/refused", Fault::Refused);
    EXPECT_EQ(get("/refused?access_token=SECRET", mClient).status, 0);
    EXPECT_EQ(get("/not a path?access_token=SECRET", mClient).status, 0);
    EXPECT_EQ(get("/no/base?access_token=SECRET", Client()).status, 0);

    mClient.setHeader("Authorization", "SECRET\nInjected: 1");
    EXPECT_EQ(get("/location/ip", mClient).status, 0);
    mClient.removeHeaders();
    setOnline(false);
    EXPECT_EQ(get("/location/ip", mClient).status, 0);

    EXPECT_THAT(server.requests("/location"), IsEmpty());
    EXPECT_THAT(log(), Not(HasSubstr("SECRET")));
}

TEST_F(ClientTest, ARequestThatCannotBeQueuedIsAnsweredAtOnceAndOnlyOnce) {
    const Request request = mClient.createRequest(HttpMethod::GET, "/location/ip", mAnswers.receiver());
    CXXContext::destroyCXXContext();
    mClient.submitRequest(request);
    mClient.submitRequest(request);
    ASSERT_EQ(mAnswers.count(), 1);
    EXPECT_EQ(mAnswers.next().status, 0);
}

TEST_F(ClientTest, ShutdownAnswersARequestThatIsStillOut) {
    server.fail("/location/ip", Fault::Held);
    const Request request = mClient.createRequest(HttpMethod::GET, "/location/ip", mAnswers.receiver());
    mClient.submitRequest(request);
    mClient.submitRequest(request);
    restartHost();
    ASSERT_EQ(mAnswers.count(), 1);
    EXPECT_EQ(mAnswers.next().status, 0);
}

TEST_F(ClientTest, ACompletionIsFreedWhetherOrNotItRuns) {
    const auto calls = std::make_shared<int>();
    const auto complete = [&] {
        auto* completion = new Completion([calls](const Response&) { ++*calls; });
        Java_com_mervo_core_net_jni_Request_nativeHttpRequestCompleteCallback(
            support::jniEnv(), nullptr, reinterpret_cast<jlong>(completion), 200, nullptr, nullptr);
    };
    mClient.createRequest(HttpMethod::GET, "/never/submitted", [calls](const Response&) { ++*calls; });
    complete();
    CXXContext::destroyCXXContext();
    complete();

    EXPECT_EQ(*calls, 1);
    EXPECT_EQ(calls.use_count(), 1);
}

/// The JNI references held once they have stayed the same for a while. An answer reaches the test just before the
/// thread that gave it lets go of what it held, so a count taken at once may still see that.
long settledJniReferences() {
    constexpr auto PAUSE = std::chrono::milliseconds(10);
    constexpr int STEADY_READINGS = 10;
    constexpr int MOST_READINGS = 500;
    long count = support::countJniReferences();
    for (int steady = 0, readings = 0; steady < STEADY_READINGS && readings < MOST_READINGS; ++readings) {
        std::this_thread::sleep_for(PAUSE);
        const long now = support::countJniReferences();
        steady = now == count ? steady + 1 : 0;
        count = now;
    }
    return count;
}

TEST_F(ClientTest, RequestsLeaveNoReferencesBehind) {
    const auto work = [&] {
        for (int i = 0; i < 20; ++i) get("/location/ip", Client(mClient.getBaseUrl()));
    };
    work();
    const long before = settledJniReferences();
    work();
    EXPECT_EQ(settledJniReferences(), before);
}

}  // namespace
}  // namespace QPX::Net
