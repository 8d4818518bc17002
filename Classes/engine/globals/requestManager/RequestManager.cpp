/*
 * Sends friend requests through the social SDK, reads and deletes the received ones through the
 * Graph API, and keeps a saved record of who was asked when. A send is held in a list until the
 * SDK's success or error signal hands its data back; the handler then claims it, tells the
 * delegate and lets it go. Inbox calls need no such list, as their delegate travels with the
 * callback. A successful send of a throttled type stamps its recipients, and those stamps decide
 * whom getThrottleFBIDs returns.
 */
#include "engine/globals/requestManager/RequestManager.h"

#include <algorithm>

#include "engine/components/ui/mfs/MFSStateParameters.h"
#include "engine/globals/Config.h"
#include "engine/globals/Globals.h"
#include "engine/globals/Navigation.h"
#include "engine/globals/StateManager.h"
#include "engine/globals/TrackManager.h"
#include "engine/globals/blobStorageManager/BlobStorageManager.h"
#include "engine/globals/friendManager/GraphApi.h"
#include "engine/serialization/SerializedValues.h"
#include "engine/utilities/JsonUtilities.h"
#include "engine/utilities/StringUtilities.h"
#include "engine/utilities/TimeUtilities.h"
#include "engine/utilities/UIUtilities.h"
#include "game/requests/RequestInboxUtilities.h"
#include "qpx/social/Kinloop.h"

namespace engine {
namespace {

using Vocabulary = game::RequestInboxUtilities;

constexpr char BLOB_KEY[] = "RequestManager";
constexpr char FRIEND_SELECTOR_STATE[] = "states/UI/requests/mfs";
constexpr char THROTTLE_SECONDS_CONFIG[] = "requestThrottling/requestThrottlingData";
constexpr char CREATED_TIME_FORMAT[] = "%Y-%m-%dT%H:%M:%S";

// The members of the JSON text that travels with a request.
constexpr char TYPE_KEY[] = "type";
constexpr char REQUEST_TEXT_KEY[] = "request_text";
constexpr char REQUEST_ID_KEY[] = "request_id";

// Builds the JSON text that readRequest unpacks on the receiving side, so both must use the same
// keys. Empty members are left out, and the reader then puts its fallback in their place. The
// answered type is not written; it stays with the sender.
std::string writeData(const RequestManager::requestArgs& args) {
    Json::Value data;
    data[TYPE_KEY] = Vocabulary::getStringIdentifierForRequestType(args.type);
    if (!args.requestText.empty()) data[REQUEST_TEXT_KEY] = args.requestText;
    if (!args.requestId.empty()) data[REQUEST_ID_KEY] = args.requestId;
    return JsonUtilities::write(data);
}

RequestManager::request readRequest(const Json::Value& entry) {
    const auto textAt = [&entry](std::initializer_list<std::string_view> path) {
        return JsonUtilities::asText(JsonUtilities::find(entry, path));
    };
    // The "data" member is itself JSON held as text, so it needs a second parse after that of the
    // whole answer.
    const Json::Value data = JsonUtilities::parseOrNull(textAt({"data"}));
    // A member that is missing and one that is empty look the same here: both give the fallback,
    // so a request without a text reads "Text" and one without an id reads "ID".
    const auto dataOr = [&data](const char* key, const char* fallback) {
        const std::string text = JsonUtilities::asText(JsonUtilities::member(data, key));
        return text.empty() ? fallback : text;
    };
    return {.id = textAt({"id"}),
            .createdTime = TimeUtilities::getTimeInGMT(textAt({"created_time"}), CREATED_TIME_FORMAT),
            .message = textAt({"message"}),
            .senderId = textAt({"from", "id"}),
            .senderName = textAt({"from", "name"}),
            .recipientId = textAt({"to", "id"}),
            .recipientName = textAt({"to", "name"}),
            .type = Vocabulary::getRequestTypeForStringIdentifier(dataOr(TYPE_KEY, "")),
            .requestText = dataOr(REQUEST_TEXT_KEY, "Text"),
            .requestId = dataOr(REQUEST_ID_KEY, "ID")};
}

// Counts one step of the send dialog, with the number of chosen friends as text. A send logs a
// view first, then a close or a send once the SDK answers; an SDK error adds no second entry.
void trackDialog(const char* action, const RequestManager::requestArgs& args) {
    const StateManager& states = globals().getStateManager();
    globals().getTrackManager().logCount(tracking::FLOWS, states.getStateList(), tracking::FB_SEND_DIALOG, action, "",
                                         states.getCurrentStateName(), std::to_string(args.friendIds.size()));
}

}  // namespace

/// One send, from the call of the social SDK until its answer.
class RequestManager::KinloopFacebookRequestData : public KinloopData {
public:
    static constexpr char KINLOOP_CALLBACK_IDENTIFIER[] = "KinloopFacebookRequestData";

    KinloopFacebookRequestData(requestArgs sent, std::weak_ptr<SendDelegate> sender)
        : KinloopData(QPX::KinloopSNIDType::Facebook), args(std::move(sent)), delegate(std::move(sender)) {}

    std::string getUserDataIdentifier() const override { return KINLOOP_CALLBACK_IDENTIFIER; }

    // A copy of what was sent, kept because the answer has to reach the delegate with the
    // arguments of its own send, even when several are under way.
    requestArgs args;
    std::weak_ptr<SendDelegate> delegate;
};

RequestManager::RequestManager() { LOG(Trace) << "RequestManager allocated:" << this; }

RequestManager::~RequestManager() { LOG(Trace) << "RequestManager deallocated:" << this; }

void RequestManager::setupInitializationPhases(InitializationManagerComponent* component) {
    registerPhase(component, initializationPhases::LoadLocalBlob, &RequestManager::initialize);
}

void RequestManager::initialize() {
    // Both signals are connected before the phase completes, so whatever waits for that phase can
    // already send and get its answer.
    const auto& social = globals().getKinloopMasterDelegate();
    social.getSendRequestToFriendsWithSnuidsSignal().connect<&RequestManager::onSendFBRequestSucceeded>(this);
    social.getErrorSignal().connect<&RequestManager::onKinloopError>(this);
    globals().getBlobStorageManager().registerSerializedObject(BLOB_KEY, this);
    completeInitializationForPhase(initializationPhases::LoadLocalBlob);
}

// The enum value is the index into the name table, so a new type needs its name at the same
// position. A value beyond the table makes at() throw.
std::string RequestManager::getNameForRequestType(Type type) {
    return REQUEST_TYPE_NAMES.at(static_cast<std::size_t>(type));
}

// Sending

void RequestManager::sendFBRequest(requestArgs args, std::weak_ptr<SendDelegate> delegate) {
    // Without an answered type, the request stands for itself: a LivesRequest sent afresh gets
    // LivesRequest here, while a LivesGift that answers one keeps the LivesRequest set by its
    // caller. This runs before the copy is stored, so the delegate sees the filled-in value.
    if (args.answeredType == Type::Unknown) args.answeredType = args.type;
    trackDialog(tracking::VIEW, args);

    // The send is stored before the SDK call, so that it is owned by the time an answer can
    // arrive. The raw pointer stays valid when the vector grows, since only the unique_ptr moves
    // and not the object behind it.
    KinloopData* send = mSends.emplace_back(std::make_unique<KinloopFacebookRequestData>(args, delegate)).get();
    QPX::Kinloop::sendRequestToFriendsWithSnuids(args.friendIds, QPX::KinloopSNIDType::Facebook,
                                                 Vocabulary::getFacebookMessageTextForRequestType(args.type), "unused",
                                                 {{"frictionless", "1"}, {"data", writeData(args)}}, send);
    LOG(Info) << "onSendFBRequest";
}

void RequestManager::sendFBRequestWithCustomMFS(std::shared_ptr<MFSStateParameters> parameters) {
    pushSceneState(FRIEND_SELECTOR_STATE, std::move(parameters));
}

RequestManager::KinloopFacebookRequestData* RequestManager::claimSend(KinloopData* data) {
    // The signals also carry data of other senders. A null result tells the handler to leave such
    // an answer alone.
    auto* send = KinloopData::as<KinloopFacebookRequestData>(data);
    if (!send) return nullptr;

    // The signal's other listeners have yet to look at it.
    UIUtilities::runOnUiThread(
        this, [this, send] { std::erase_if(mSends, [send](const auto& owned) { return owned.get() == send; }); });
    return send;
}

void RequestManager::onSendFBRequestSucceeded(const QPX::KinloopFriendMap& result, KinloopData* data) {
    const auto* send = claimSend(data);
    if (!send) return;
    LOG(Info) << "onSendFBRequestSucceeded";

    const requestArgs& args = send->args;
    // The SDK reports a dialog that was closed through the success signal too, recognised here by
    // an empty map or an empty first friend list. Nobody was asked then, so no stamp is saved.
    if (result.empty() || result.begin()->second.empty()) {
        trackDialog(tracking::CLOSE, args);
        return invokeIfWanted(send->delegate, args, RESULT_CANCELLED);
    }
    // Stamps are stored before the delegate runs, so a delegate that asks for the throttled
    // friends at once already finds these among them.
    if (Vocabulary::shouldThrottleRequestType(args.type)) saveThrottleFBIDs(args.type, args.friendIds);
    trackDialog(tracking::SEND, args);
    invokeIfWanted(send->delegate, args, RESULT_SUCCESS);
}

void RequestManager::onKinloopError(int, const std::string&, KinloopData* data) {
    auto* send = claimSend(data);
    if (!send) return;
    LOG(Error) << "SendFBRequestFailed";

    // On failure the delegate gets the arguments back without the exclusions, while the recipients
    // and the other members stay as they were sent.
    send->args.excludedIds.clear();
    invokeIfWanted(send->delegate, send->args, RESULT_FAILURE);
}

// The inbox

void RequestManager::getFBRequests(std::weak_ptr<RequestsDelegate> delegate) {
    // When the call can't be sent, the delegate hears of the failure right here, before this
    // method returns. Otherwise it hears from onRequestsAnswer on the UI thread, so a caller must
    // be ready for both.
    if (!GraphApi::send(QPX::Net::HttpMethod::GET, "/me/apprequests", "",
                        UIUtilities::onUiThread(this, &RequestManager::onRequestsAnswer, delegate))) {
        LOG(Error) << "getFBRequests failed, no FB auth token";
        invokeIfWanted(delegate, RESULT_FAILURE, {});
    }
}

void RequestManager::onRequestsAnswer(const std::weak_ptr<RequestsDelegate>& delegate,
                                      const QPX::Net::Response& response) {
    if (!GraphApi::succeeded(response)) {
        LOG_AT(GraphApi::failureLevel(response)) << "getFBRequests request failed";
        return invokeIfWanted(delegate, RESULT_FAILURE, {});
    }
    invokeIfWanted(delegate, RESULT_SUCCESS, parseRequestObjectsFromGetFBRequestsResponse(response.body));
}

std::vector<RequestManager::request> RequestManager::parseRequestObjectsFromGetFBRequestsResponse(
    const std::string& body) {
    const Json::Value answer = JsonUtilities::parseOrNull(body);
    std::vector<request> requests;
    for (const Json::Value& entry : JsonUtilities::list(answer, "data")) {
        // Entries that aren't objects are skipped, so one odd entry doesn't cost the player the
        // rest of the inbox.
        if (entry.isObject()) requests.push_back(readRequest(entry));
    }
    return requests;
}

void RequestManager::deleteFBRequest(const std::string& id, std::weak_ptr<ResultDelegate> delegate) {
    if (!GraphApi::send(QPX::Net::HttpMethod::DELETE, GraphApi::pathOf(id), "",
                        UIUtilities::onUiThread(this, &RequestManager::onDeleteAnswer, delegate))) {
        LOG(Error) << "deleteFBRequest failed, no FB auth token";
        invokeIfWanted(delegate, RESULT_FAILURE, "failed");
    }
}

void RequestManager::onDeleteAnswer(const std::weak_ptr<ResultDelegate>& delegate, const QPX::Net::Response& response) {
    if (GraphApi::succeeded(response)) return invokeIfWanted(delegate, RESULT_SUCCESS, "success");
    LOG_AT(GraphApi::failureLevel(response)) << "deleteFBRequest request failed";
    invokeIfWanted(delegate, RESULT_FAILURE, "failed");
}

// Throttling

RequestManager::Ids RequestManager::getThrottleFBIDs(Type type) {
    const auto list = mThrottleMap.find(getNameForRequestType(type));
    if (list == mThrottleMap.end()) return {};

    // Expired stamps are dropped on reading, so the ids left are the ones still held back. The
    // blob isn't saved for this; a stamp that returns with an older save is dropped again at the
    // next call.
    std::erase_if(list->second, [this](const auto& entry) { return hasThrottleTimeExpired(entry.second); });
    Ids ids;
    for (const auto& [id, time] : list->second) ids.push_back(id);
    return ids;
}

// All ids of one call share a single stamp. An id that is already listed gets the new time, which
// starts its waiting period again.
void RequestManager::saveThrottleFBIDs(Type type, const Ids& fbIds) {
    const std::string now = std::to_string(TimeUtilities::getCurrentTime());
    auto& list = mThrottleMap[getNameForRequestType(type)];
    for (const std::string& id : fbIds) list[id] = now;
    globals().getBlobStorageManager().saveBlob();
}

void RequestManager::clearThrottleFBID(Type type, const std::string& fbId) {
    const auto list = mThrottleMap.find(getNameForRequestType(type));
    if (list == mThrottleMap.end()) return;
    list->second.erase(fbId);
    globals().getBlobStorageManager().saveBlob();
}

// With a period of 100 seconds and a current time of 1000, a stamp of 900 has expired, 901 still
// holds, and 1001 counts as expired because it lies ahead. The limit is read from the config on
// each check, so a changed period also applies to stamps saved earlier.
bool RequestManager::hasThrottleTimeExpired(const std::string& time) const {
    std::int64_t askedAt = 0;
    StringUtilities::parse(time, askedAt);
    const std::int64_t now = TimeUtilities::getCurrentTime();
    // A stamp ahead of now comes from a clock that was set back since, and would hold the friend for as long.
    return askedAt > now || askedAt <= now - config<SerializedInt>(THROTTLE_SECONDS_CONFIG).getValue();
}

void RequestManager::registerSerializedMembers() {
    registerMember<&RequestManager::mThrottleMap>("RequestThrottleMap");
}

void RequestManager::onSerializedMembersAssigned() {
    // Saved lists whose type name is no longer in the table are removed, as no type could look
    // them up. Renaming an entry of the table therefore discards the stamps saved under the old
    // name.
    std::erase_if(mThrottleMap, [](const auto& entry) {
        return std::ranges::find(REQUEST_TYPE_NAMES, entry.first) == REQUEST_TYPE_NAMES.end();
    });
}

}  // namespace engine
