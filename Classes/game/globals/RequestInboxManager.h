#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/globals/BaseGlobal.h"
#include "engine/globals/globalValueRegistry/GlobalValues.h"
#include "engine/globals/requestManager/RequestManager.h"
#include "engine/serialization/Serialized.h"

namespace game {

/// The requests and gifts that friends have sent. Gifts expire a day after the player has first seen them.
///
/// Help with a zone gate does not show in the inbox: it is kept apart, by gate.
class RequestInboxManager : public engine::Serialized, public engine::BaseGlobal {
public:
    using Type = engine::RequestManager::Type;
    using Request = engine::RequestManager::request;
    using Requests = std::vector<Request>;
    using RequestArgs = engine::RequestManager::requestArgs;

    static constexpr char BLOB_KEY[] = "RequestInboxManager";
    static constexpr char LIVES_SENT_STAT[] = "LivesSent";

    RequestInboxManager();
    ~RequestInboxManager() override;

    void setupInitializationPhases(engine::InitializationManagerComponent* component) override;

    /// Does nothing without Facebook. A fetch that fails leaves the inbox as it is.
    void refreshRequests();
    bool isGetFBRequestsInProgress() const { return mIsFetchInProgress; }

    const Requests& getAllInboxRequests() const { return mInboxRequests; }
    int getTotalNumberOfRequests() const { return static_cast<int>(mInboxRequests.size()); }
    static bool canHaveMultipleRequestsOfType(Type type);

    bool canAcceptAnyRequests() const;
    /// Accepts all but the lives that the player has no room for, and answers how many. Each batch leaves the inbox
    /// once its dialog has succeeded.
    int acceptAllInboxRequests(bool countOnly);
    int getNumberOfRequestsCanAccept() { return acceptAllInboxRequests(true); }

    /// By value, since the caller's may be the very entry that goes.
    void deleteFBRequest(Request request);
    void deleteAllInboxRequests();
    /// Forgets the requests without deleting them on Facebook.
    void deleteRequestCache();

    Requests getZoneGateResponses(const std::string& gateId) const;
    void deleteZoneGateResponses(const std::string& gateId);

    /// `mark` starts the clock of the gifts that have none yet, and `clear` deletes those whose day is over.
    void markAndClearExpiredRequests(bool mark, bool clear);
    bool doesRequestExpire(const std::string& id) const;
    /// Negative once it has expired. Ask `doesRequestExpire` first.
    std::int64_t getTimeRemainingInSecondsForRequestID(const std::string& id) const;
    std::string getFormattedTimeRemainingForRequestID(const std::string& id) const;

    /// The player has opened the game from a request on Facebook, which is taken to be the newest.
    void logMostRecentFBRequest();
    /// Whether `a` is newer than `b`.
    static bool compareRequests(const Request& a, const Request& b) { return a.createdTime > b.createdTime; }

    /// For a sender that has disabled all input: gives it back when the request's dialog ends.
    std::weak_ptr<engine::RequestManager::SendDelegate> getSendRequestMFSDelegate() const {
        return mRequestSentDelegate;
    }

    const engine::SignalDispatcher<>& getInboxRequestsModifiedSignal() const { return mInboxRequestsModifiedSignal; }
    const engine::SignalDispatcher<>& getFacebookRequestFollowedSignal() const {
        return mFacebookRequestFollowedSignal;
    }

protected:
    void registerSerializedMembers() override;

private:
    using RequestsDelegate = engine::RequestManager::RequestsDelegate;
    using SendDelegate = engine::RequestManager::SendDelegate;

    void initialize();
    void onFacebookLogout(const std::string& status);

    void getFBRequestsCallback(int result, const Requests& requests);
    void rebuildInbox(const Requests& requests);
    void noteLifeGift(const Request& gift);
    void discard(const Request& request);

    Requests findAcceptableRequests() const;
    void acceptInBatches(const Requests& requests);
    void acceptAllInboxRequestsCallback(const RequestArgs& args, int result);
    void logMostRecentFBRequestCallback(int result, const Requests& requests);
    void sendRequestMFSHelper();

    Requests mInboxRequests;
    std::map<std::string, Requests> mZoneGateResponses;
    class Deletion;
    /// By request id: what this launch has asked Facebook to delete. A fetch that crossed a deletion still lists the
    /// request, and must not bring it back to be shown, accepted or deleted again; one that Facebook refused is asked
    /// again by the next fetch that lists it, or it would come back on the next launch to be accepted once more.
    std::map<std::string, std::unique_ptr<Deletion>> mDeletions;
    bool mIsFetchInProgress = false;

    /// By request id: when the player first saw it, as decimal seconds of the device's clock.
    std::map<std::string, std::string> mRequestExpirationTimes;
    std::vector<std::string> mLifeGiftIds;

    // The batches of the last accept-all.
    std::map<Type, Requests> mAcceptedByType;
    std::map<std::string, Requests> mAcceptedByZoneGate;

    std::shared_ptr<RequestsDelegate> mFetchDelegate;
    std::shared_ptr<RequestsDelegate> mMostRecentRequestDelegate;
    std::shared_ptr<SendDelegate> mAcceptDelegate;
    std::shared_ptr<SendDelegate> mRequestSentDelegate;

    engine::SignalDispatcher<> mInboxRequestsModifiedSignal;
    engine::SignalDispatcher<> mFacebookRequestFollowedSignal;
    engine::GlobalValues mValues;
};

}  // namespace game
