#include "qpx/net/Experiment.h"
#include "qpx/net/Identities.h"
#include "qpx/net/Leaderboards.h"
#include "qpx/net/Location.h"
#include "qpx/net/PlayerId.h"
#include "qpx/net/Qids.h"
#include "qpx/net/Storage.h"
#include "qpx/net/UserData.h"
#include "support/Answers.h"
#include "support/HostTest.h"

namespace QPX::Net {
namespace {

/// Each test calls endpoints with `sends` as their completion; in the end the server must have seen just those
/// requests. Payloads are filled in order with a, b, c..., so that a swapped member shows.
class RestServicesTest : public support::HostTest {
protected:
    void SetUp() override { server.answer("", 200, "{}"); }

    void TearDown() override {
        for (std::size_t i = 0; i < mExpected.size(); ++i) EXPECT_EQ(mAnswers.next().status, 200);
        std::multiset<std::string> unexpected;
        for (const support::Exchange& request : server.requests()) {
            EXPECT_EQ(request.header("Content-type"), "application/json") << request.target;
            unexpected.insert(request.method + " " + request.target + " " + request.body);
        }
        for (const std::string& expected : mExpected)
            EXPECT_TRUE(unexpected.extract(expected)) << "Not sent: " << expected;
        EXPECT_THAT(unexpected, testing::IsEmpty());
    }

    /// `path` follows `mPrefix`. Single quotes in `body` stand for double ones.
    Completion sends(const std::string& method, const std::string& path, std::string body = "") {
        std::ranges::replace(body, '\'', '"');
        mExpected.push_back(method + " " + mPrefix + path + " " + body + (body.empty() ? "" : "\n"));
        return mAnswers.receiver();
    }

    Completion posts(const std::string& path, const std::string& body) { return sends("POST", path, body); }

    std::string mPrefix;

private:
    std::vector<std::string> mExpected;
    support::Answers<Response> mAnswers;
};

TEST_F(RestServicesTest, InsertedTextsCannotChangeTheRequest) {
    const Storage storage;
    storage.getBlob("a/b?c", "..", "{} é", "x&y=%",
                    sends("GET", "/storage/v1/app/a%2Fb%3Fc/blob/%2E%2E/user/%7B%7D%20%C3%A9?cas-only=x%26y%3D%25"));
    storage.getBlob("A-z_0~9,1:2", "a..b", "", "", sends("GET", "/storage/v1/app/A-z_0~9,1:2/blob/a..b/user/"));
}

TEST_F(RestServicesTest, Identities) {
    const Identities service;
    mPrefix = "/identities/";
    service.login({{{"a", "b", "c", "d", "e"}}, "f", "g", {"h"}, "i"},
                  posts("login",
                        "{'appId':'i','primaryQid':'f','secondaryQids':['h'],'secondaryTokens':[{'appId':'a',"
                        "'session':{'access_token':'d','user_id':'e'},'snId':'b','userId':'c'}],'style':'g'}"));
    service.login(
        {.secondaryTokens{{}}},
        posts("login",
              "{'secondaryTokens':[{'appId':'','session':{'access_token':'','user_id':''},'snId':'','userId':''}]}"));
    service.login({}, posts("login", "null"));
    service.get({{"a"}}, posts("get", "{'qids':['a']}"));
    service.pluginAssociate({{"a"}, "b"}, posts("pluginAssociate", "{'appId':'b','qids':['a']}"));
    service.appAssociate({{"a"}, {"b"}}, posts("appAssociate", "{'qids':['b'],'snUids':['a']}"));
    service.associate({support::parseJson("[1]")}, posts("associate", "{'token':[1]}"));
    service.associate({Json::objectValue}, posts("associate", "null"));
    service.networkAssociate({{"a"}, "b"}, posts("networkAssociate", "{'appId':'b','qids':['a']}"));
    service.disassociate({}, posts("disassociate", "{'qid':''}"));
    service.pluginDisassociate({{"a"}, "b"}, posts("pluginDisassociate", "{'appId':'b','qids':['a']}"));
    service.appDisassociate({{"a"}}, posts("appDisassociate", "{'qids':['a']}"));
    service.networkDisassociate({{"a"}}, posts("networkDisassociate", "{'qids':['a']}"));
    service.appGetConfig(posts("appGetConfig", "null"));
    service.appSetConfig({}, posts("appSetConfig", "{'local':0}"));
}

TEST_F(RestServicesTest, PlayerIdsQidsAndLocation) {
    const PlayerId players;
    players.get({{"a"}, {"b"}, {"c"}}, posts("/playerid/get", "{'appIds':['c'],'fields':['a'],'networkIds':['b']}"));
    players.getNetworkIds({{"a"}}, posts("/playerid/getNetworkIds", "{'playerIds':['a']}"));
    players.assign({"a", "b"}, posts("/playerid/assign", "{'networkId':'a','playerId':'b'}"));
    players.assign({"a", ""}, posts("/playerid/assign", "{'networkId':'a'}"));
    players.remove({"a"}, posts("/playerid/remove", "{'networkId':'a'}"));

    const Qids qids;
    qids.map({1, {"a", "b", "c"}}, posts("/qids/map", "{'fromNetwork':'1','uids':['a','b','c']}"));
    qids.map({}, posts("/qids/map", "{'fromNetwork':'0'}"));
    qids.multiMap({{"a"}}, posts("/qids/multiMap", "{'in':['a']}"));
    qids.createAnonId(sends("POST", "/qids/createAnonId"));
    qids.create(sends("POST", "/qids/create"));

    Location().getIp("", sends("GET", "/location/ip"));
    Location().getIp("10.0.0.1", sends("GET", "/location/ip?address=10.0.0.1"));
}

TEST_F(RestServicesTest, Storage) {
    const Storage service;
    mPrefix = "/storage/v1/app/A";
    const std::string value = "{'payload':{'value':'a'}}";
    const std::string cas = "{'payload':{'cas':'a'}}";
    service.createStorageSettings("A", {"a"}, posts("/settings", value));
    service.getStorageSettings("A", sends("GET", "/settings"));
    service.getStorageSetting("A", "S", sends("GET", "/setting/S"));
    service.saveStorageSetting("A", "S", {"a"}, sends("PUT", "/setting/S", value));

    service.createBlob("A", "B", "U", {}, posts("/blob/B/user/U", "{'payload':null}"));
    service.getBlob("A", "B", "U", "1", sends("GET", "/blob/B/user/U?cas-only=1"));
    service.saveBlob("A", "B", "U", {"a", "b", "c"},
                     sends("PUT", "/blob/B/user/U", "{'payload':{'cas':'a','create-on-null':'b','value':'c'}}"));
    service.deleteBlob("A", "B", "U", "1", {"a"}, sends("DELETE", "/blob/B/user/U?cas=1", cas));

    service.createAppendBlob("A", "B", "U", {"a"}, posts("/appendBlob/B/user/U", value));
    service.appendToAppendBlob("A", "B", "U", {"a", "b"},
                               sends("PUT", "/appendBlob/B/user/U", "{'payload':{'create-on-null':'a','value':'b'}}"));
    service.deleteAppendBlob("A", "B", "U", "1", {"a"}, sends("DELETE", "/appendBlob/B/user/U?cas=1", cas));
    service.getAppendBlob(
        "A", "B", "U", "1", "2", {"a"},
        sends("GET", "/appendBlob/B/user/U?delete-on-get=1&cas-only=2", "{'payload':{'delete-on-get':'a'}}"));

    service.createPrivateBlob("A", "B", "U", {"a"}, posts("/privateBlob/B/user/U", value));
    service.getPrivateBlob("A", "B", "U", "", sends("GET", "/privateBlob/B/user/U"));
    service.savePrivateBlob("A", "B", "U", {.value = "a"},
                            sends("PUT", "/privateBlob/B/user/U", "{'payload':{'cas':'','value':'a'}}"));
    service.deletePrivateBlob("A", "B", "U", "1", {"a"}, sends("DELETE", "/privateBlob/B/user/U?cas=1", cas));

    service.multiUserBlob("A", "B", "U", "1", {{"a"}},
                          posts("/blob/B/users/U?cas-only=1", "{'payload':{'ids':['a']}}"));
    service.multiUserMultiBlob("A", "U", "1", {{"a"}, {"b"}},
                               posts("/blobs/users/U?cas-only=1", "{'payload':{'blob-names':['a'],'ids':['b']}}"));
    service.multiUserAppendBlob(
        "A", "B", "U", "1", "2", {{"a"}, {"b"}},
        posts("/appendBlob/B/users/U?delete-on-get=1&cas-only=2", "{'payload':{'ids':['b'],'values':['a']}}"));
    service.multiUserMultiAppendBlob(
        "A", "U", "", "2", {{"a"}, {"b"}, "c"},
        posts("/appendBlobs/users/U?cas-only=2", "{'payload':{'blob-names':['a'],'delete-on-get':'c','ids':['b']}}"));
}

TEST_F(RestServicesTest, UserData) {
    const UserData service;
    mPrefix = "/userdata/";
    for (const auto& [endpoint, path] : {
             std::pair{&UserData::getAllAsnInfo, "getAllASNInfo"},
             {&UserData::getLikelyToShareFriends, "getLikelyToShareFriends"},
             {&UserData::getTopHelpers, "getTopHelpers"},
             {&UserData::getRecommendedByGameHistory, "getRecommendedByGameHistory"},
             {&UserData::getRecommendedAppsWeb, "getRecommendedAppsWeb"},
             {&UserData::getRecommendedAppsMobile, "getRecommendedAppsMobile"},
             {&UserData::getOutOfNetworkFriends, "getOutOfNetworkFriends"},
             {&UserData::getLevel, "getLevel"},
             {&UserData::setLevel, "setLevel"},
             {&UserData::getVisit, "getVisit"},
             {&UserData::getInstall, "getInstall"},
             {&UserData::getAchievement, "getAchievement"},
             {&UserData::getAppObject, "getAppObject"},
             {&UserData::setAppObject, "setAppObject"},
         }) {
        std::invoke(endpoint, service, UserData::UserInAppPayload{"a", "b", "c"},
                    posts(path, "{'appId':'c','qid':'a','snid':'b'}"));
    }
    service.getUserAttributes({"a", {"b"}, "c"}, posts("getUserAttributes", "{'appId':'c','qids':['b'],'snid':'a'}"));
    service.getFriendsByApp(
        {"a", {"b"}, "c", "d"},
        posts("getFriendsByApp", "{'excludedApps':'c','includedApps':'a','qids':['b'],'snid':'d'}"));
    service.getPredictedPayerProperties({"a", "b"}, posts("getPredictedPayerProperties", "{'qid':'a','snid':'b'}"));
    service.getAsn({"a", "b", "c", "d"}, posts("getASN", "{'appId':'c','qid':'a','snid':'b','weeks':'d'}"));
    service.getNonAsn({.weeks = "a"}, posts("getNonASN", "{'weeks':'a'}"));
    service.getOptimalGiftRecipients(
        {{"a"}, "b", "c", "d", "e", 41, "f"},
        posts("getOptimalGiftRecipients",
              "{'appId':'c','bucketSize':41,'experimentName':'e','qid':'b','qids':['a'],'snid':'d','version':'f'}"));
    service.getOptimalGiftRecipients({.bucketSize = 40}, posts("getOptimalGiftRecipients", "null"));
    service.getOptimalInviteRecipients({{"a"}, "b", "c", "d", "e", {"f"}, "g", 40, "h"},
                                       posts("getOptimalInviteRecipients",
                                             "{'appId':'e','experimentName':'g','friends':['f'],'neighbors':['a'],'qid'"
                                             ":'d','snid':'b','type':'c','version':'h'}"));
    service.getAsnOfFriends(
        {"a", "b", "c", "d", {"e"}, "f", "g", "h", {"i"}, true, 40},
        posts("getASNOfFriends",
              "{'allFriends':['e'],'allowNonFriend':true,'appId':'g','excludeTypes':'c','friends':['i'],"
              "'includeTypes':'a','qid':'f','rankByEngagementTypes':'d','snid':'b','wdDays':'h'}"));
    service.setVisit({.qid = "a"}, posts("setVisit", "{'qid':'a'}"));
    service.setInstall({"a", "b", "c", "d", "e"},
                       posts("setInstall", "{'appId':'e','clientid':'d','qid':'a','snid':'c','version':'b'}"));
    service.getSmartSystemsBucketNumber(
        {"a", "b", "c", "d", 0, -1},
        posts("getSmartSystemsBucketNumber",
              "{'appId':'d','key1':'b','numActiveFriends':0,'numNeighbors':-1,'qid':'c','snid':'a'}"));
    service.getPlayCount(
        {"a", "b", "c", 1, 2, 3},
        posts("getPlayCount", "{'appId':'b','minLoopSize':1,'numDays':3,'opponentQids':2,'qid':'c','snid':'a'}"));
    service.getPlayCount({.minLoopSize = -1}, posts("getPlayCount", "null"));
    service.getGameplayHistory(
        {{"a"}, "b", "c", "d", 1, 2},
        posts("GamePlayHistory", "{'appIds':['a'],'numDays':2,'numPlays':1,'opponentQids':'d','qid':'c','snid':'b'}"));
    service.setGamePlayResult(
        {"a", "b", "c", "d", "e", "f", "g", 1, 2},
        posts("setGamePlayResult",
              "{'appId':'f','opponentQid':'d','opponentScore':2,'outcome':'g','qid':'c','snid':'b',"
              "'status':'a','timeOfCompletion':'e','userScore':1}"));
    service.setAchievement({"a", "b", "c", "d", 0},
                           posts("setAchievement", "{'achievement':'c','appId':'d','count':0,'qid':'a','snid':'b'}"));
    service.updateAchievement(
        {"a", "b", "c", "d", 0, false},
        posts("updateAchievement", "{'achievement':'d','add':false,'appId':'b','delta':0,'qid':'c','snid':'a'}"));
    service.updateAchievement({.delta = -1, .add = true}, posts("updateAchievement", "null"));
    service.getPredictedPayerPercentile({"a", 0},
                                        posts("getPredictedPayerPercentile", "{'appId':'a','predictedPayerScore':0}"));
    service.sortFriendsByAttributes(
        {{"a"}, "b", {"c"}, "d"},
        posts("sortFriendsByAttributes", "{'appId':'d','qid':['a'],'snid':'b','userAttrs':['c']}"));
    service.getHashForQid({"a", "b"}, posts("getHashForQid", "{'qid':'a','vendor':'b'}"));
    service.getQidForHash({"a"}, posts("getQidForHash", "{'hash':'a'}"));
    service.getBasicAnalytics({{"a"}}, posts("getBasicAnalytics", "{'qids':['a']}"));
    service.getAdvancedAnalytics({{"a"}}, posts("getAdvancedAnalytics", "{'qids':['a']}"));
}

TEST_F(RestServicesTest, Leaderboards) {
    const Leaderboards service;
    mPrefix = "/leaderboards/v2/app/A";
    service.getSettingsForAnApp("A", "1", sends("GET", "/settings?leaderboard_name=1"));
    service.updateSettingsForAnApp(
        "A", {"a", "b", "c", "d", "e", "f"},
        sends("PUT", "/settings",
              "{'test-lb.period_count':'b','test-lb.period_retain':'e','test-lb.period_start':'a',"
              "'test-lb.period_unit':'d','test-lb.sort':'f','test-lb.tiers':'c'}"));
    service.getRolledTemplates("A", "1", "2", "3", sends("GET", "/info?view=1&since_time=2&current_time=3"));
    service.getUsageReportForApp("A", "1", "2", sends("GET", "/report?path=1&as_tree=2"));
    service.getPlayerData("A", "I", "1", "2", "3", "4",
                          sends("GET", "/id/I?extra=1&all_periods=2&with_rank=3&details=4"));

    mPrefix += "/leaderboard/N";
    service.incrementScore("A", "N", "I", {"a", "b"}, posts("/id/I", "{'default_tier':'b','incr':'a'}"));
    service.deleteUserScore("A", "N", "I", "0", sends("DELETE", "/id/I/period_offset/0"));
    service.setScore("A", "N", "I", {"a", {"b"}, "c", "d"},
                     sends("PUT", "/id/I", "{'extra':'d','filter':['b'],'score':'c','tier':'a'}"));
    service.getScoresFromList("A", "N", "GET", {{"a"}, true}, posts("/ids/GET", "{'extra':true,'ids':['a']}"));
    service.getScoresAssociatedWithAPlayer(
        "A", "N", "I", "1", "2", "3", "4", "5", "6", "7",
        sends("GET", "/id/I?rank=1&before=2&after=3&card=4&extra=5&period_offset=6&details=7"));
    service.getDataFromALeaderboard("A", "N", "1", "2", "3", "4", "5", "6", "7",
                                    sends("GET", "?rank=1&before=2&after=3&tier=4&card=5&extra=6&period_offset=7"));
    service.getTopOrBottom(
        "A", "N", "1", "2", "3", "4", "5", "6", "7", "8",
        sends("GET", "/info?view=1&qty=2&tier=3&bucket=4&period_offset=5&extra=6&percent=7&unify=8"));
    service.getTopOrBottom("A", "N", "", "10", "", "", "", "", "", "1", sends("GET", "/info?qty=10&unify=1"));
    service.getCardinality("A", "N", "1", "2", "3", "4",
                           sends("GET", "/info?view=1&period_offset=2&unify=3&tier_list=4"));
}

TEST_F(RestServicesTest, Experiments) {
    const Experiment service;
    mPrefix = "/experiment/";
    service.getRequest(
        {"a", "b", "c", "d"},
        posts("get", "{'experimentName':'d','experimentVer':'a','overrideAppId':'b','overrideSnid':'c'}"));
    service.logAndGetRequest({"a"}, posts("logAndGet", "{'experimentVer':'a'}"));
    service.getMultiRequest({"a", {"b"}, "c"},
                            posts("getMulti", "{'experiments':['b'],'overrideAppId':'a','overrideSnid':'c'}"));
    service.getMultiWithVariantName({"a"}, posts("getMultiWithVariantName", "{'overrideAppId':'a'}"));
    service.logAndGetMultiVariantName(
        {"a", {"b"}, "c", "d", "e", "f", "g", "h", "i", "j", true},
        posts("logAndGetMultiWithVariantName",
              "{'SNUid':'j','clientId':'a','experiments':['b'],'logWithSNUid':true,'overrideAppId':'c','"
              "overrideLookupAppId':'d',"
              "'overrideSnid':'e','partitionId':'f','primaryQid':'h','primarySn':'g','qid':'i'}"));
    service.exists({"a", "b", "c"}, posts("exists", "{'experimentName':'b','overrideAppId':'c','overrideSnid':'a'}"));
    service.logGoal({"a", "b", "c", "d"},
                    posts("logGoal", "{'experimentName':'d','goal':'a','overrideAppId':'b','overrideSnid':'c'}"));
    service.getMetadata({"a"}, posts("getMetadata", "{'overrideSnid':'a'}"));
    service.getDate({"a", "b", "c", "d"},
                    posts("getDate", "{'experimentName':'d','overrideAppId':'b','overrideSnid':'a','type':'c'}"));
}

}  // namespace
}  // namespace QPX::Net
