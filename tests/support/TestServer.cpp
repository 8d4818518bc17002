#include "support/TestServer.h"

#include <strings.h>

#include "support/Java.h"
#include "support/Json.h"

namespace support {
namespace {

Exchange toExchange(const Json::Value& json) {
    return {json["method"].asString(), json["target"].asString(), json["body"].asString(),
            json["status"].asInt(),    json["answer"].asString(), json["headers"]};
}

}  // namespace

std::string Exchange::header(const std::string& name) const {
    for (const std::string& sent : headers.getMemberNames()) {
        if (strcasecmp(sent.c_str(), name.c_str()) == 0) return headers[sent].asString();
    }
    return {};
}

Json::Value Exchange::bodyJson() const { return parseJson(body); }

Json::Value Exchange::answerJson() const { return parseJson(answer); }

void TestServer::fail(const std::string& match, Fault fault, int times) const {
    java("Wire.fail", match, static_cast<int>(fault), times);
}

void TestServer::answer(const std::string& match, int status, const std::string& body, int times) const {
    java("Wire.answer", match, status, body, times);
}

void TestServer::heal() const { java("Wire.heal"); }

std::vector<Exchange> TestServer::requests(const std::string& match) const {
    std::vector<Exchange> exchanges;
    for (const Json::Value& json : java("Wire.exchanges", match)) exchanges.push_back(toExchange(json));
    return exchanges;
}

void TestServer::forgetRequests() const { java("Wire.forget"); }

void TestServer::setClockOffset(int seconds) const { java("Wire.setClockOffset", seconds); }

Exchange TestServer::send(const std::string& method, const std::string& target, const std::string& authorization,
                          const std::string& body) const {
    return toExchange(java("Wire.send", method, target, authorization, body));
}

}  // namespace support
