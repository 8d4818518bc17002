#include "qpx/net/UserData.h"

#include "qpx/net/Body.h"
#include "qpx/net/Path.h"

namespace QPX::Net {
namespace {

Member bucketSize(int size) {
    constexpr int kServerDefault = 40;
    return Member::onlyIf(size > 0 && size != kServerDefault, "bucketSize", size);
}

Body bodyOf(const UserData::UserInAppPayload& payload) {
    return {{"qid", payload.qid}, {"snid", payload.snid}, {"appId", payload.appId}};
}

Body bodyOf(const UserData::WeeksPayload& payload) {
    return {{"qid", payload.qid}, {"snid", payload.snid}, {"appId", payload.appId}, {"weeks", payload.weeks}};
}

Body bodyOf(const UserData::ClientPayload& payload) {
    return {{"qid", payload.qid},
            {"version", payload.version},
            {"snid", payload.snid},
            {"clientid", payload.clientid},
            {"appId", payload.appId}};
}

Body bodyOf(const UserData::QidsPayload& payload) { return {{"qids", payload.qids}}; }

}  // namespace

void UserData::getUserAttributes(const GetUserAttributesPayload& payload, const Completion& completion) const {
    post("/userdata/getUserAttributes", {{"snid", payload.snid}, {"qids", payload.qids}, {"appId", payload.appId}},
         completion);
}

void UserData::getFriendsByApp(const GetFriendsByAppPayload& payload, const Completion& completion) const {
    post("/userdata/getFriendsByApp",
         {{"includedApps", payload.includedApps},
          {"qids", payload.qids},
          {"excludedApps", payload.excludedApps},
          {"snid", payload.snid}},
         completion);
}

void UserData::sortFriendsByAttributes(const SortFriendsByAttributesPayload& payload,
                                       const Completion& completion) const {
    post("/userdata/sortFriendsByAttributes",
         {{"qid", payload.qid}, {"snid", payload.snid}, {"userAttrs", payload.userAttrs}, {"appId", payload.appId}},
         completion);
}

void UserData::getPredictedPayerProperties(const GetPredictedPayerPropertiesPayload& payload,
                                           const Completion& completion) const {
    post("/userdata/getPredictedPayerProperties", {{"qid", payload.qid}, {"snid", payload.snid}}, completion);
}

void UserData::getPredictedPayerPercentile(const GetPredictedPayerPercentilePayload& payload,
                                           const Completion& completion) const {
    post("/userdata/getPredictedPayerPercentile",
         {{"appId", payload.appId}, Member::always("predictedPayerScore", payload.predictedPayerScore)}, completion);
}

void UserData::getAsn(const GetAsnPayload& payload, const Completion& completion) const {
    post("/userdata/getASN", bodyOf(payload), completion);
}

void UserData::getNonAsn(const GetNonAsnPayload& payload, const Completion& completion) const {
    post("/userdata/getNonASN", bodyOf(payload), completion);
}

void UserData::getAllAsnInfo(const GetAllAsnInfoPayload& payload, const Completion& completion) const {
    post("/userdata/getAllASNInfo", bodyOf(payload), completion);
}

void UserData::getAsnOfFriends(const GetAsnOfFriendsPayload& payload, const Completion& completion) const {
    post("/userdata/getASNOfFriends",
         {{"includeTypes", payload.includeTypes},
          {"snid", payload.snid},
          {"excludeTypes", payload.excludeTypes},
          {"rankByEngagementTypes", payload.rankByEngagementTypes},
          {"allFriends", payload.allFriends},
          {"qid", payload.qid},
          {"appId", payload.appId},
          {"wdDays", payload.wdDays},
          {"friends", payload.friends},
          {"allowNonFriend", payload.allowNonFriend},
          bucketSize(payload.bucketSize)},
         completion);
}

void UserData::getLikelyToShareFriends(const GetLikelyToShareFriendsPayload& payload,
                                       const Completion& completion) const {
    post("/userdata/getLikelyToShareFriends", bodyOf(payload), completion);
}

void UserData::getTopHelpers(const GetTopHelpersPayload& payload, const Completion& completion) const {
    post("/userdata/getTopHelpers", bodyOf(payload), completion);
}

void UserData::getRecommendedByGameHistory(const GetRecommendedByGameHistoryPayload& payload,
                                           const Completion& completion) const {
    post("/userdata/getRecommendedByGameHistory", bodyOf(payload), completion);
}

void UserData::getRecommendedAppsWeb(const GetRecommendedAppsWebPayload& payload, const Completion& completion) const {
    post("/userdata/getRecommendedAppsWeb", bodyOf(payload), completion);
}

void UserData::getRecommendedAppsMobile(const GetRecommendedAppsMobilePayload& payload,
                                        const Completion& completion) const {
    post("/userdata/getRecommendedAppsMobile", bodyOf(payload), completion);
}

void UserData::getOutOfNetworkFriends(const GetOutOfNetworkFriendsPayload& payload,
                                      const Completion& completion) const {
    post("/userdata/getOutOfNetworkFriends", bodyOf(payload), completion);
}

void UserData::getOptimalGiftRecipients(const GetOptimalGiftRecipientsPayload& payload,
                                        const Completion& completion) const {
    post("/userdata/getOptimalGiftRecipients",
         {{"qids", payload.qids},
          {"qid", payload.qid},
          {"appId", payload.appId},
          {"snid", payload.snid},
          {"experimentName", payload.experimentName},
          bucketSize(payload.bucketSize),
          {"version", payload.version}},
         completion);
}

void UserData::getOptimalInviteRecipients(const GetOptimalInviteRecipientsPayload& payload,
                                          const Completion& completion) const {
    post("/userdata/getOptimalInviteRecipients",
         {{"neighbors", payload.neighbors},
          {"snid", payload.snid},
          {"type", payload.type},
          {"qid", payload.qid},
          {"appId", payload.appId},
          {"friends", payload.friends},
          {"experimentName", payload.experimentName},
          bucketSize(payload.bucketSize),
          {"version", payload.version}},
         completion);
}

void UserData::getSmartSystemsBucketNumber(const GetSmartSystemsBucketNumberPayload& payload,
                                           const Completion& completion) const {
    post("/userdata/getSmartSystemsBucketNumber",
         {{"snid", payload.snid},
          {"key1", payload.key1},
          {"qid", payload.qid},
          {"appId", payload.appId},
          Member::always("numActiveFriends", payload.numActiveFriends),
          Member::always("numNeighbors", payload.numNeighbors)},
         completion);
}

void UserData::getLevel(const GetLevelPayload& payload, const Completion& completion) const {
    post("/userdata/getLevel", bodyOf(payload), completion);
}

void UserData::setLevel(const SetLevelPayload& payload, const Completion& completion) const {
    post("/userdata/setLevel", bodyOf(payload), completion);
}

void UserData::getVisit(const GetVisitPayload& payload, const Completion& completion) const {
    post("/userdata/getVisit", bodyOf(payload), completion);
}

void UserData::setVisit(const SetVisitPayload& payload, const Completion& completion) const {
    post("/userdata/setVisit", bodyOf(payload), completion);
}

void UserData::getInstall(const GetInstallPayload& payload, const Completion& completion) const {
    post("/userdata/getInstall", bodyOf(payload), completion);
}

void UserData::setInstall(const SetInstallPayload& payload, const Completion& completion) const {
    post("/userdata/setInstall", bodyOf(payload), completion);
}

void UserData::getAppObject(const GetAppObjectPayload& payload, const Completion& completion) const {
    post("/userdata/getAppObject", bodyOf(payload), completion);
}

void UserData::setAppObject(const SetAppObjectPayload& payload, const Completion& completion) const {
    post("/userdata/setAppObject", bodyOf(payload), completion);
}

void UserData::getPlayCount(const GetPlayCountPayload& payload, const Completion& completion) const {
    post("/userdata/getPlayCount",
         {{"snid", payload.snid},
          {"appId", payload.appId},
          {"qid", payload.qid},
          {"minLoopSize", payload.minLoopSize},
          {"opponentQids", payload.opponentQids},
          {"numDays", payload.numDays}},
         completion);
}

void UserData::getGameplayHistory(const GetGameplayHistoryPayload& payload, const Completion& completion) const {
    post("/userdata/GamePlayHistory",
         {{"appIds", payload.appIds},
          {"snid", payload.snid},
          {"qid", payload.qid},
          {"opponentQids", payload.opponentQids},
          {"numPlays", payload.numPlays},
          {"numDays", payload.numDays}},
         completion);
}

void UserData::setGamePlayResult(const SetGamePlayResultPayload& payload, const Completion& completion) const {
    post("/userdata/setGamePlayResult",
         {{"status", payload.status},
          {"snid", payload.snid},
          {"qid", payload.qid},
          {"opponentQid", payload.opponentQid},
          {"timeOfCompletion", payload.timeOfCompletion},
          {"appId", payload.appId},
          {"outcome", payload.outcome},
          {"userScore", payload.userScore},
          {"opponentScore", payload.opponentScore}},
         completion);
}

void UserData::getAchievement(const GetAchievementPayload& payload, const Completion& completion) const {
    post("/userdata/getAchievement", bodyOf(payload), completion);
}

void UserData::setAchievement(const SetAchievementPayload& payload, const Completion& completion) const {
    post("/userdata/setAchievement",
         {{"qid", payload.qid},
          {"snid", payload.snid},
          {"achievement", payload.achievement},
          {"appId", payload.appId},
          Member::onlyIf(payload.count >= 0, "count", payload.count)},
         completion);
}

void UserData::updateAchievement(const UpdateAchievementPayload& payload, const Completion& completion) const {
    post("/userdata/updateAchievement",
         {{"snid", payload.snid},
          {"appId", payload.appId},
          {"qid", payload.qid},
          {"achievement", payload.achievement},
          Member::onlyIf(payload.delta >= 0, "delta", payload.delta),
          Member::onlyIf(!payload.add, "add", false)},
         completion);
}

void UserData::getHashForQid(const GetHashForQidPayload& payload, const Completion& completion) const {
    post("/userdata/getHashForQid", {{"qid", payload.qid}, {"vendor", payload.vendor}}, completion);
}

void UserData::getQidForHash(const GetQidForHashPayload& payload, const Completion& completion) const {
    post("/userdata/getQidForHash", {{"hash", payload.hash}}, completion);
}

void UserData::getBasicAnalytics(const GetBasicAnalyticsPayload& payload, const Completion& completion) const {
    post("/userdata/getBasicAnalytics", bodyOf(payload), completion);
}

void UserData::getAdvancedAnalytics(const GetAdvancedAnalyticsPayload& payload, const Completion& completion) const {
    post("/userdata/getAdvancedAnalytics", bodyOf(payload), completion);
}

}  // namespace QPX::Net
