#pragma once

#include <json/json.h>

#include <limits>
#include <map>
#include <string>
#include <vector>

namespace support {

/// What can go wrong with a request.
enum class Fault {
    Slow,        ///< Served after 0.3 s of real time.
    Held,        ///< Served once the test calls `heal`.
    Refused,     ///< The connection closes before the server has acted.
    AnswerLost,  ///< The server acts, and then the connection closes.
    Error,       ///< Status 500.
    Empty,       ///< The real status without a body.
    Truncated,   ///< The first half of the real body.
    WrongTypes,  ///< The real JSON with every value, but no object, of another type.
};

/// One request and its answer.
struct Exchange {
    std::string method;
    std::string target;  ///< Path and query, as sent.
    std::string body;
    int status = 0;  ///< 0 while there is no answer.
    std::string answer;
    Json::Value headers;

    /// In any case; empty when it was not sent.
    std::string header(const std::string& name) const;
    Json::Value bodyJson() const;
    Json::Value answerJson() const;
};

/// The local server, as a test sees it. Faults, the log and all state outlast a restart of the device.
///
/// A `match` is any part of "METHOD /path?query": "PUT /storage", "/track/logMulti", or "" for everything.
class TestServer {
public:
    static constexpr int ALWAYS = std::numeric_limits<int>::max();
    static constexpr const char* TIME_REQUEST = "GET / ";

    /// The newest rule that matches wins. Note that an HTTP client may repeat a GET whose connection closed.
    void fail(const std::string& match, Fault fault, int times = ALWAYS) const;
    void answer(const std::string& match, int status, const std::string& body, int times = ALWAYS) const;

    /// Drops all rules, and lets held requests go on.
    void heal() const;

    /// What has arrived, oldest first.
    std::vector<Exchange> requests(const std::string& match = "") const;
    void forgetRequests() const;

    /// How far the server's clock is ahead of the device's.
    void setClockOffset(int seconds) const;

    /// Makes a request of the test's own. The result's headers are the answer's "Date" and "Content-type".
    Exchange send(const std::string& method, const std::string& target, const std::string& authorization = "",
                  const std::string& body = "") const;
};

}  // namespace support
