#pragma once

#include <json/json.h>

#include <filesystem>
#include <limits>
#include <map>
#include <optional>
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

/// An account on the server, with a session of the test's own.
struct User {
    std::string qid;
    std::string id;  ///< The Facebook id.
    std::string name;
    std::string token;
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

    /// What the experiment service answers from now on. The game uses it after its next fetch. Every experiment starts
    /// at variant 0 in a test.
    void setVariant(const std::string& experiment, int variant) const;

    /// Hands out what a new server gives a new player, as `./run` does: the features behind experiments switched on.
    void useNewPlayerVariants() const;

    /// Null when the player has none. Setting it changes its CAS token, as another device's save would.
    Json::Value savedGame(const std::string& playerId) const;
    void setSavedGame(const std::string& playerId, const Json::Value& blob) const;

    /// The analytics events that have arrived, oldest first.
    Json::Value events() const;

    /// Publishes the packaged content with these changes, from path to new bytes; no bytes drop the file.
    void publishPatch(int timestamp, const std::map<std::string, std::optional<std::string>>& changes) const;

    /// Where the patch for this version lies, for tests that spoil it.
    std::filesystem::path patchFolder() const;

    User anonymousUser() const;

    /// The Facebook account of that name, created if need be. All are each other's friends; those who do not use the
    /// game can be invited. The device logs in as `setting("facebookUser")`.
    User facebookUser(const std::string& name, bool usesApp = true) const;

    /// Removes the friends that a new server comes with, and their scores.
    void removeFacebookUsers() const;
    void revokePermission(const User& user, const std::string& permission) const;
    void setPlayerId(const User& user, const std::string& playerId) const;

    /// On the friend board of a level such as "states/levels/paris/1".
    void setScore(const User& user, const std::string& level, int score) const;
    std::optional<std::int64_t> score(const User& user, const std::string& level) const;

    /// Puts an app request into someone's inbox and gives its id; `data` is the JSON text that names its type.
    std::string sendRequest(const User& from, const User& to, const std::string& data,
                            const std::string& message = "Hello") const;

    /// The data texts in the user's inbox, newest first.
    std::vector<std::string> requestsTo(const User& user) const;
};

}  // namespace support
