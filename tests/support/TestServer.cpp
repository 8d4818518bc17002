/*
 * Turns a test's calls into calls of the Java side, and the JSON that comes back into plain
 * structs. The `Wire` calls set rules for requests and read the record of them, while the `Admin`
 * calls read and change what the server stores. A TestServer holds no state itself, so separate
 * instances act on the same server. `publishPatch` does more of its work here: it asks Java for
 * the folder and the app version, then writes the patch files directly.
 */
#include "support/TestServer.h"

#include <strings.h>

#include <sstream>

#include "stage/files/Files.h"
#include "support/Folders.h"
#include "support/Java.h"
#include "support/Json.h"

namespace support {
namespace {

// The braces fill the members by position, so this order must follow the declaration of Exchange.
// A key that is absent reads as null, which becomes an empty string or a status of 0.
Exchange toExchange(const Json::Value& json) {
    return {json["method"].asString(), json["target"].asString(), json["body"].asString(),
            json["status"].asInt(),    json["answer"].asString(), json["headers"]};
}

// All four members are strings, so a swapped pair would still compile.
User toUser(const Json::Value& json) {
    return {json["qid"].asString(), json["id"].asString(), json["name"].asString(), json["token"].asString()};
}

std::string appVersion() {
    return java("com.mervo.brevark.jni.managers.DeviceInfoManager.bridgeGetAppVersion").asString();
}

}  // namespace

std::string Exchange::header(const std::string& name) const {
    for (const std::string& sent : headers.getMemberNames()) {
        // Looking the name up directly would tell "Date" from "date", so the names are compared
        // one by one. Null headers have no names and fall through to the empty result.
        if (strcasecmp(sent.c_str(), name.c_str()) == 0) return headers[sent].asString();
    }
    return {};
}

Json::Value Exchange::bodyJson() const { return parseJson(body); }

Json::Value Exchange::answerJson() const { return parseJson(answer); }

void TestServer::fail(const std::string& match, Fault fault, int times) const {
    // The fault crosses as its number, Slow being 0 and WrongTypes 7, so reordering the enum
    // changes what Java receives.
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

void TestServer::setVariant(const std::string& experiment, int variant) const {
    java("Admin.setVariant", experiment, variant);
}

void TestServer::useNewPlayerVariants() const { java("Admin.useNewPlayerVariants"); }

Json::Value TestServer::savedGame(const std::string& playerId) const {
    // A save crosses as one JSON text, parsed here and written out again in `setSavedGame`.
    return parseJson(java("Admin.savedGame", playerId).asString());
}

void TestServer::setSavedGame(const std::string& playerId, const Json::Value& blob) const {
    java("Admin.setSavedGame", playerId, jsonText(blob));
}

Json::Value TestServer::events() const { return java("Admin.events"); }

// Builds the patch's table from the packaged one: rows of unchanged files are copied, rows of
// changed files are replaced and rows of dropped files are left out. Only the changed files are
// written to the folder; the unchanged ones are merely listed.
void TestServer::publishPatch(int timestamp, const std::map<std::string, std::optional<std::string>>& changes) const {
    const std::filesystem::path folder = patchFolder();
    std::ostringstream table;
    table << "timestamp\t" << timestamp << "\nappVersion\t" << appVersion() << '\n';

    // Without a packaged table, the patch lists just the changes.
    std::istringstream packaged(stage::files::readText("patcher.toc").value_or(""));
    for (std::string line; std::getline(packaged, line);) {
        const std::size_t pathStart = line.find('\t') + 1;
        const std::size_t pathEnd = line.find('\t', pathStart);
        // A file's row has two tabs, with the path between them: "77, tab, a/b.png, tab, 12" gives
        // start 3 and end 10. A row with fewer tabs, such as the packaged timestamp, is skipped,
        // as the new table already has its own.
        const bool isFile = pathEnd != line.npos;
        if (isFile && !changes.contains(line.substr(pathStart, pathEnd - pathStart))) table << line << '\n';
    }
    for (const auto& [path, bytes] : changes) {
        // No bytes means a dropped file: its packaged row was left out above, and none is added.
        // An empty string is different, and gives a file of size 0.
        if (!bytes) continue;
        writeFile(folder / path, *bytes);
        table << std::hash<std::string>()(*bytes) << '\t' << path << '\t' << bytes->size() << '\n';
    }
    // Written last, once the changed files it lists are in place.
    writeFile(folder / "patcher.toc", table.str());
}

std::filesystem::path TestServer::patchFolder() const { return java("Admin.patchFolder", appVersion()).asString(); }

User TestServer::anonymousUser() const { return toUser(java("Admin.anonymousUser")); }

User TestServer::facebookUser(const std::string& name, bool usesApp) const {
    return toUser(java("Admin.facebookUser", name, usesApp));
}

void TestServer::removeFacebookUsers() const { java("Admin.removeFacebookUsers"); }

// Like the setters below, this sends only the user's qid; the caller's User struct stays as it
// was.
void TestServer::revokePermission(const User& user, const std::string& permission) const {
    java("Admin.revokePermission", user.qid, permission);
}

void TestServer::setPlayerId(const User& user, const std::string& playerId) const {
    java("Admin.setPlayerId", user.qid, playerId);
}

void TestServer::setScore(const User& user, const std::string& level, int score) const {
    java("Admin.setScore", user.qid, level, score);
}

std::optional<std::int64_t> TestServer::score(const User& user, const std::string& level) const {
    const Json::Value score = java("Admin.score", user.qid, level);
    // Keeps "no score" apart from a score of 0, since `asInt64` gives 0 for null as well.
    return score.isNull() ? std::nullopt : std::optional(score.asInt64());
}

std::string TestServer::sendRequest(const User& from, const User& to, const std::string& data,
                                    const std::string& message) const {
    return java("Admin.sendRequest", from.qid, to.qid, data, message).asString();
}

std::vector<std::string> TestServer::requestsTo(const User& user) const {
    std::vector<std::string> texts;
    for (const Json::Value& data : java("Admin.requestsTo", user.qid)) texts.push_back(data.asString());
    return texts;
}

}  // namespace support
