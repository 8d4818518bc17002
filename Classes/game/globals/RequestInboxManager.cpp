/*
 * Sorts the player's Facebook requests into an inbox and a list of answers for each zone gate, and
 * rebuilds both from each successful fetch. Accepting picks what the player has room for, sends it
 * in batches, and deletes a batch once its success is reported. Every deletion goes through
 * `discard`, whose entry in `mDeletions` keeps a request from coming back while Facebook still
 * lists it. Expiry times are saved by request id, apart from the requests, so a countdown outlives
 * a rebuild. Listeners learn of changes to the inbox through `mInboxRequestsModifiedSignal`.
 */
#include "game/globals/RequestInboxManager.h"

#include <algorithm>
#include <set>
#include <utility>

#include "engine/globals/Globals.h"
#include "engine/globals/TrackManager.h"
#include "engine/globals/UserStatsManager.h"
#include "engine/globals/blobStorageManager/BlobStorageManager.h"
#include "engine/globals/newAuthManager/AuthManager.h"
#include "engine/utilities/DecimalText.h"
#include "engine/utilities/Logger.h"
#include "engine/utilities/MapUtilities.h"
#include "engine/utilities/StringUtilities.h"
#include "engine/utilities/TimeUtilities.h"
#include "engine/utilities/UIUtilities.h"
#include "game/globals/GameGlobals.h"
#include "game/globals/ItemManager.h"
#include "game/requests/RequestInboxUtilities.h"

namespace game {
namespace {

using engine::globals;
using engine::TimeUtilities;
namespace tracking = engine::tracking;

using Vocabulary = RequestInboxUtilities;
using Request = RequestInboxManager::Request;
using Type = RequestInboxManager::Type;

// Counted from the moment a request is marked, not from its `createdTime`.
constexpr int GIFT_LIFETIME_SECONDS = TimeUtilities::SECONDS_PER_DAY;

/// Whether there is nothing that the player could do with it.
bool isJunk(const Request& request) {
    if (Vocabulary::getStringIdentifierForRequestType(request.type).empty()) {
        LOG(Fatal) << "Received FB request of type UNKNOWN";
        return true;
    }
    if (request.senderId.empty()) {
        LOG(Fatal) << "Received FB request type=" << static_cast<int>(request.type) << ", id=" << request.id
                   << " from blank sender, deleting it";
        return true;
    }
    // An invitation is dropped too, but without a log entry, as nothing is wrong with its form.
    return request.type == Type::InviteFriends;
}

std::array<std::string, 3> trackingKeysOf(const Request& request) {
    switch (request.type) {
        case Type::LivesRequest:
            return {tracking::GIFTING, tracking::SEND_GIFT, tracking::LIFE};
        case Type::LivesGift:
            return {tracking::GIFTING, tracking::ACCEPT_GIFT, tracking::LIFE};
        case Type::ZoneRequest:
        case Type::ZoneGift:
            // Requests and gifts for a zone share their keys; the third is the id by which both
            // are grouped into gates.
            return {tracking::ZONE_UNLOCK, tracking::SEND_HELP, request.requestId};
        case Type::InviteFriends:
            return {tracking::INVITE, tracking::INVITE, ""};
        default:
            // Other types give three empty keys, so the click is still logged.
            return {};
    }
}

/// Analytics knows a request by its time to six digits, such as "1.74887e+09".
std::string sendKeyOf(const Request& request) {
    return engine::toDecimalText(static_cast<double>(request.createdTime));
}

}  // namespace

/// One request that the inbox has asked Facebook to delete, and whether Facebook refused.
class RequestInboxManager::Deletion : public virtual engine::Liveness {
public:
    explicit Deletion(std::string id) : mId(std::move(id)) { send(); }

    // Does nothing while an answer is pending or after a success, so it can be called on every
    // fetch without sending twice.
    void retryIfRefused() {
        if (mIsRefused) send();
    }

private:
    void send() {
        // Cleared before the call, since clearing it afterwards would wipe out a refusal that
        // arrived inside the call.
        mIsRefused = false;
        globals().getRequestManager().deleteFBRequest(mId, mAnswer);
    }
    void onAnswer(int result, const std::string&) { mIsRefused = result != engine::RESULT_SUCCESS; }

    std::string mId;
    bool mIsRefused = false;
    // Member initialisers run before the constructor's body, so the delegate exists by the time
    // `send` passes it on.
    std::shared_ptr<engine::ResultDelegate> mAnswer = engine::ResultDelegate::create<&Deletion::onAnswer>(this);
};

RequestInboxManager::RequestInboxManager() = default;
RequestInboxManager::~RequestInboxManager() = default;

// The requests themselves are not saved but fetched anew. Nor are the deletions: a request that
// Facebook still lists after a restart is treated as a new one.
void RequestInboxManager::registerSerializedMembers() {
    registerMember<&RequestInboxManager::mRequestExpirationTimes>("RequestExpirationTimes");
    registerMember<&RequestInboxManager::mLifeGiftIds>("LifeGiftIDs");
}

void RequestInboxManager::setupInitializationPhases(engine::InitializationManagerComponent* component) {
    registerPhase(component, engine::initializationPhases::LoadLocalBlob, &RequestInboxManager::initialize,
                  globals().getBlobStorageManager());
}

void RequestInboxManager::initialize() {
    // The delegates are members because they are handed out again with each call. They must exist
    // before the first fetch or accept.
    mFetchDelegate = RequestsDelegate::create<&RequestInboxManager::getFBRequestsCallback>(this);
    mMostRecentRequestDelegate = RequestsDelegate::create<&RequestInboxManager::logMostRecentFBRequestCallback>(this);
    mAcceptDelegate = SendDelegate::create<&RequestInboxManager::acceptAllInboxRequestsCallback>(this);
    mRequestSentDelegate = SendDelegate::create<&RequestInboxManager::sendRequestMFSHelper>(this);

    globals().getBlobStorageManager().registerSerializedObject(BLOB_KEY, this);
    engine::AuthManager::getFacebookLogoutSignal().connect<&RequestInboxManager::onFacebookLogout>(this);
    mValues.addNumber("RequestInboxManager::getTotalNumberOfRequests", [this] { return getTotalNumberOfRequests(); });
    mValues.addNumber("RequestInboxManager::getNumberOfRequestsCanAccept",
                      [this] { return getNumberOfRequestsCanAccept(); });
    completeInitializationForPhase(engine::initializationPhases::LoadLocalBlob);
}

void RequestInboxManager::onFacebookLogout(const std::string& status) {
    if (status == engine::AuthManager::FACEBOOK_LOGIN_SUCCESS_MSG) deleteRequestCache();
}

// Fetching

void RequestInboxManager::refreshRequests() {
    if (!globals().getAuthManager().isFBAuthenticated()) return;
    // Set before the call, because an answer that came inside it would clear the flag first and
    // leave it stuck at true.
    mIsFetchInProgress = true;
    globals().getRequestManager().getFBRequests(mFetchDelegate);
}

void RequestInboxManager::getFBRequestsCallback(int result, const Requests& requests) {
    // An answer that comes after a logout belongs to the former account.
    if (result == engine::RESULT_SUCCESS && globals().getAuthManager().isFBAuthenticated()) {
        rebuildInbox(requests);
        // Only clears what has run out and starts no countdown. It has to follow the rebuild, as
        // it goes through the new inbox.
        markAndClearExpiredRequests(false, true);
    }
    // Done after a failure as well, so that whoever shows the fetch in progress can stop waiting.
    mIsFetchInProgress = false;
    mInboxRequestsModifiedSignal();
}

void RequestInboxManager::rebuildInbox(const Requests& requests) {
    mInboxRequests.clear();
    mZoneGateResponses.clear();

    std::set<std::pair<std::string, Type>> seen;
    // Asking also records the pair of sender and type, so ask just once for each request. The
    // first in the list is kept and later ones count as repeats; types that grant a life are
    // exempt and leave no record.
    const auto isRepeat = [&seen](const Request& request) {
        return !canHaveMultipleRequestsOfType(request.type) && !seen.emplace(request.senderId, request.type).second;
    };
    for (const Request& request : requests) {
        // Looked up before anything else, or a request already accepted would show up again until
        // Facebook has dropped it. A refused deletion gets its next try here.
        if (const auto deletion = mDeletions.find(request.id); deletion != mDeletions.end()) {
            deletion->second->retryIfRefused();
            continue;
        }
        // Junk is tested first, so a junk request never takes the place of a good one in `seen`.
        if (isJunk(request) || isRepeat(request)) {
            discard(request);
        } else if (request.type == Type::ZoneGift) {
            mZoneGateResponses[request.requestId].push_back(request);
        } else {
            mInboxRequests.push_back(request);
            if (request.type == Type::LivesGift) noteLifeGift(request);
        }
    }
}

// Two life gifts from one friend are worth two lives, so both stay.
bool RequestInboxManager::canHaveMultipleRequestsOfType(Type type) { return Vocabulary::doesRequestGrantLife(type); }

/// A friend who has answered may be asked again at once, but only once for each gift.
void RequestInboxManager::noteLifeGift(const Request& gift) {
    // The ids are saved, so neither a new fetch nor a restart lifts the throttle a second time for
    // the same gift.
    if (std::ranges::find(mLifeGiftIds, gift.id) != mLifeGiftIds.end()) return;
    globals().getRequestManager().clearThrottleFBID(Type::LivesRequest, gift.senderId);
    mLifeGiftIds.push_back(gift.id);
}

// Accepting

bool RequestInboxManager::canAcceptAnyRequests() const {
    return std::ranges::any_of(mInboxRequests, [](const Request& request) {
        return Vocabulary::shouldBeEnabled(request.type) ||
               (Vocabulary::doesRequestGrantLife(request.type) && Vocabulary::allowUnneededLifeClaims());
    });
}

// Goes through the inbox in order and counts as if each pick had been accepted already. One life
// short of a full set, the first of two life gifts is taken and the second stays, unless unneeded
// claims are allowed. Requests that grant neither lives nor companions are taken without limit.
RequestInboxManager::Requests RequestInboxManager::findAcceptableRequests() const {
    unsigned lives = gameGlobals().getItemManager().getQuantity(ItemManager::ENERGY_KEY);
    unsigned companionsRoom = Vocabulary::getRoomForTravelCompanions();
    Requests acceptable;
    for (const Request& request : mInboxRequests) {
        if (Vocabulary::doesRequestGrantLife(request.type)) {
            if (lives >= Vocabulary::FULL_SET_OF_LIVES && !Vocabulary::allowUnneededLifeClaims()) continue;
            ++lives;
        } else if (Vocabulary::doesRequestGrantTravelCompanion(request.type)) {
            // Those beyond the set stay, to be taken once some have been used.
            if (companionsRoom == 0) continue;
            --companionsRoom;
        }
        acceptable.push_back(request);
    }
    return acceptable;
}

// The result is the number picked, not the number that succeeded, as answers may come later. With
// `countOnly` nothing is sent and the inbox stays as it is.
int RequestInboxManager::acceptAllInboxRequests(bool countOnly) {
    const Requests accepted = findAcceptableRequests();
    if (!countOnly) acceptInBatches(accepted);
    return static_cast<int>(accepted.size());
}

// Zone requests are split by gate, since each call carries one gate's id and text; the rest go by
// type. Two life gifts, two requests for one gate and one for another make three calls.
void RequestInboxManager::acceptInBatches(const Requests& requests) {
    std::map<Type, Requests> byType;
    std::map<std::string, Requests> byZoneGate;
    for (const Request& request : requests) {
        (request.type == Type::ZoneRequest ? byZoneGate[request.requestId] : byType[request.type]).push_back(request);
    }
    // The members are copies, since the callback of a gift empties its batch before the call has returned.
    mAcceptedByType = byType;
    mAcceptedByZoneGate = byZoneGate;

    for (const auto& [type, batch] : byType) Vocabulary::performActionForRequests(batch, type, mAcceptDelegate, "", "");
    for (const auto& [gateId, batch] : byZoneGate) {
        // A batch exists only because a request was put into it, so `front` has something to
        // return.
        Vocabulary::performActionForRequests(batch, Type::ZoneRequest, mAcceptDelegate, batch.front().requestText,
                                             gateId);
    }
}

void RequestInboxManager::acceptAllInboxRequestsCallback(const RequestArgs& args, int result) {
    if (result == engine::RESULT_SUCCESS) {
        const Type type = args.answeredType;
        // The batch is found again by the same key under which `acceptInBatches` stored it.
        Requests& batch = type == Type::ZoneRequest ? mAcceptedByZoneGate[args.requestId] : mAcceptedByType[type];
        // The batch is emptied before its requests are deleted, so a second answer for the same
        // key finds nothing left to delete. After a failure this is skipped and the requests stay
        // in the inbox.
        for (const Request& request : std::exchange(batch, {})) deleteFBRequest(request);
        if (type == Type::LivesRequest) {
            // Counts the friends who were sent a life, not the requests answered.
            globals().getUserStatsManager().incrementStat(LIVES_SENT_STAT, static_cast<int>(args.friendIds.size()));
        }
    }
    Vocabulary::onFinishedHandlingRequestAction(args, result);
}

// Takes no result, so input comes back whether or not the request was sent.
void RequestInboxManager::sendRequestMFSHelper() { engine::UIUtilities::enableAllInput(); }

// Deleting

/// Deletes it on Facebook, and forgets what the saved game knows of it.
void RequestInboxManager::discard(const Request& request) {
    std::unique_ptr<Deletion>& deletion = mDeletions[request.id];
    // A request discarded twice is sent to Facebook once, as the entry from the first time is
    // still there.
    if (!deletion) deletion = std::make_unique<Deletion>(request.id);
    mRequestExpirationTimes.erase(request.id);
    // Dropped along with the request, so the saved list does not grow with every gift ever
    // received.
    std::erase(mLifeGiftIds, request.id);
    globals().getBlobStorageManager().saveBlob();
}

// Takes a copy, which stays valid when the entry it was made from is erased. A request no longer
// in the inbox, as after a rebuild, is still discarded.
void RequestInboxManager::deleteFBRequest(Request request) {
    discard(request);
    const auto entry = std::ranges::find(mInboxRequests, request.id, &Request::id);
    if (entry != mInboxRequests.end()) mInboxRequests.erase(entry);
    mInboxRequestsModifiedSignal();
}

void RequestInboxManager::deleteAllInboxRequests() {
    // An answer inside this call refills the inbox before it is emptied below. One that comes
    // later finds the discarded ids in `mDeletions` and skips them.
    refreshRequests();
    for (const Request& request : std::exchange(mInboxRequests, {})) discard(request);
    mInboxRequestsModifiedSignal();
}

// Forgets the requests here but deletes nothing on Facebook, so the next fetch can bring them
// back.
void RequestInboxManager::deleteRequestCache() {
    mInboxRequests.clear();
    mZoneGateResponses.clear();
    mInboxRequestsModifiedSignal();
}

RequestInboxManager::Requests RequestInboxManager::getZoneGateResponses(const std::string& gateId) const {
    return engine::valueOr(mZoneGateResponses, gateId);
}

void RequestInboxManager::deleteZoneGateResponses(const std::string& gateId) {
    // The loop runs over a copy and the map entry goes afterwards. The inbox is not touched, so no
    // signal is raised.
    for (const Request& response : getZoneGateResponses(gateId)) discard(response);
    mZoneGateResponses.erase(gateId);
}

// Expiry

void RequestInboxManager::markAndClearExpiredRequests(bool mark, bool clear) {
    // Collected first, because `deleteFBRequest` erases from the very list this loop runs over.
    Requests expired;
    for (const Request& request : mInboxRequests) {
        if (!Vocabulary::shouldExpireRequestType(request.type)) continue;
        if (!doesRequestExpire(request.id)) {
            // Just requests without a time get one, so marking again does not extend a countdown.
            // One marked in this pass is not cleared in the same pass.
            if (mark) mRequestExpirationTimes[request.id] = std::to_string(TimeUtilities::getCurrentTime());
        } else if (clear && getTimeRemainingInSecondsForRequestID(request.id) <= 0) {
            expired.push_back(request);
        }
    }
    for (const Request& request : expired) deleteFBRequest(request);
    globals().getBlobStorageManager().saveBlob();
}

bool RequestInboxManager::doesRequestExpire(const std::string& id) const {
    return !engine::valueOr(mRequestExpirationTimes, id).empty();
}

std::int64_t RequestInboxManager::getTimeRemainingInSecondsForRequestID(const std::string& id) const {
    std::uint32_t firstSeen = 0;
    engine::StringUtilities::parse(engine::valueOr(mRequestExpirationTimes, id), firstSeen);
    // Marked 3600 seconds ago, a request has 86400 - 3600 = 82800 left. The figure means something
    // only for a marked request, so ask `doesRequestExpire` first.
    return firstSeen - TimeUtilities::getCurrentTime() + GIFT_LIFETIME_SECONDS;
}

std::string RequestInboxManager::getFormattedTimeRemainingForRequestID(const std::string& id) const {
    return TimeUtilities::convertSecondsToHoursMinutesSeconds(getTimeRemainingInSecondsForRequestID(id));
}

// The request that opened the game

void RequestInboxManager::logMostRecentFBRequest() {
    mFacebookRequestFollowedSignal();
    globals().getRequestManager().getFBRequests(mMostRecentRequestDelegate);
}

void RequestInboxManager::logMostRecentFBRequestCallback(int, const Requests& requests) {
    // An empty list has no smallest element, and the dereference below would be undefined.
    if (requests.empty()) return;
    // `min_element` gives the request that `compareRequests` puts first, without sorting the list.
    const Request& newest = *std::ranges::min_element(requests, compareRequests);
    const auto [key1, key2, key3] = trackingKeysOf(newest);
    globals().getTrackManager().logMessageClick(sendKeyOf(newest), tracking::REQUEST, key1, key2, key3, "", "", 0);
}

}  // namespace game
