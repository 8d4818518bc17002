#pragma once

#include "qpx/net/Service.h"

namespace QPX::Net {

/// What the API knows about a user: attributes, recommendations, visits, installs and play history.
class UserData : public Service {
public:
    struct UserInAppPayload {
        Text qid{}, snid{}, appId{};
    };
    struct WeeksPayload {
        Text qid{}, snid{}, appId{}, weeks{};
    };
    struct ClientPayload {
        Text qid{}, version{}, snid{}, clientid{}, appId{};
    };
    struct QidsPayload {
        List qids{};
    };
    struct GetUserAttributesPayload {
        Text snid{};
        List qids{};
        Text appId{};
    };
    struct GetFriendsByAppPayload {
        Text includedApps{};
        List qids{};
        Text excludedApps{}, snid{};
    };
    struct SortFriendsByAttributesPayload {
        List qid{};
        Text snid{};
        List userAttrs{};
        Text appId{};
    };
    struct GetPredictedPayerPropertiesPayload {
        Text qid{}, snid{};
    };
    struct GetPredictedPayerPercentilePayload {
        Text appId{};
        int predictedPayerScore = 0;
    };
    using GetAsnPayload = WeeksPayload;
    using GetNonAsnPayload = WeeksPayload;
    using GetAllAsnInfoPayload = UserInAppPayload;
    struct GetAsnOfFriendsPayload {
        Text includeTypes{}, snid{}, excludeTypes{}, rankByEngagementTypes{};
        List allFriends{};
        Text qid{}, appId{}, wdDays{};
        List friends{};
        bool allowNonFriend = false;
        int bucketSize = 0;
    };
    using GetLikelyToShareFriendsPayload = UserInAppPayload;
    using GetTopHelpersPayload = UserInAppPayload;
    using GetRecommendedByGameHistoryPayload = UserInAppPayload;
    using GetRecommendedAppsWebPayload = UserInAppPayload;
    using GetRecommendedAppsMobilePayload = UserInAppPayload;
    using GetOutOfNetworkFriendsPayload = UserInAppPayload;
    struct GetOptimalGiftRecipientsPayload {
        List qids{};
        Text qid{}, appId{}, snid{}, experimentName{};
        int bucketSize = 0;
        Text version{};
    };
    struct GetOptimalInviteRecipientsPayload {
        List neighbors{};
        Text snid{}, type{}, qid{}, appId{};
        List friends{};
        Text experimentName{};
        int bucketSize = 0;
        Text version{};
    };
    struct GetSmartSystemsBucketNumberPayload {
        Text snid{}, key1{}, qid{}, appId{};
        int numActiveFriends = 0, numNeighbors = 0;
    };
    using GetLevelPayload = UserInAppPayload;
    using SetLevelPayload = UserInAppPayload;
    using GetVisitPayload = UserInAppPayload;
    using SetVisitPayload = ClientPayload;
    using GetInstallPayload = UserInAppPayload;
    using SetInstallPayload = ClientPayload;
    using GetAppObjectPayload = UserInAppPayload;
    using SetAppObjectPayload = UserInAppPayload;
    struct GetPlayCountPayload {
        Text snid{}, appId{}, qid{};
        int minLoopSize = 0, opponentQids = 0, numDays = 0;
    };
    struct GetGameplayHistoryPayload {
        List appIds{};
        Text snid{}, qid{}, opponentQids{};
        int numPlays = 0, numDays = 0;
    };
    struct SetGamePlayResultPayload {
        Text status{}, snid{}, qid{}, opponentQid{}, timeOfCompletion{}, appId{}, outcome{};
        int userScore = 0, opponentScore = 0;
    };
    using GetAchievementPayload = UserInAppPayload;
    struct SetAchievementPayload {
        Text qid{}, snid{}, achievement{}, appId{};
        int count = 0;
    };
    struct UpdateAchievementPayload {
        Text snid{}, appId{}, qid{}, achievement{};
        int delta = 0;
        bool add = true;
    };
    struct GetHashForQidPayload {
        Text qid{}, vendor{};
    };
    struct GetQidForHashPayload {
        Text hash{};
    };
    using GetBasicAnalyticsPayload = QidsPayload;
    using GetAdvancedAnalyticsPayload = QidsPayload;

    void getUserAttributes(const GetUserAttributesPayload& payload, const Completion& completion) const;
    void getFriendsByApp(const GetFriendsByAppPayload& payload, const Completion& completion) const;
    void sortFriendsByAttributes(const SortFriendsByAttributesPayload& payload, const Completion& completion) const;
    void getPredictedPayerProperties(const GetPredictedPayerPropertiesPayload& payload,
                                     const Completion& completion) const;
    void getPredictedPayerPercentile(const GetPredictedPayerPercentilePayload& payload,
                                     const Completion& completion) const;

    void getAsn(const GetAsnPayload& payload, const Completion& completion) const;
    void getNonAsn(const GetNonAsnPayload& payload, const Completion& completion) const;
    void getAllAsnInfo(const GetAllAsnInfoPayload& payload, const Completion& completion) const;
    void getAsnOfFriends(const GetAsnOfFriendsPayload& payload, const Completion& completion) const;

    void getLikelyToShareFriends(const GetLikelyToShareFriendsPayload& payload, const Completion& completion) const;
    void getTopHelpers(const GetTopHelpersPayload& payload, const Completion& completion) const;
    void getRecommendedByGameHistory(const GetRecommendedByGameHistoryPayload& payload,
                                     const Completion& completion) const;
    void getRecommendedAppsWeb(const GetRecommendedAppsWebPayload& payload, const Completion& completion) const;
    void getRecommendedAppsMobile(const GetRecommendedAppsMobilePayload& payload, const Completion& completion) const;
    void getOutOfNetworkFriends(const GetOutOfNetworkFriendsPayload& payload, const Completion& completion) const;
    void getOptimalGiftRecipients(const GetOptimalGiftRecipientsPayload& payload, const Completion& completion) const;
    void getOptimalInviteRecipients(const GetOptimalInviteRecipientsPayload& payload,
                                    const Completion& completion) const;
    void getSmartSystemsBucketNumber(const GetSmartSystemsBucketNumberPayload& payload,
                                     const Completion& completion) const;

    void getLevel(const GetLevelPayload& payload, const Completion& completion) const;
    void setLevel(const SetLevelPayload& payload, const Completion& completion) const;
    void getVisit(const GetVisitPayload& payload, const Completion& completion) const;
    void setVisit(const SetVisitPayload& payload, const Completion& completion) const;
    void getInstall(const GetInstallPayload& payload, const Completion& completion) const;
    void setInstall(const SetInstallPayload& payload, const Completion& completion) const;
    void getAppObject(const GetAppObjectPayload& payload, const Completion& completion) const;
    void setAppObject(const SetAppObjectPayload& payload, const Completion& completion) const;

    void getPlayCount(const GetPlayCountPayload& payload, const Completion& completion) const;
    void getGameplayHistory(const GetGameplayHistoryPayload& payload, const Completion& completion) const;
    void setGamePlayResult(const SetGamePlayResultPayload& payload, const Completion& completion) const;

    void getAchievement(const GetAchievementPayload& payload, const Completion& completion) const;
    void setAchievement(const SetAchievementPayload& payload, const Completion& completion) const;
    void updateAchievement(const UpdateAchievementPayload& payload, const Completion& completion) const;

    void getHashForQid(const GetHashForQidPayload& payload, const Completion& completion) const;
    void getQidForHash(const GetQidForHashPayload& payload, const Completion& completion) const;
    void getBasicAnalytics(const GetBasicAnalyticsPayload& payload, const Completion& completion) const;
    void getAdvancedAnalytics(const GetAdvancedAnalyticsPayload& payload, const Completion& completion) const;
};

}  // namespace QPX::Net
