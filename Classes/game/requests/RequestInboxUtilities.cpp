/*
 * Keeps the facts about each kind of friend request in one table, KINDS, and carries out what
 * accepting a request does. The getters and yes-or-no questions look up a row by type or
 * identifier. Accepting goes through performActionForRequests, which gathers the senders into one
 * RequestArgs and then adds lives, adds travel companions or sends an answer, as the row's traits
 * and the type decide. The listener hands such args to onFinishedHandlingRequestAction for
 * tracking. No state is kept here; quantities and sending belong to the global managers.
 */
#include "game/requests/RequestInboxUtilities.h"

#include <algorithm>

#include "engine/globals/ExperimentManager.h"
#include "engine/globals/Globals.h"
#include "engine/globals/TrackManager.h"
#include "engine/globals/newAuthManager/AuthManager.h"
#include "engine/utilities/Logger.h"
#include "engine/utilities/StringUtilities.h"
#include "engine/utilities/TimeUtilities.h"
#include "game/configData/BaseItem.h"
#include "game/globals/GameGlobals.h"
#include "game/globals/GiftingManager.h"
#include "game/globals/ItemManager.h"
#include "game/globals/NotificationLoader.h"
#include "game/globals/RequestInboxManager.h"

namespace game {
namespace {

using Type = RequestInboxUtilities::Type;

constexpr char ICON_ATLAS[] = "res/art/UI/inbox/inbox.plist";

// Each trait is a bit of its own, so a row can combine them: Expires | GrantsLife is 5, and 5 &
// GrantsLife gives 4, which counts as true, while 5 & Throttled gives 0.
enum Trait { Expires = 1, Throttled = 2, GrantsLife = 4, GrantsTravelCompanion = 8 };

// The defaults double as the answer for a type that has no row: unknown type, no traits, empty
// texts. The views must point at text that outlives each copy, as the literals in KINDS do.
struct Kind {
    Type type = Type::Unknown;
    std::string_view identifier{};
    Type answeredBy = Type::Unknown;
    int traits = 0;
    std::string_view icon{};
    std::string_view title{};
    std::string_view message{};
};

// Rows are found by content, not position, so their order is free as long as no type or identifier
// occurs twice. ZoneGift has a row but no trait, so performActionForRequests does nothing for it.
constexpr Kind KINDS[] = {
    {Type::LivesRequest, "life_request", Type::LivesGift, Throttled, "icon_send-energy.png", "Help your friend!",
     "Please send me a life!"},
    {Type::LivesGift, "life_gift", Type::LivesRequest, Expires | GrantsLife, "icon_receive-energy.png",
     "You got a gift!", "I would like to send you a life!"},
    {Type::ZoneRequest, "zone_gate_request", Type::ZoneGift, Throttled, "icon_give-stamp.png", "Help your friend!",
     "Please help me unlock the next city!"},
    {Type::ZoneGift, "zone_gate_gift", Type::ZoneRequest, 0, "icon_give-stamp.png", "",
     "I will help you unlock the next city!"},
    {Type::GiftSend, "gift_send", Type::GiftReciprocate, Expires | GrantsLife, "icon_receive-energy.png",
     "You got a gift!", "I would like to send you an extra life!"},
    {Type::GiftReciprocate, "gift_reciprocate", Type::GiftSend, Expires | GrantsLife, "icon_receive-energy.png",
     "You got a gift!", "Thanks for the life! Here's one back."},
    {Type::InviteFriends, "invite_friends", Type::None, 0, "", "", "Come play Lexiroam with me!"},
    {Type::TravelCompanionRequest, "travel_companions_request", Type::TravelCompanionGift, 0,
     "icon_travel-companion.png", "Travel companion!", "Become my travel companion on Lexiroam!"},
    {Type::TravelCompanionGift, "travel_companions_gift", Type::None, Expires | GrantsTravelCompanion,
     "icon_travel-companion.png", "You got a powerup!", "Become my travel companion on Lexiroam!"},
};

// The member pointer is the projection of the search: with &Kind::type, each row's type is
// compared with the value. Both parameters deduce Value, so the key must have exactly the column's
// type.
template <typename Value>
Kind findKind(Value Kind::*column, const Value& value) {
    const auto found = std::ranges::find(KINDS, value, column);
    return found != std::end(KINDS) ? *found : Kind{};
}

Kind kindOf(Type type) { return findKind(&Kind::type, type); }

bool hasTrait(Type type, Trait trait) { return (kindOf(type).traits & trait) != 0; }

// Accepting

using engine::globals;
using engine::StringUtilities;
namespace tracking = engine::tracking;

using RequestArgs = RequestInboxUtilities::RequestArgs;
using Listener = std::weak_ptr<RequestInboxUtilities::SendDelegate>;

constexpr std::size_t LONGEST_FIRST_NAME = 18;
/// Besides `RequestManager::RESULT_CANCELLED`, this code too means that the player closed the dialog.
constexpr int RESULT_DISMISSED = 2;

ItemManager& items() { return gameGlobals().getItemManager(); }

// Overwrites args.type but leaves answeredType, so the listener can still tell which request the
// answer was for.
void sendAnswer(RequestArgs& args, Type answer, const Listener& listener) {
    args.type = answer;
    globals().getRequestManager().sendFBRequest(args, listener);
}

// Room is checked once for the whole batch: with 4 lives held and 3 gifts, all 3 are added. With a
// full set, the call ends without a word to the listener unless the experiment is on; then no life
// is added, yet the gifts count as accepted and a GiftSend is still answered.
void acceptLives(RequestArgs& args, const Listener& listener) {
    if (RequestInboxUtilities::shouldBeEnabled(args.answeredType)) {
        items().addToQuantity(ItemManager::ENERGY_KEY, static_cast<int>(args.friendIds.size()), "gift_accept");
    } else if (!RequestInboxUtilities::allowUnneededLifeClaims()) {
        return;
    }

    if (args.answeredType == Type::GiftSend) {
        sendAnswer(args, gameGlobals().getGiftingManager().getGiftResponseType(), listener);
        for (const std::string& sender : args.friendIds) {
            globals().getTrackManager().logCount(tracking::FLOWS, tracking::INBOX, tracking::REQUEST, tracking::CLICK,
                                                 tracking::GIFT_ACCEPT_SENDBACK, "", sender);
        }
    }
    // Reports the acceptance itself, so success here says nothing of how the answer's dialog ends.
    // After a GiftSend, args.type already holds the answer's type.
    invokeIfWanted(listener, args, engine::RESULT_SUCCESS);
}

void acceptTravelCompanions(const RequestArgs& args, const Listener& listener) {
    const std::size_t room = RequestInboxUtilities::getRoomForTravelCompanions();
    if (room == 0) return;

    // The set is the most that friends may give, however many answered.
    const std::size_t taken = std::min(args.friendIds.size(), room);
    const std::string key = RequestInboxUtilities::TRAVEL_COMPANIONS_KEY;
    // With 5 senders and room for 2, the quantity rises by 2 and the first 2 sender IDs are stored
    // with the item, while the listener still gets all 5.
    items().addToQuantity(key, static_cast<int>(taken), "travel_companions_accept");
    for (std::size_t i = 0; i < taken; ++i) items().addItemExtraData(key, args.friendIds[i]);
    invokeIfWanted(listener, args, engine::RESULT_SUCCESS);
}

}  // namespace

std::string RequestInboxUtilities::getStringIdentifierForRequestType(Type type) {
    return std::string(kindOf(type).identifier);
}

Type RequestInboxUtilities::getRequestTypeForStringIdentifier(const std::string& identifier) {
    // The explicit string_view matches the column's type; with a std::string the deduction of
    // Value would fail.
    return findKind(&Kind::identifier, std::string_view(identifier)).type;
}

Type RequestInboxUtilities::getCorrespondingResponseRequestTypeForStringIdentifier(Type type) {
    return kindOf(type).answeredBy;
}

// Both outputs are written before the check, which fails for a type without a row because its icon
// is empty.
void RequestInboxUtilities::getIconFileNameForRequestType(Type type, std::string& spriteName, std::string& atlasName) {
    spriteName = kindOf(type).icon;
    atlasName = ICON_ATLAS;
    ENGINE_ASSERT(!spriteName.empty(), "No sprite for request type: " + getStringIdentifierForRequestType(type));
}

std::string RequestInboxUtilities::getFacebookMessageTextForRequestType(Type type) {
    return std::string(kindOf(type).message);
}

std::string RequestInboxUtilities::getTitleTextForRequestType(Type type) { return std::string(kindOf(type).title); }

bool RequestInboxUtilities::shouldExpireRequestType(Type type) { return hasTrait(type, Expires); }

bool RequestInboxUtilities::shouldThrottleRequestType(Type type) { return hasTrait(type, Throttled); }

bool RequestInboxUtilities::doesRequestGrantLife(Type type) { return hasTrait(type, GrantsLife); }

bool RequestInboxUtilities::doesRequestGrantTravelCompanion(Type type) { return hasTrait(type, GrantsTravelCompanion); }

std::string RequestInboxUtilities::getDescriptionTextForRequest(const Request& request) {
    const std::string name = StringUtilities::concatenateString(
        StringUtilities::stringBeforeWhitespace(request.senderName), LONGEST_FIRST_NAME);
    switch (request.type) {
        case Type::LivesRequest:
            return name + " asks you to send a life!";
        case Type::LivesGift:
            return name + " just gave you a life!";
        case Type::ZoneRequest:
            return "Help " + name + " unlock " + request.requestText;
        case Type::GiftSend:
            return name + " sent you an extra life.";
        case Type::GiftReciprocate:
            return name + " thanked you with an extra life.";
        case Type::TravelCompanionRequest:
            return name + " asks you to send a free powerup.";
        case Type::TravelCompanionGift:
            return name + " accepted your travel companion request.";
        default:
            return {};
    }
}

// The life limit is strict: 4 lives leave a gift enabled, 5 do not. Types that grant neither lives
// nor companions are enabled whatever the player holds.
bool RequestInboxUtilities::shouldBeEnabled(Type type) {
    if (doesRequestGrantLife(type)) return items().getQuantity(ItemManager::ENERGY_KEY) < FULL_SET_OF_LIVES;
    return !doesRequestGrantTravelCompanion(type) || getRoomForTravelCompanions() > 0;
}

// With a maximum of 3 and 1 held, the room is 2. The comparison guards the subtraction, because
// the result is unsigned and holding more than the maximum would wrap round to a huge room. If the
// item isn't found there is no room, so its gifts are disabled.
unsigned RequestInboxUtilities::getRoomForTravelCompanions() {
    const BaseItem* const companions = items().getItem(TRAVEL_COMPANIONS_KEY);
    if (!companions) return 0;
    const unsigned held = items().getQuantity(TRAVEL_COMPANIONS_KEY);
    return held < companions->getMaximumTotalAmount() ? companions->getMaximumTotalAmount() - held : 0;
}

// Depends on the type alone, so it gives the text even while the gift is enabled; shouldBeEnabled
// has to be asked first.
std::string RequestInboxUtilities::getDisableTitle(Type type) {
    return doesRequestGrantLife(type) || doesRequestGrantTravelCompanion(type) ? "Wait! You don't need this yet." : "";
}

std::string RequestInboxUtilities::getDisableDescription(Type type) {
    if (doesRequestGrantLife(type)) return "You still have a full set of lives.";
    return doesRequestGrantTravelCompanion(type) ? "You still have a full set of travel companions." : "";
}

bool RequestInboxUtilities::allowUnneededLifeClaims() {
    return globals().getExperiment().isEnabled(engine::experiments::ACCEPTALL_DEPLETE);
}

// The requests must all be of the given type, for their own types are not looked at. With an empty
// list nothing is sent and the delegate is not called.
void RequestInboxUtilities::performActionForRequests(const std::vector<Request>& requests, Type type,
                                                     std::weak_ptr<SendDelegate> delegate,
                                                     const std::string& requestText, const std::string& requestId) {
    if (requests.empty()) return;
    // The accepted type goes into answeredType, while type is left for sendAnswer to fill.
    RequestArgs args{.answeredType = type, .requestText = requestText, .requestId = requestId};
    for (const Request& request : requests) args.friendIds.push_back(request.senderId);

    if (doesRequestGrantLife(type)) {
        acceptLives(args, delegate);
    } else if (doesRequestGrantTravelCompanion(type)) {
        acceptTravelCompanions(args, delegate);
    } else if (type == Type::LivesRequest || type == Type::ZoneRequest || type == Type::TravelCompanionRequest) {
        sendAnswer(args, kindOf(type).answeredBy, delegate);
    }
}

void RequestInboxUtilities::performActionForRequest(const Request& request, std::weak_ptr<SendDelegate> delegate) {
    performActionForRequests({request}, request.type, std::move(delegate), request.requestText, request.requestId);
}

// Works from answeredType, which is the same for the acceptance and for the answer that follows.
// Failures and closed dialogs are tracked too, but the push needs a ZoneRequest and success, so no
// friend is told of help that wasn't sent.
void RequestInboxUtilities::onFinishedHandlingRequestAction(const RequestArgs& args, int code) {
    const auto track = [&](const char* topic, const char* event, const std::string& detail, const char* place) {
        globals().getTrackManager().logMessage(args.friendIds, tracking::REQUEST, facebookCodeToStatus(code),
                                               engine::TimeUtilities::getCurrentTime(), topic, event, detail, place, "",
                                               0);
    };
    if (doesRequestGrantLife(args.answeredType)) {
        const std::string answer = getStringIdentifierForRequestType(kindOf(args.answeredType).answeredBy);
        track(tracking::GIFTING, tracking::GIFT_SENT, answer, tracking::INBOX);
    }
    if (args.answeredType != Type::ZoneRequest) return;

    track(tracking::ZONE_UNLOCK, tracking::ZONE_HELP_SENT, args.requestId, "");
    if (code != engine::RESULT_SUCCESS) return;
    gameGlobals().getNotificationLoader().pushToFbFriend(
        NotificationLoader::NOTIFICATION_ZONE_HELP, args.friendIds,
        {{NotificationLoader::SYMBOL_FRIEND_NAME, globals().getAuthManager().getCurrentUserFBName()},
         {NotificationLoader::SYMBOL_CITY_NAME, args.requestText}});
}

// Code 2 gives CLOSE just as a cancel does; a code that is neither of these nor success gives
// FAIL.
std::string RequestInboxUtilities::facebookCodeToStatus(int code) {
    if (code == engine::RESULT_SUCCESS) return tracking::OK;
    const bool wasClosed = code == RESULT_DISMISSED || code == engine::RequestManager::RESULT_CANCELLED;
    return wasClosed ? tracking::CLOSE : tracking::FAIL;
}

void RequestInboxUtilities::openApplicationFromFBRequest(const std::string&) {
    gameGlobals().getRequestInboxManager().logMostRecentFBRequest();
}

// The whole link is decoded before it is split, and the ID list once more afterwards. In the
// example below, splitting at the equals signs leaves 11%2C22 as the third part, which becomes
// 11,22 and then the two IDs 11 and 22. The first target_url decides; if it has no second equals
// sign, the result is empty.
std::vector<std::string> RequestInboxUtilities::deeplinkToRequestIDs(const std::string& link) {
    for (const std::string& parameter : StringUtilities::split(StringUtilities::urlDecode(link), "&")) {
        // Such as "target_url=https://host/?request_ids=11%2C22".
        const std::vector<std::string> parts = StringUtilities::split(parameter, "=");
        if (parts.empty() || parts[0] != "target_url") continue;
        if (parts.size() < 3) break;
        return StringUtilities::split(StringUtilities::urlDecode(parts[2]), ",");
    }
    return {};
}

}  // namespace game
