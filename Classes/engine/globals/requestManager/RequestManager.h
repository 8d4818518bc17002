#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/globals/BaseGlobal.h"
#include "engine/globals/newAuthManager/KinloopMasterDelegate.h"
#include "engine/serialization/Serialized.h"

namespace QPX::Net {
struct Response;
}

namespace engine {

class MFSStateParameters;

/// Sends, lists and deletes the requests that friends exchange through Facebook, and remembers who was asked lately.
class RequestManager : public BaseGlobal, public Serialized {
public:
    enum class Type {
        Unknown = 0,
        None = 1,
        LivesRequest = 2,
        LivesGift = 3,
        ZoneRequest = 4,
        ZoneGift = 5,
        GiftSend = 6,
        GiftReciprocate = 7,
        InviteFriends = 8,
        TravelCompanionRequest = 9,
        TravelCompanionGift = 10,
    };

    /// By the value of the type. Saved games use these names; what goes on the wire is the game's own vocabulary.
    static constexpr std::array REQUEST_TYPE_NAMES = {"unknown",
                                                      "none",
                                                      "lives_request",
                                                      "lives_gift",
                                                      "zone_request",
                                                      "zone_gift",
                                                      "gift_send",
                                                      "gift_reciprocate",
                                                      "invite_friends",
                                                      "travel_companion_request",
                                                      "travel_companion_gift"};

    using Ids = std::vector<std::string>;

    /// What to send.
    struct requestArgs {
        Type type = Type::Unknown;
        Type answeredType = Type::Unknown;  ///< The type of the request that this one answers; else `type` itself.
        Ids friendIds{};
        Ids excludedIds{};
        std::string requestText{};
        std::string requestId{};
    };

    /// What a friend has sent.
    struct request {
        std::string id{};  ///< Facebook's, by which it is deleted.
        std::int64_t createdTime = 0;
        std::string message{};
        std::string senderId{};
        std::string senderName{};
        std::string recipientId{};
        std::string recipientName{};
        Type type = Type::Unknown;
        std::string requestText{};
        std::string requestId{};
    };

    using SendDelegate = Delegate<requestArgs, int>;
    using RequestsDelegate = Delegate<int, std::vector<request>>;

    /// The result code, besides success and failure, of a request whose dialog the player closed.
    static constexpr int RESULT_CANCELLED = 3;

    RequestManager();
    ~RequestManager() override;

    void setupInitializationPhases(InitializationManagerComponent* component) override;

    static std::string getNameForRequestType(Type type);

    void sendFBRequest(requestArgs args, std::weak_ptr<SendDelegate> delegate);
    /// Lets the player choose the recipients first.
    void sendFBRequestWithCustomMFS(std::shared_ptr<MFSStateParameters> parameters);
    void getFBRequests(std::weak_ptr<RequestsDelegate> delegate);
    void deleteFBRequest(const std::string& id, std::weak_ptr<ResultDelegate> delegate);

    static std::vector<request> parseRequestObjectsFromGetFBRequestsResponse(const std::string& body);

    /// The friends who were asked for this too recently to be asked again.
    Ids getThrottleFBIDs(Type type);
    void saveThrottleFBIDs(Type type, const Ids& fbIds);
    void clearThrottleFBID(Type type, const std::string& fbId);
    /// `time` is in seconds since the epoch, as decimal text.
    bool hasThrottleTimeExpired(const std::string& time) const;

protected:
    void registerSerializedMembers() override;
    void onSerializedMembersAssigned() override;

private:
    using KinloopData = KinloopMasterDelegate::KinloopData;
    class KinloopFacebookRequestData;

    void initialize();
    void onSendFBRequestSucceeded(const QPX::KinloopFriendMap& result, KinloopData* data);
    void onKinloopError(int code, const std::string& message, KinloopData* data);
    /// The send that `data` stands for, which is released in the next frame; null when it is not ours.
    KinloopFacebookRequestData* claimSend(KinloopData* data);

    void onRequestsAnswer(const std::weak_ptr<RequestsDelegate>& delegate, const QPX::Net::Response& response);
    void onDeleteAnswer(const std::weak_ptr<ResultDelegate>& delegate, const QPX::Net::Response& response);

    /// When each friend was last asked: by the type's name, then by Facebook id.
    std::map<std::string, std::map<std::string, std::string>> mThrottleMap;
    std::vector<std::unique_ptr<KinloopFacebookRequestData>> mSends;
};

}  // namespace engine
