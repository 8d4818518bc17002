#include "game/requests/RequestInboxUtilities.h"

#include <algorithm>

#include "engine/utilities/Logger.h"

namespace game {
namespace {

using Type = RequestInboxUtilities::Type;

constexpr char ICON_ATLAS[] = "res/art/UI/inbox/inbox.plist";

enum Trait { Expires = 1, Throttled = 2, GrantsLife = 4, GrantsTravelCompanion = 8 };

struct Kind {
    Type type = Type::Unknown;
    std::string_view identifier{};
    Type answeredBy = Type::Unknown;
    int traits = 0;
    std::string_view icon{};
    std::string_view title{};
    std::string_view message{};
};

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

template <typename Value>
Kind findKind(Value Kind::*column, const Value& value) {
    const auto found = std::ranges::find(KINDS, value, column);
    return found != std::end(KINDS) ? *found : Kind{};
}

Kind kindOf(Type type) { return findKind(&Kind::type, type); }

bool hasTrait(Type type, Trait trait) { return (kindOf(type).traits & trait) != 0; }

}  // namespace

std::string RequestInboxUtilities::getStringIdentifierForRequestType(Type type) {
    return std::string(kindOf(type).identifier);
}

Type RequestInboxUtilities::getRequestTypeForStringIdentifier(const std::string& identifier) {
    return findKind(&Kind::identifier, std::string_view(identifier)).type;
}

Type RequestInboxUtilities::getCorrespondingResponseRequestTypeForStringIdentifier(Type type) {
    return kindOf(type).answeredBy;
}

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

}  // namespace game
