#include "stage/http/HttpClient.h"

#include <thread>

#include "stage/scene/Director.h"
#include "support/HostTest.h"

namespace stage {
namespace {

using namespace std::chrono_literals;
using support::Fault;
using testing::HasSubstr;
using testing::IsEmpty;

class HttpClientTest : public support::HostTest {
protected:
    ~HttpClientTest() override { Director::getInstance().shutDown(); }

    std::string urlOf(const std::string& path) const { return setting("restUrl") + path; }

    void request(const std::string& url, std::chrono::milliseconds timeout = HttpClient::DEFAULT_TIMEOUT) {
        const auto onAnswer = [this, gameThread = std::this_thread::get_id()](const HttpResponse& response) {
            EXPECT_EQ(std::this_thread::get_id(), gameThread);
            mAnswers.push_back(response);
        };
        HttpClient::instance().get(url, onAnswer, timeout);
    }

    HttpResponse nextAnswer() {
        EXPECT_THAT(mAnswers, IsEmpty());
        EXPECT_TRUE(waitUntil([this] {
            Director::getInstance().step(0);
            return !mAnswers.empty();
        }));
        EXPECT_EQ(mAnswers.size(), 1U);
        return std::exchange(mAnswers, {}).at(0);
    }

    std::vector<HttpResponse> mAnswers;
};

TEST_F(HttpClientTest, AnAnswerBringsItsBytesAndHeaders) {
    const std::string body(200'000, 'x');
    server.answer("GET /file", 200, body);
    request(urlOf("/file"));

    const HttpResponse response = nextAnswer();
    EXPECT_TRUE(response.succeeded);
    EXPECT_EQ(response.url, urlOf("/file"));
    EXPECT_EQ(response.body, Bytes(body.begin(), body.end()));
    EXPECT_THAT(response.headers, HasSubstr("Date: "));
    EXPECT_EQ(response.error, "");
}

TEST_F(HttpClientTest, EveryFailureIsAnsweredWithAnErrorText) {
    server.answer("GET /gone", 404, "gone");
    server.fail("GET /refused", Fault::Refused);
    const std::string localFile = "file://" + (dataFolder() / "..").string();
    const std::vector<std::pair<std::string, int>> cases{
        {urlOf("/gone"), 404}, {urlOf("/refused"), 0}, {"", 0}, {"http://[bad", 0}, {localFile, 0}};

    for (const auto& [url, status] : cases) {
        request(url);
        const HttpResponse response = nextAnswer();
        EXPECT_FALSE(response.succeeded) << url;
        EXPECT_EQ(response.status, status) << url;
        EXPECT_NE(response.error, "") << url;
        if (url == localFile) {
            EXPECT_THAT(response.error, HasSubstr("not supported"));
        }
    }
}

TEST_F(HttpClientTest, ASilentServerTimesOutAndHoldsUpNoOtherRequest) {
    server.fail("GET /held", Fault::Held);
    server.answer("GET /quick", 200, "ok");
    request(urlOf("/held"));
    request(urlOf("/quick"));
    EXPECT_EQ(nextAnswer().url, urlOf("/quick"));

    request(urlOf("/held"), 50ms);
    EXPECT_THAT(nextAnswer().error, HasSubstr("timed out"));
    server.heal();
}

TEST_F(HttpClientTest, NothingIsSentWhileTheDeviceIsOffline) {
    setOnline(false);
    request(urlOf("/file"));
    EXPECT_FALSE(nextAnswer().succeeded);
    EXPECT_THAT(server.requests("/file"), IsEmpty());
}

TEST_F(HttpClientTest, CancelledRequestsAreNeverAnsweredButLaterOnesAre) {
    server.fail("GET /held", Fault::Held);
    request(urlOf("/held"));
    setOnline(false);
    request(urlOf("/answer-already-posted"));
    setOnline(true);
    HttpClient::instance().cancelAll();
    server.heal();

    request(urlOf("/later"));
    EXPECT_EQ(nextAnswer().url, urlOf("/later"));
}

}  // namespace
}  // namespace stage
