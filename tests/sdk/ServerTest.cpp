/*
 * Sends HTTP requests to the test server and checks the status, the answer and what is kept
 * afterwards. The fixture builds the forms of credential, the paths that contain the app or a
 * player, and shortcuts for frequent calls; its users are two anonymous devices and one Facebook
 * user, whose qid, id and token go into paths and bodies. Saves, logins and inboxes build up
 * within a test, so its steps depend on their order. Expected times rest on a clock that starts at
 * noon and is moved on by advanceClock.
 */
#include "support/HostTest.h"

using namespace support;
using testing::HasSubstr;
using testing::Not;

namespace {

class ServerTest : public HostTest {
protected:
    // A device, a Facebook user and the app itself each have their own form of credential. A token
    // sent in the form of another kind is refused with 401, as the table in the first test shows.
    std::string asDevice(const User& user) const { return "token " + user.token; }
    std::string asFacebook(const User& user) const { return "nat|1|" + app + "|" + user.token; }
    std::string asApp() const { return "as|" + app + "|" + setting("appSecret"); }

    std::string blobOf(const std::string& player) const {
        return "/storage/v1/app/" + app + "/privateBlob/userblob/user/" + player;
    }
    std::string board(const std::string& name) const { return "/leaderboards/v2/app/" + app + "/leaderboard/" + name; }

    Exchange post(const User& user, const std::string& path, const std::string& body) const {
        return server.send("POST", path, asDevice(user), body);
    }

    // The cas is the token of the version that this save replaces, empty for a first save. The
    // body is joined from plain strings, so cas and value must not contain anything that JSON
    // would need escaped.
    Exchange save(const User& user, const std::string& player, const std::string& cas, const std::string& value) const {
        return server.send(
            "PUT", blobOf(player), asDevice(user),
            R"({"payload":{"cas":")" + cas + R"(","create-on-null":"true","value":")" + value + "\"}}\n");
    }

    // The device is the primary identity and the Facebook account the secondary one. The account's
    // id and token are sent as separate fields, which lets a test pair Bob's id with Ann's token.
    Exchange logIn(const User& device, const User& facebook) const {
        Json::Value body;
        body["appId"] = app;
        body["primaryQid"] = device.qid;
        body["secondaryQids"].append(facebook.qid);
        body["secondaryTokens"][0]["session"]["access_token"] = facebook.token;
        body["secondaryTokens"][0]["session"]["user_id"] = facebook.id;
        return post(device, "/identities/login", jsonText(body));
    }

    Exchange graph(const User& user, const std::string& path, const std::string& method = "GET") const {
        // The token joins a query that is already there: "me/friends?limit=2" goes on with "&",
        // "me/friends" with "?".
        const char* separator = path.find('?') == path.npos ? "?" : "&";
        return server.send(method, "/graph/v2.2/" + path + separator + "access_token=" + user.token);
    }

    const std::string app = setting("appId");
    const User phone = server.anonymousUser();
    const User tablet = server.anonymousUser();
    const User ann = server.facebookUser("Ann");
};

// A missing member of a JSON object reads as null, so an absent entry shows up as a failed
// comparison in the test rather than here.
Json::Value entryOf(const Exchange& exchange, const std::string& player) {
    return exchange.answerJson()["data"]["userblob"][player];
}

TEST_F(ServerTest, RefusesBadCredentialsAndBodiesAndKeepsRunning) {
    const std::string own = blobOf(phone.qid);
    // Several cases are built from this body. Its first 20 characters end inside the name
    // "create-on-null". The oversized one adds 5 MiB of spaces, which JSON permits after a value,
    // so its size is the only reason for the 400.
    const std::string valid = R"({"payload":{"create-on-null":"true","value":"v"}})";
    const std::string score = board("B") + "/id/" + ann.qid;
    // A 401 stands for a credential that is not accepted, 403 for a target that is closed to the
    // sender, 400 for a bad body and 404 for an unknown endpoint. The good request must stay last:
    // it shows that the server still works after the refusals, among them 100,000 nested brackets.
    const struct {
        const char* what;
        std::string method, target, authorization, body;
        int status;
    } cases[] = {
        {"no credential", "GET", own, "", "", 401},
        {"unknown token", "GET", own, "token nonsense", "", 401},
        {"Facebook token in the session form", "GET", own, asDevice(ann), "", 401},
        {"session token in the Facebook form", "GET", own, asFacebook(phone), "", 401},
        {"wrong app secret", "DELETE", score + "/period_offset/0", "as|" + app + "|0", "", 401},
        {"session token on the Graph", "GET", "/graph/v2.2/me/friends?access_token=" + phone.token, "", "", 401},
        {"another player's blob", "PUT", own, asDevice(tablet), valid, 403},
        {"reading another player's blob", "GET", own, asDevice(tablet), "", 403},
        {"the app as a player", "GET", own, asApp(), "", 403},
        {"a player as the app", "DELETE", score + "/period_offset/0", asFacebook(ann), "", 403},
        {"another app", "GET", "/storage/v1/app/1/privateBlob/userblob/user/" + phone.qid, asDevice(phone), "", 403},
        {"another player's score", "PUT", score, asDevice(phone), R"({"score":"1"})", 403},
        {"claiming a player id", "POST", "/playerid/assign", asDevice(phone),
         R"({"networkId":")" + phone.qid + R"(","playerId":")" + tablet.qid + "\"}", 403},
        {"leaving the patch folder", "GET", "/patches/%2E%2E/server.db", "", "", 403},
        {"an absolute patch path", "GET", "/patches//etc/passwd", "", "", 403},
        {"cut-off JSON", "PUT", own, asDevice(phone), valid.substr(0, 20), 400},
        {"text after the JSON", "PUT", own, asDevice(phone), valid + "x", 400},
        {"wrong type", "PUT", own, asDevice(phone), R"({"payload":[]})", 400},
        {"no value", "PUT", own, asDevice(phone), R"({"payload":null})", 400},
        {"not a number", "PUT", score, asFacebook(ann), R"({"score":"lots"})", 400},
        {"bottomless JSON", "PUT", own, asDevice(phone), std::string(100'000, '['), 400},
        {"oversized", "PUT", own, asDevice(phone), valid + std::string(5 << 20, ' '), 400},
        {"unknown endpoint", "GET", "/nothing", asDevice(phone), "", 404},
        {"and then a good one", "PUT", own, asDevice(phone), valid, 200},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(server.send(c.method, c.target, c.authorization, c.body).status, c.status) << c.what;
    }
    // The phone's token was sent both in headers and in the query of a Graph request; neither way
    // may bring it into the log.
    EXPECT_THAT(log(), Not(HasSubstr(phone.token)));
}

TEST_F(ServerTest, ASaveMustNameTheCurrentToken) {
    const std::string& player = phone.qid;
    const Exchange none = server.send("GET", blobOf(player), asDevice(phone));
    EXPECT_EQ(none.status, 404);
    EXPECT_NE(entryOf(none, player)["status_code"].asString(), "0.1");

    // An empty token is accepted here because nothing is stored yet. The same kind of save again
    // gets 400 and an error under "save" instead of overwriting "one".
    const std::string first = entryOf(save(phone, player, "", "one"), player)["data"]["cas"].asString();
    const Exchange blind = save(phone, player, "", "two");
    EXPECT_EQ(blind.status, 400);
    EXPECT_TRUE(entryOf(blind, player)["error_data"].isMember("save"));

    // Naming the first token succeeds and yields a second, which makes the first stale. The value
    // has characters of two and four bytes in UTF-8, and must come back unchanged after the
    // restart.
    const std::string second = entryOf(save(phone, player, first, "é😀"), player)["data"]["cas"].asString();
    EXPECT_EQ(save(phone, player, first, "stale").status, 400);

    restartHost();
    const Json::Value stored = entryOf(server.send("GET", blobOf(player), asDevice(phone)), player)["data"];
    EXPECT_EQ(stored["blob"], "é😀");
    EXPECT_EQ(stored["cas"], second);

    // An edit made on the server also retires the token, so a save based on the state before it is
    // refused and cannot undo the edit.
    server.setSavedGame(player, parseJson("{}"));
    EXPECT_EQ(save(phone, player, second, "missed the edit").status, 400);
}

TEST_F(ServerTest, AFacebookAccountCarriesItsPlayerFromDeviceToDevice) {
    const std::string lookUp = R"({"networkIds":[")" + tablet.qid + "\"]}";
    EXPECT_EQ(post(tablet, "/playerid/get", lookUp).answer, R"({"list":[]})");

    // Ann's account has no player yet, so it takes on the phone's. That link outlasts the
    // disassociation on the phone: the later login on the tablet gives phone.qid and not
    // tablet.qid.
    EXPECT_EQ(logIn(phone, ann).answerJson()["playerId"], phone.qid);
    EXPECT_EQ(post(phone, "/identities/disassociate", R"({"qid":")" + ann.qid + "\"}").status, 200);
    EXPECT_EQ(logIn(tablet, ann).answerJson()["playerId"], phone.qid);
    EXPECT_EQ(post(tablet, "/playerid/get", lookUp).answerJson()["list"][0]["playerIds"][app][tablet.qid]["playerId"],
              phone.qid);
    // The login gives the tablet the right to write the phone's blob. The empty token is correct,
    // as nothing has been saved for that player before.
    EXPECT_EQ(save(tablet, phone.qid, "", "shared").status, 200);

    User bob = server.facebookUser("Bob");
    EXPECT_EQ(logIn(tablet, bob).answerJson()["playerId"], bob.qid) << "Ann's saved game is not for the taking";
    // Bob's id now comes with Ann's token, so the login gets 401. The phone gains nothing by it
    // and still may not write to Bob's player.
    bob.token = ann.token;
    EXPECT_EQ(logIn(phone, bob).status, 401);
    EXPECT_EQ(save(phone, bob.qid, "", "stolen").status, 403);
}

TEST_F(ServerTest, AnInstallIsRecordedOnce) {
    const std::string body = R"({"qid":")" + phone.qid + "\"}";
    EXPECT_EQ(post(phone, "/userdata/getInstall", body).answer, "false");
    EXPECT_EQ(post(phone, "/userdata/setInstall", body).answer, "true");
    // The clock stands at 13:00 for the second call, so the 12:00 in the last answer shows that
    // the first record was kept.
    advanceClock(std::chrono::hours(1));
    post(phone, "/userdata/setInstall", body);
    EXPECT_EQ(post(phone, "/userdata/getInstall", body).answer, R"({"-2":{"-1":"2025-06-02T12:00:00+00:00"}})");
}

TEST_F(ServerTest, ScoresAreOverwrittenRankedAndDeleted) {
    const User bob = server.facebookUser("Bob");
    // In the path %2F decodes to a slash while the plus stays a plus, so the answers name the
    // board "a/b+c".
    const std::string path = board("a%2Fb+c");
    server.send("PUT", path + "/id/" + ann.qid, asFacebook(ann), R"({"score":"900","extra":"Ann"})");
    server.send("PUT", path + "/id/" + bob.qid, asFacebook(bob), R"({"score":"5000000000"})");
    // The latest score counts even when it is lower: 700 replaces 900. Bob's 5000000000 is beyond
    // the 32-bit limit of 4294967295 and must come back whole.
    server.send("PUT", path + "/id/" + ann.qid, asFacebook(ann), R"({"score":"700","extra":"Ann"})");

    EXPECT_EQ(post(phone, path + "/ids/GET", R"({"ids":[")" + ann.qid + R"(","nobody"]})").answer,
              R"({"data":{"a/b+c":{")" + ann.qid + R"(":{"score":700,"extra":"Ann"}}}})");
    // Bob leads with 5000000000 and Ann follows with 700, so the single entry asked for from the
    // bottom is Ann's, with rank 2.
    const Json::Value bottom = server.send("GET", path + "/info?view=tier_bottom&qty=1", asDevice(phone)).answerJson();
    EXPECT_EQ(jsonText(bottom["data"]["a/b+c"]["1"]["1"]),
              R"([{"extra":"Ann","id":")" + ann.qid + R"(","rank":2,"score":700}])");

    const auto boardsOfBob = [&] {
        const std::string target = "/leaderboards/v2/app/" + app + "/id/" + bob.qid + "?extra=true";
        return jsonText(server.send("GET", target, asDevice(phone)).answerJson()["data"][bob.qid]);
    };
    EXPECT_EQ(boardsOfBob(), R"({"a/b+c":[{"extra":"","score":5000000000}]})");
    // Deleting a score takes the app's credential; a player's own gets 403 in the table of the
    // first test.
    server.send("DELETE", path + "/id/" + bob.qid + "/period_offset/0", asApp());
    EXPECT_EQ(boardsOfBob(), "{}");
}

TEST_F(ServerTest, ANewPlayerFindsFriendsWithPicturesAndScores) {
    const Json::Value friends = graph(ann, "me/friends?limit=2").answerJson()["data"];
    // Must hold before friends[0] is used below.
    ASSERT_EQ(friends.size(), 2u);
    EXPECT_EQ(graph(ann, friends[0]["id"].asString()).answerJson(), friends[0]);
    EXPECT_THAT(graph(ann, "me/invitable_friends").answer, Not(HasSubstr(friends[0]["id"].asString())));
    EXPECT_EQ(server.send("GET", friends[0]["picture"]["data"]["url"].asString()).header("Content-type"), "image/png");

    // The way from a friend to a score: the Facebook id is mapped to a qid, and the qid is looked
    // up on the board. The id "0" belongs to nobody and is left out, so one entry comes back for
    // two ids.
    const std::string id = friends[0]["id"].asString();
    const Json::Value qids =
        post(phone, "/qids/map", R"({"fromNetwork":"1","uids":[")" + id + R"(","0"]})").answerJson();
    ASSERT_EQ(qids.size(), 1u);
    const std::string qid = qids[id]["18"].asString();
    const std::string name = "BREVARK---states-levels-paris-10-FB";
    EXPECT_GT(
        post(phone, board(name) + "/ids/GET", R"({"ids":[")" + qid + "\"]}").answerJson()["data"][name][qid]["score"],
        0);

    EXPECT_THAT(graph(ann, "me/permissions").answer, HasSubstr(R"({"permission":"user_friends","status":"granted"})"));
    // Without the permission the friends are answered as an empty list in the usual shape.
    server.revokePermission(ann, "user_friends");
    EXPECT_EQ(graph(ann, "me/friends").answer, R"({"data":[]})");
}

TEST_F(ServerTest, OnlyItsRecipientSeesAndDeletesARequest) {
    const User bob = server.facebookUser("Bob");
    const std::string id = server.sendRequest(bob, ann, R"({"type":"life_request"})");

    const Json::Value request = graph(ann, "me/apprequests").answerJson()["data"][0];
    EXPECT_EQ(request["id"], id);
    EXPECT_EQ(request["from"]["name"], "Bob");
    EXPECT_EQ(request["to"]["id"], ann.id);
    EXPECT_EQ(request["data"], R"({"type":"life_request"})");
    EXPECT_EQ(request["created_time"], "2025-06-02T12:00:00+0000");
    EXPECT_EQ(graph(bob, "me/apprequests").answer, R"({"data":[]})");

    // Bob sent the request, but to him it does not exist. He tries while it is still there, so the
    // 404 comes from who he is and not from an earlier deletion.
    EXPECT_EQ(graph(bob, id, "DELETE").status, 404);
    EXPECT_EQ(graph(ann, id, "DELETE").status, 200);
    EXPECT_THAT(server.requestsTo(ann), testing::IsEmpty());
}

// The friends of a new server answer as a friend's game would: with the type that answers the request, the game's
// message, and the texts of the request's data.
TEST_F(ServerTest, FriendsWhoHaveTheGameAnswerWhatTheyAreAskedAMinuteLater) {
    const User amara = server.facebookUser("Amara Okafor");
    const User farid = server.facebookUser("Farid Haddad", false);  // He does not have the game.
    const User bob = server.facebookUser("Bob");                    // A player like Ann, who answers for himself.
    // The request goes to all three users, so a single answer from Amara also shows that Farid and
    // Bob stayed silent.
    const auto ask = [&](const std::string& data) {
        Json::Value body;
        for (const User* user : {&amara, &farid, &bob}) body["to"].append(user->id);
        body["message"] = "Please";
        body["data"] = data;
        ASSERT_EQ(server.send("POST", "/social/requests", asFacebook(ann), jsonText(body)).status, 200) << data;
    };
    const auto answers = [&] {
        std::vector<std::string> texts;
        // Kept in a variable because the loop runs over a part of it, and a temporary would be
        // gone before the first round. Deleting what has been read gives the next case an empty
        // inbox.
        const Json::Value inbox = graph(ann, "me/apprequests").answerJson();
        for (const Json::Value& request : inbox["data"]) {
            texts.push_back(request["from"]["name"].asString() + ": " + request["message"].asString() + " " +
                            request["data"].asString());
            graph(ann, request["id"].asString(), "DELETE");
        }
        return texts;
    };
    // Data that asks for nothing, has an object as its type, is plain text or is empty is still
    // accepted with 200, but brings no answer.
    const struct {
        std::string asked;
        std::vector<std::string> answered;
    } cases[] = {
        {R"({"type":"life_request"})", {R"(Amara Okafor: I would like to send you a life! {"type":"life_gift"})"}},
        {R"({"type":"zone_gate_request","request_text":"Cairo","request_id":"states/maps/progression/cairo"})",
         {R"(Amara Okafor: I will help you unlock the next city! {"type":"zone_gate_gift","request_text":"Cairo",)"
          R"("request_id":"states/maps/progression/cairo"})"}},
        {R"({"type":"travel_companions_request"})",
         {R"(Amara Okafor: Become my travel companion on Lexiroam! {"type":"travel_companions_gift"})"}},
        {R"({"type":"gift_send"})", {}},
        {R"({"type":"life_gift"})", {}},
        {R"({"type":{"life_request":1}})", {}},
        {"life_request", {}},
        {"", {}},
    };
    for (const auto& [asked, answered] : cases) {
        ask(asked);
        // Nothing may have come after 59 seconds, and the answer must be there at 60. A case thus
        // moves the clock on by one minute.
        advanceClock(std::chrono::seconds(59));
        EXPECT_THAT(answers(), testing::IsEmpty()) << asked;
        advanceClock(std::chrono::seconds(1));
        EXPECT_EQ(answers(), answered) << asked;
    }
    // Farid did receive the requests; he just does not answer them.
    EXPECT_THAT(server.requestsTo(farid), testing::Contains(R"({"type":"life_request"})"));

    // Eight cases have brought the clock to 12:08:00. This ask is answered at 12:09:00, the one
    // sent at 12:08:30 at 12:09:30, when both are read. The created_time is therefore the moment
    // the answer fell due, not the moment it was fetched.
    ask(R"({"type":"life_request"})");
    advanceClock(std::chrono::seconds(30));
    ask(R"({"type":"travel_companions_request"})");
    advanceClock(std::chrono::seconds(60));
    const Json::Value inbox = graph(ann, "me/apprequests").answerJson()["data"];
    ASSERT_EQ(inbox.size(), 2u);
    EXPECT_EQ(inbox[0]["data"], R"({"type":"travel_companions_gift"})") << "newest first";
    EXPECT_EQ(inbox[1]["created_time"], "2025-06-02T12:09:00+0000") << "a minute after the ask";
}

TEST_F(ServerTest, TheSettingKeepsTheFriendsQuietFromTheNextRequestOn) {
    const User amara = server.facebookUser("Amara Okafor");
    const auto askAndWait = [&] {
        const std::string body =
            R"({"to":[")" + amara.id + R"("],"message":"Hi","data":"{\"type\":\"life_request\"}"})";
        EXPECT_EQ(server.send("POST", "/social/requests", asFacebook(ann), body).status, 200);
        advanceClock(std::chrono::minutes(2));
        return server.requestsTo(ann).size();
    };
    setSetting("friendsAnswer", "false");
    EXPECT_EQ(askAndWait(), 0u);
    // One answer and not two: the request sent while the setting was off stays unanswered, though
    // four minutes have passed since.
    setSetting("friendsAnswer", "true");
    EXPECT_EQ(askAndWait(), 1u);
}

TEST_F(ServerTest, VariantsAreAnsweredAndEventsKept) {
    server.setVariant("lxr_a", 2);
    const Json::Value variants =
        post(phone, "/experiment/logAndGetMultiWithVariantName", R"({"experiments":["lxr_a","lxr_b"]})").answerJson();
    EXPECT_EQ(variants["lxr_a"]["variant"], 2);
    EXPECT_EQ(variants["lxr_b"]["variant"], 0);

    // An experiment without a variant is answered with 0, as lxr_b is throughout. The new players'
    // set gives lxr_tilt_hint its 2, and a variant set after it holds as well.
    server.useNewPlayerVariants();
    server.setVariant("lxr_content_dorvent", 1);
    const Json::Value newPlayers = post(phone, "/experiment/logAndGetMultiWithVariantName",
                                        R"({"experiments":["lxr_tilt_hint","lxr_content_dorvent","lxr_b"]})")
                                       .answerJson();
    EXPECT_EQ(newPlayers["lxr_tilt_hint"]["variant"], 2);
    EXPECT_EQ(newPlayers["lxr_content_dorvent"]["variant"], 1);
    EXPECT_EQ(newPlayers["lxr_b"]["variant"], 0);

    // One entry that is not an object spoils the whole batch: the events at the end do not contain
    // {"n":0}, which stood before the 7.
    EXPECT_EQ(post(phone, "/track/logMulti", R"({"data":[{"n":0},7]})").status, 400);
    EXPECT_EQ(post(phone, "/track/logMulti", R"({"data":[{"n":1},{"n":2}]})").status, 200);
    EXPECT_EQ(jsonText(server.events()), R"([{"n":1},{"n":2}])");
}

// Other tests believe that they have survived these faults, so each must really happen.
TEST_F(ServerTest, FaultsSpoilTheRequestsThatTheyName) {
    const std::string path = "/experiment/logAndGetMultiWithVariantName";
    const std::string body = R"({"experiments":["a"]})";
    // Taken before any fault, as the measure for the slow answer, for the half that a truncated
    // one keeps, and for the repeat after a fault.
    const std::string sound = post(phone, path, body).answer;
    const struct {
        Fault fault;
        int status;
        std::optional<std::string> answer;
    } cases[] = {
        {Fault::Slow, 200, sound},
        {Fault::Refused, 0, {}},
        {Fault::AnswerLost, 0, {}},
        {Fault::Error, 500, {}},
        {Fault::Empty, 200, ""},
        {Fault::Truncated, 200, sound.substr(0, sound.size() / 2)},
        {Fault::WrongTypes, 200, R"({"a":{"variant":[0],"variant_name":["Variant0"]}})"},
    };
    for (const auto& c : cases) {
        // The fault is set for one matching request. The GET to another path must pass untouched
        // and must not use it up, so that the next post is the one spoilt.
        server.fail("POST /experiment", c.fault, 1);
        EXPECT_EQ(server.send("GET", "/location/ip").status, 200);
        const Exchange spoilt = post(phone, path, body);
        EXPECT_EQ(spoilt.status, c.status);
        // A case without an expected answer compares the answer with itself, so that only its
        // status is tested.
        EXPECT_EQ(spoilt.answer, c.answer.value_or(spoilt.answer));
        EXPECT_EQ(post(phone, path, body).answer, sound);
    }
}

}  // namespace
